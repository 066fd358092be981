#include "Startup.h"

#include "DoTabCiL2form.h"
#include "DoTabKon2form.h"
#include "TabCiL1form.h"
#include "TabKon1form.h"
#include "app/Menu_red.h"

namespace drawing_tables {

app::StartupWindows startupWindows()
{
    return {
        {"formDoTabCiL", [](TMain_Menu &main) { formDoTabCiL = new TformDoTabCiL(main.mdiArea()); }},
        {"formTabKon1",
         [](TMain_Menu &main) {
             formTabKon1 = new TformTabKon1(main.mdiArea());
             main.setMenuTarget("Tab_Konich", formTabKon1);
         }},
        {"formDoTabKon2", [](TMain_Menu &main) { formDoTabKon2 = new TformDoTabKon2(main.mdiArea()); }},
        {"formTabCiL1",
         [](TMain_Menu &main) {
             formTabCiL1 = new TformTabCiL1(main.mdiArea());
             main.setMenuTarget("Tab_Cilindr", formTabCiL1);
         }},
    };
}

} // namespace drawing_tables
