// Finds what the eye finds on a form laid out by hand: two visible controls side by side that
// overlap, a control that runs past the edge of its parent, or a read-only edit's or a label's text
// wider than its control, in the control's own font as the form shows it.
#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// One line per fault, naming both controls and their rectangles; empty when the form is clean.
QStringList layoutFaults(const QWidget *form);

} // namespace testsupport
