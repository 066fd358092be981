// What a form's .ui cannot say to assistive technology by itself.
#pragma once

class QWidget;

namespace platform {

// The edit inside an editable combo box is made by the box, outside the form, and a screen reader
// that walks the window meets it as a control of its own: it says the box's name. Call once the
// form is built.
void nameComboBoxEdits(QWidget *form);

} // namespace platform
