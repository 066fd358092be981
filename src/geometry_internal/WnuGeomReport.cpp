#include "WnuGeomReport.h"

#include "app/ReportLines.h"

using app::dashes;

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
