// Торкан: geometry and strength of gear drives, the demonstration edition.
#include "Menu_red.h"
#include "StartupTable.h"
#include "platform/Application.h"

int main(int argc, char *argv[])
{
    platform::Application application(argc, argv);
    app::createStartupWindows(app::startupTable());
    if (!Main_Menu)
        return 1;
    Main_Menu->showMaximized();
    return application.exec();
}
