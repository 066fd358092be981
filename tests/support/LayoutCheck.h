// Finds what the eye finds on a form laid out by hand: two visible controls side by side that
// overlap, or a control that runs past the edge of its parent.
#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// One line per fault, naming both controls and their rectangles; empty when the form is clean.
QStringList layoutFaults(const QWidget *form);

} // namespace testsupport
