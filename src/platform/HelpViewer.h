// Starting the help viewer as a separate process: no shell, no waiting, forgotten once started. What
// the user must be told (the help file is not there, no viewer can be started) comes back as a
// platform::Error, so that the handler that asked shows it in the standard error box.
#pragma once

#include <QString>

namespace platform {

// One help request: the compiled help file and the page inside it.
struct HelpLocation
{
    QString file;
    QString page; // without a leading '/', may end in "#anchor"; empty: the file's own start page
};

// The viewer's side: "mk:@MSITStore:<file>::/<page>" or "ms-its:<file>::/<page>" is split at the
// LAST "::/" (a folder may end in "::", a page never holds it); any other text is a bare file name.
HelpLocation parseHelpLocation(const QString &location);

// The name of the program's own viewer, which lies beside the program.
QString ownHelpViewerName();

// Throws platform::Error naming the file when `file` (relative names from the working directory) is
// not an existing file.
void requireHelpFile(const QString &file);

// Shows `location` (a file relative to the working directory, or absolute). The first viewer that
// starts gets it:
//   1. "hh.exe" found on PATH, with "mk:@MSITStore:<file>::/<page>", or the bare file name for the
//      whole file (it reports a missing file itself);
//   2. then, the help file having been found (else an error), the program's own viewer in the
//      program directory, with the same argument;
//   3. kchmviewer, then xchm, found on PATH, with the file and the page in their own forms.
// When none of them can be started, throws platform::Error naming the help file.
void startHelpViewer(const HelpLocation &location);

} // namespace platform
