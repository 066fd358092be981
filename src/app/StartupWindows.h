// The windows that live for the whole run: created once at start-up, in a fixed order, hidden; the
// dialogs among them are shown modally and keep their state between showings.
#pragma once

#include <functional>
#include <vector>

namespace app {

struct StartupWindow
{
    const char *instance;
    std::function<void()> create;
};

// Creates every window of the table in its order. An error while one is created is shown in the
// standard error box and start-up goes on with the next.
void createStartupWindows(const std::vector<StartupWindow> &table);

} // namespace app
