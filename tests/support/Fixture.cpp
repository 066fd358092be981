#include "Fixture.h"

#include "app/Menu_red.h"
#include "app/testing/StartupWindows.h"
#include "platform/testing/ProgramDirOverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace testsupport {

ProgramDirFixture::ProgramDirFixture()
{
    platform::testing::setProgramDir(path());
}

ProgramDirFixture::~ProgramDirFixture()
{
    platform::testing::setProgramDir(QString());
}

QString sourceDir()
{
    return QStringLiteral(TORKAN_SOURCE_DIR);
}

void startWindowsInTemporaryFolders(const app::StartupWindows &rows)
{
    static QTemporaryDir startupDir;
    QDir::setCurrent(startupDir.path());
    platform::testing::setProgramDir(startupDir.path());
    startWindows(rows);
    platform::testing::setProgramDir(QString());
}

void startWindows(const app::StartupWindows &rows)
{
    app::testing::createStartupWindows(rows);
    Main_Menu->resize(1100, 800);
    Main_Menu->show();
    if (!QTest::qWaitForWindowExposed(Main_Menu))
        qWarning("the main window was not exposed");
    QApplication::setActiveWindow(Main_Menu);
    if (!QTest::qWaitForWindowActive(Main_Menu))
        qWarning("the main window did not become active");
}

void closeAllResultWindows()
{
    if (!Main_Menu)
        return;
    for (QMdiSubWindow *w : Main_Menu->mdiArea()->subWindowList())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
