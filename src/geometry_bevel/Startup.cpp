#include "Startup.h"

#include "VvodKonGeomProverkaForm.h"
#include "app/Menu_red.h"

namespace geometry_bevel {

app::StartupWindows startupWindows()
{
    return {
        {"formVvodKonGeomProverka",
         [](TMain_Menu &main) {
             formVvodKonGeomProverka = new TformVvodKonGeomProverka(main.mdiArea());
             main.setMenuTarget("Geom_Kon", formVvodKonGeomProverka);
         }},
    };
}

} // namespace geometry_bevel
