// The sixteen windows of a run, in their order of creation. Each row makes its window and hands a
// dialog to the menu entry that shows it. Windows of functions not built yet have no row.
#include "StartupTable.h"

#include "Aboutform.h"
#include "Menu_red.h"
#include "geometry_external/ViborNarGeom.h"
#include "geometry_external/VvodNarGeomProektForm.h"
#include "geometry_external/VvodNarGeomProverka.h"

namespace app {

const std::vector<StartupWindow> &startupTable()
{
    static const std::vector<StartupWindow> table = {
        {"Main_Menu", [] { Main_Menu = new TMain_Menu(); }},
        {"formViborNarGeom",
         [] {
             formViborNarGeom = new TformViborNarGeom(Main_Menu);
             Main_Menu->setMenuTarget(Main_Menu->entry("Geom_Nar"), formViborNarGeom);
         }},
        {"formVvodNarGeomProverka", [] { formVvodNarGeomProverka = new TformVvodNarGeomProverka(Main_Menu); }},
        {"formVvodNarGeomProekt", [] { formVvodNarGeomProekt = new TformVvodNarGeomProekt(Main_Menu); }},
        {"formAbout", [] { formAbout = new TformAbout(Main_Menu); }},
    };
    return table;
}

} // namespace app
