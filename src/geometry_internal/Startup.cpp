#include "Startup.h"

#include "ViborWnuGeomForm.h"
#include "VvodWnuGeomObchiiForm.h"
#include "VvodWnuGeomStandartForm.h"
#include "app/Menu_red.h"

namespace geometry_internal {

app::StartupWindows startupWindows()
{
    return {
        {"formViborWnuGeom",
         [](TMain_Menu &main) {
             formViborWnuGeom = new TformViborWnuGeom(&main);
             main.setMenuTarget("Geom_Wnu", formViborWnuGeom);
         }},
        {"formVvodWnuGeomObchii",
         [](TMain_Menu &main) { formVvodWnuGeomObchii = new TformVvodWnuGeomObchii(main.mdiArea()); }},
        {"formVvodWnuGeomStandart",
         [](TMain_Menu &main) { formVvodWnuGeomStandart = new TformVvodWnuGeomStandart(main.mdiArea()); }},
    };
}

} // namespace geometry_internal
