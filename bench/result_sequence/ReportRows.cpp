// The table of report calculations. A new calculation is its two includes (its input dialog's header,
// its result form's uic header) and one row. The uic header is generated here from the subsystem's
// .ui file, found through the benchmark's search path over src/.
#include "ReportRows.h"

#include "geometry_bevel/VvodKonGeomProverkaForm.h"
#include "geometry_external/VvodNarGeomProverka.h"
#include "geometry_internal/VvodWnuGeomObchiiForm.h"
#include "geometry_internal/VvodWnuGeomStandartForm.h"
#include "strength/VvodEvolvProchObchiiForm.h"
#include "strength/VvodEvolvProchStandForm.h"
#include "ui_VivodEvolvProchStandForm.h"
#include "ui_VivodKonGeomProverkaForm.h"
#include "ui_VivodNarGeomProverka.h"
#include "ui_VivodWnuGeomObchiiForm.h"
#include "ui_VivodWnuGeomStandartForm.h"

namespace bench {

const std::vector<ReportRow> &reportRows()
{
    static const std::vector<ReportRow> rows = {
        reportRow<Ui::TformVivodNarGeomProverka>("external gear check", formVvodNarGeomProverka),
        reportRow<Ui::TformVivodWnuGeomStandart>("internal gear standard", formVvodWnuGeomStandart),
        reportRow<Ui::TformVivodWnuGeomObchii>("internal gear general", formVvodWnuGeomObchii),
        reportRow<Ui::TformVivodKonGeomProverka>("bevel gear", formVvodKonGeomProverka),
        reportRow<Ui::TformVivodProchStand>("strength standard", formVvodProchStand),
        reportRow<Ui::TformVivodProchStand>("strength refined", FormVvodEvolvProchObchii),
    };
    return rows;
}

} // namespace bench
