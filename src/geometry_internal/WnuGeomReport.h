// The title frame that both internal gear reports open with; the rest they share with the other
// cylindrical reports (gear_report/ReportLines.h).
#pragma once

#include <QStringList>

namespace geometry_internal {

// Lines 1 to 5: the title between two rules 152 wide, the heading of the pair's parameters.
QStringList reportTitle();

} // namespace geometry_internal
