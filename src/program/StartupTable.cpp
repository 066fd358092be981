// The one place that knows every subsystem: it gathers their start-up windows and holds the program's
// order of creation.
#include "StartupTable.h"

#include "drawing_tables/Startup.h"
#include "geometry_bevel/Startup.h"
#include "geometry_external/Startup.h"
#include "geometry_internal/Startup.h"
#include "strength/Startup.h"

namespace app {

// The program's long-lived windows in their order of creation, after the main window.
const StartupOrder &startupOrder()
{
    static const StartupOrder order = {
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
    return order;
}

const StartupWindows &startupTable()
{
    static const StartupWindows table = [] {
        StartupWindows rows = shellWindows();
        for (StartupWindows part :
             {geometry_external::startupWindows(), geometry_internal::startupWindows(),
              geometry_bevel::startupWindows(), drawing_tables::startupWindows(), strength::startupWindows()})
            rows.insert(rows.end(), part.begin(), part.end());
        return inStartupOrder(std::move(rows), startupOrder());
    }();
    return table;
}

} // namespace app
