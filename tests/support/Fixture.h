// A program directory of the test's own, the program's windows created as the program creates them,
// and where the repository's files are.
#pragma once

#include "app/StartupWindows.h"

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class ProgramDirFixture
{
public:
    ProgramDirFixture();
    ~ProgramDirFixture();

    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString &name) const { return path() + name; }

private:
    QTemporaryDir m_dir;
};

// The repository's root, compiled in, so that a suite run by hand from the build tree finds it too.
QString sourceDir();

// The main window, then `rows` in their order (a subsystem's own, or the whole program's table); the
// main window is shown at a size that holds every result window.
void startWindows(const app::StartupWindows &rows);

// The same, with a temporary folder as program directory and as working directory (where creating
// the strength dialogs reads and makes the steel grade lists); it stays the working directory.
void startWindowsInTemporaryFolders(const app::StartupWindows &rows);

// Closes (and so deletes) every child window of the main window.
void closeAllResultWindows();

} // namespace testsupport
