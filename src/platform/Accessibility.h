// What a form's .ui cannot say to assistive technology by itself.
#pragma once

class QWidget;

namespace platform {

// Call once the form is built. A screen reader says a field's label (the label whose buddy it is)
// with the field's own name: each such label says its caption without the blanks that draw an
// underline and without the "=" before the value, unless the form gives it a name of its own. The
// edit that an editable combo box makes for itself, outside the form, says the box's name.
void completeAccessibleNames(QWidget *form);

} // namespace platform
