// A program directory of the test's own, and the windows of a run created as the program creates
// them.
#pragma once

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

// The repository's root, given to every test by CTest.
QString sourceDir();

// Closes (and so deletes) every child window of the main window.
void closeAllResultWindows();

} // namespace testsupport
