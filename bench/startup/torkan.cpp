// The program's start-up exactly as main.cpp does it, leaving at the first paint of the main window.
#include "FirstPaint.h"
#include "app/Menu_red.h"
#include "app/StartupTable.h"
#include "platform/Application.h"

int main(int argc, char *argv[])
{
    bench::mark("main");
    platform::Application application(argc, argv);
    bench::mark("application");
    app::createStartupWindows(app::startupTable());
    if (!Main_Menu)
        return 1;
    bench::mark("windows created");
    bench::FirstPaintExit::install(Main_Menu);
    Main_Menu->showMaximized();
    bench::mark("shown");
    return application.exec();
}
