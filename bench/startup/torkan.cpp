// The program's start-up exactly as main.cpp does it, leaving at the first paint of the main window.
#include "FirstPaint.h"
#include "app/Menu_red.h"
#include "app/StartupWindows.h"
#include "platform/Application.h"
#include "program/StartupTable.h"

int main(int argc, char *argv[])
{
    bench::mark("main");
    platform::Application application(argc, argv);
    bench::mark("application");
    // The program's own start (main window shown, the other windows created after its first frame,
    // while the menu already answers). The process leaves once every window exists, so the peak
    // memory is that of the whole start-up; bench_startup --stages times each window.
    app::StartupWindows table = app::startupTable();
    bench::FirstPaintExit *watcher = nullptr;
    table.back().create = [create = table.back().create, &watcher](TMain_Menu &main) {
        create(main);
        bench::mark("windows created");
        watcher->release();
    };
    app::startProgram(table);
    watcher = bench::FirstPaintExit::install(Main_Menu);
    watcher->holdExit();
    bench::mark("shown");
    return application.exec();
}
