#include "StartupWindows.h"

#include "Aboutform.h"
#include "Menu_red.h"
#include "platform/Application.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <iterator>

namespace app {
namespace {

// The program's long-lived windows in their order of creation.
constexpr std::array<const char *, 16> kOrder = {
    "Main_Menu",
    "formViborNarGeom",
    "formVvodNarGeomProverka",
    "formViborProchZub",
    "formVvodProchStand",
    "formDoTabCiL",
    "formViborWnuGeom",
    "formVvodWnuGeomObchii",
    "formVvodKonGeomProverka",
    "formVvodWnuGeomStandart",
    "formVvodNarGeomProekt",
    "FormVvodEvolvProchObchii",
    "formTabKon1",
    "formDoTabKon2",
    "formAbout",
    "formTabCiL1",
};

std::ptrdiff_t placeOf(const char *instance)
{
    const auto *found = std::find_if(kOrder.begin(), kOrder.end(),
                                     [instance](const char *name) { return QByteArrayView(name) == instance; });
    return found == kOrder.end() ? -1 : std::distance(kOrder.begin(), found);
}

} // namespace

StartupWindows shellWindows()
{
    return {
        {"formAbout",
         [](TMain_Menu &main) {
             formAbout = new TformAbout(&main);
             main.setMenuTarget("About", formAbout);
         }},
    };
}

StartupWindows inStartupOrder(StartupWindows rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Q_ASSERT_X(placeOf(rows[i].instance) > 0, "inStartupOrder", rows[i].instance);
        for (std::size_t j = 0; j < i; ++j)
            Q_ASSERT_X(QByteArrayView(rows[i].instance) != rows[j].instance, "inStartupOrder", rows[i].instance);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const StartupWindow &a, const StartupWindow &b) {
        return placeOf(a.instance) < placeOf(b.instance);
    });
    return rows;
}

void createStartupWindows(const StartupWindows &table)
{
    Main_Menu = new TMain_Menu();
    for (const StartupWindow &row : table) {
        try {
            row.create(*Main_Menu);
        } catch (...) {
            platform::Application::showCurrentError();
        }
    }
}

} // namespace app
