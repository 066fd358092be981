#include "WnuGeomReport.h"

#include "gear_report/ReportLines.h"

using gear_report::dashes;

namespace geometry_internal {

QStringList reportTitle()
{
    return {
        dashes(152), QStringLiteral("- Результаты расчета геометрии цилиндрической передачи внутреннего зацепления -"),
        dashes(152), QStringLiteral("Параметры передачи :"),
        dashes(37),
    };
}

} // namespace geometry_internal
