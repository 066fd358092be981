// The one place that knows every subsystem: it gathers their start-up windows and puts them in the
// program's order.
#include "StartupTable.h"

#include "geometry_external/Startup.h"
#include "geometry_internal/Startup.h"
#include "geometry_bevel/Startup.h"
#include "drawing_tables/Startup.h"
#include "strength/Startup.h"

namespace app {

const StartupWindows &startupTable()
{
    static const StartupWindows table = [] {
        StartupWindows rows = shellWindows();
        for (StartupWindows part : {geometry_external::startupWindows(), geometry_internal::startupWindows(),
                                     geometry_bevel::startupWindows(),
                                     drawing_tables::startupWindows(), strength::startupWindows()})
            rows.insert(rows.end(), part.begin(), part.end());
        return inStartupOrder(std::move(rows));
    }();
    return table;
}

} // namespace app
