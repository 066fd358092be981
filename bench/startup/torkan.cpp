// The program's start-up exactly as main.cpp does it, leaving at the first paint of the main window.
#include "FirstPaint.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"
#include "platform/Application.h"

int main(int argc, char *argv[])
{
    bench::mark("main");
    platform::Application application(argc, argv);
    bench::mark("application");
    // The program's own start (main window shown, the other windows created after its first frame);
    // the first paint ends the measurement, so the windows created after it are not counted here:
    // bench_startup --stages times them.
    app::startProgram(app::startupTable());
    bench::FirstPaintExit::install(Main_Menu);
    bench::mark("shown");
    return application.exec();
}
