// The steel grade lists as files, without any widget: where a dialog looks its list files up, the
// list file format, and the file side of the three list operations. A list file holds the user's own
// names, so it is only ever replaced whole (platform::replaceFile): no failure empties or cuts it.
//
// Format: code page 1251, one name per line, CR LF after every line written; on reading a bare LF
// ends a line too and the last line may lack its end. Nothing is trimmed on reading, empty and equal
// lines are entries of their own, the file keeps the order in which the names were added.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace strength {

// The largest list file that is read. Start-up reads all four lists before the main window takes
// input, and each box shows every line, so the bound is set by what loads quickly: four lists of
// this size holding what costs most per byte (nothing but line ends) make both strength dialogs and
// show them in about 1.5 s on the development machine (bench_steel_lists --startup), a single one
// in under 0.4 s; a list of names this size holds some 18,000 of them. A larger file, or a link to a
// device that never ends, is refused before it is read, the bound named in the refusal.
constexpr qint64 kMaxListBytes = 256 * 1024;

// Where a dialog's two list files lie.
enum class ListFolder {
    ProgramDir, // beside the program, whatever the working directory
    WorkingDir, // the process's current working directory, as it is at each operation
};

// The file an operation opens, built afresh each time, so that a list of the working directory
// follows that directory when it changes while the program runs.
QString listFilePath(ListFolder folder, const QString &fileName);

// The typed text without the characters 0 to 32 (blanks and control characters) at its ends.
QString trimmedName(const QString &typed);

// The box's alphabetical order: letters compared without their case first, then with it, so the
// same names always come in the same order. The file is never sorted.
void sortForBox(QStringList &names);
bool boxOrderLess(const QString &a, const QString &b);

// Where `name` goes among names in the box's order: after every name that does not come after it,
// which is where sortForBox() would put it.
qsizetype boxPosition(const QStringList &sorted, const QString &name);

// The bytes of a list file: every name followed by CR LF. Throws platform::Error naming the first
// character that code page 1251 cannot hold.
QByteArray listFileContent(const QStringList &names);

// The list file's names in file order, or nothing when the file did not exist and has just been
// created empty (the box then stays as it is). Throws platform::Error for a file that cannot be
// read or created, that is not a regular one or is larger than kMaxListBytes, whose refusal names
// that bound ("слишком большой файл (N байт, предел 262144 байт)").
std::optional<QStringList> readOrCreateList(const QString &path);

// Filling a box: the names in the box's order, or nothing when the file did not exist and has just
// been created empty.
std::optional<QStringList> loadList(const QString &path);

// What an add or a delete left in the list file, so that a box can follow by the one name changed.
struct ListChange
{
    QStringList lines;            // the file's lines as written, in file order
    bool asKnown = false;         // before the change the file held exactly the lines the caller knew
    std::optional<QString> added; // the name written as the last line
    bool removed = false;         // a line equal to the selected entry was left out
};

// Adding the typed text: a name that code page 1251 cannot hold, or one with a control character
// inside (a pasted line end would make two entries of it), is refused before any file is touched. A
// missing file is only created (nothing returned: the box is not reloaded); otherwise the file is
// replaced by its lines followed by the trimmed name, when that is not empty. `known` is what the
// caller last saw of the file, in file order.
//
// The read and the replace of an add or a delete happen under the file's update lock
// (platform::UpdateLock), so that two running copies changing one list lose nothing of each other's.
std::optional<ListChange> appendToList(const QString &path, const QString &typed, const QStringList &known = {});

// Deleting the selected entry: the file is replaced by its lines without the first one equal to
// `selected`; with nothing selected it is written back as it was read. A missing file is an error,
// and no file is created.
ListChange removeFromList(const QString &path, const std::optional<QString> &selected, const QStringList &known = {});

} // namespace strength
