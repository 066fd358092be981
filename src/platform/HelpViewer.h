// Starting the help viewer as a detached process. The request is handed over and forgotten: no
// shell, no waiting, no result, no message.
#pragma once

#include <QString>

namespace platform {

// `argument` is what the HTML help viewer takes: "mk:@MSITStore:<file>::/<page>" for one page, or the
// bare file name for the whole file. "hh.exe" found on PATH receives it unchanged as its one argument;
// otherwise kchmviewer, then xchm, receives the file and page in its own form. With none of them,
// nothing happens.
void startHelpViewer(const QString &argument);

} // namespace platform
