#include "Startup.h"

#include "ViborProchZubForm.h"
#include "VvodEvolvProchObchiiForm.h"
#include "VvodEvolvProchStandForm.h"
#include "app/Menu_red.h"

namespace strength {

app::StartupWindows startupWindows()
{
    return {
        {"formViborProchZub",
         [](TMain_Menu &main) {
             formViborProchZub = new TformViborProchZub(&main);
             main.setMenuTarget("Proch_evolventa", formViborProchZub);
         }},
        {"formVvodProchStand", [](TMain_Menu &main) { formVvodProchStand = new TformVvodProchStand(main.mdiArea()); }},
        {"FormVvodEvolvProchObchii",
         [](TMain_Menu &main) { FormVvodEvolvProchObchii = new TFormVvodEvolvProchObchii(main.mdiArea()); }},
    };
}

} // namespace strength
