#include "Fixture.h"

#include "app/Menu_red.h"
#include "platform/testing/ProgramDirOverride.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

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
    return qEnvironmentVariable("TORKAN_SOURCE_DIR");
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
