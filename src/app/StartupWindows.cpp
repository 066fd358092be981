#include "StartupWindows.h"

#include "platform/Application.h"

namespace app {

void createStartupWindows(const std::vector<StartupWindow> &table)
{
    for (const StartupWindow &row : table) {
        try {
            row.create();
        } catch (...) {
            platform::Application::showCurrentError();
        }
    }
}

} // namespace app
