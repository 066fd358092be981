#include "Startup.h"

#include "ViborNarGeom.h"
#include "VvodNarGeomProektForm.h"
#include "VvodNarGeomProverka.h"
#include "app/Menu_red.h"

namespace geometry_external {

app::StartupWindows startupWindows()
{
    return {
        {"formViborNarGeom",
         [](TMain_Menu &main) {
             formViborNarGeom = new TformViborNarGeom(&main);
             main.setMenuTarget("Geom_Nar", formViborNarGeom);
         }},
        {"formVvodNarGeomProverka",
         [](TMain_Menu &main) { formVvodNarGeomProverka = new TformVvodNarGeomProverka(main.mdiArea()); }},
        {"formVvodNarGeomProekt",
         [](TMain_Menu &main) { formVvodNarGeomProekt = new TformVvodNarGeomProekt(main.mdiArea()); }},
    };
}

} // namespace geometry_external
