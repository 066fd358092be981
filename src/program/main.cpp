// Торкан: geometry and strength of gear drives, the demonstration edition.
#include "StartupTable.h"
#include "app/Menu_red.h"
#include "platform/Application.h"

namespace {

// The main window, and with it every window of the run, goes before the application object does.
struct MainWindowOwner
{
    ~MainWindowOwner()
    {
        delete Main_Menu;
        Main_Menu = nullptr;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    platform::Application application(argc, argv);
    const MainWindowOwner owner;
    app::startProgram(app::startupTable());
    return application.exec();
}
