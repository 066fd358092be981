// What the viewer allows itself, so that a help file that gets past the reader's checks still cannot
// take the machine: a bound on its address space, and on the processor time that opening a file may
// cost before the viewer gives up on it with an error naming the file.
#pragma once

#include "HelpBook.h"

#include <chrono>
#include <functional>
#include <memory>

namespace helpviewer {

// Far above what the viewer needs (some 800 MB of address space, 40 MB resident, most of it
// reserved by the libraries' threads), far below what would trouble a machine.
constexpr unsigned long long largestAddressSpace = 2ull * 1024 * 1024 * 1024;

// Lowers the process's address space limit to `largestAddressSpace` (never raises it). Not under
// AddressSanitizer, which reserves terabytes of shadow memory.
void limitAddressSpace();

// Opens the book on a thread of its own and waits for it; when that thread has used more than
// `cpu` of processor time, throws platform::Error naming the file, leaving the thread behind (the
// caller is to show the error and end the process; the process's CPU limit is lowered so that the
// thread cannot spin for long meanwhile).
std::unique_ptr<HelpBook> openBook(const QString &location, std::chrono::milliseconds cpu);

// The same for any way of opening it; `file` names the file in the error. Memory running out on
// that thread is an error naming the file too.
std::unique_ptr<HelpBook> openWithin(const std::function<std::unique_ptr<HelpBook>()> &open, const QString &file,
                                     std::chrono::milliseconds cpu);

// Watches the calling thread, the interface thread, for the rest of the process's life: when it has
// been busy without coming back to wait for events for more than `busy` of its own processor time
// (a page whose reading or layout runs away, whatever got past the page bounds), writes why to the
// standard error, naming `file`, and ends the process with status 3. The viewer is a process of its
// own, so ending it loses nothing. Call once, from the thread that runs the event loop, with an
// application object in place; the thread counts as busy from the call on.
void watchInterfaceThread(std::chrono::milliseconds busy, const QString &file);

} // namespace helpviewer
