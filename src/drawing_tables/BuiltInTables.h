// The tables that a drawing-table window holds from its creation until it has read its files: the
// cylindrical worked example's pinion and wheel. They are also the pattern of every table file's
// layout, and the cylindrical pair's files are exactly these lines.
#pragma once

#include <QStringList>

namespace drawing_tables {

// 56 lines each, as the memos show them.
QStringList builtInPinionTable();
QStringList builtInWheelTable();

} // namespace drawing_tables
