// Торкан: geometry and strength of gear drives, the demonstration edition.
#include "StartupTable.h"
#include "platform/Application.h"

int main(int argc, char *argv[])
{
    platform::Application application(argc, argv);
    app::startProgram(app::startupTable());
    return application.exec();
}
