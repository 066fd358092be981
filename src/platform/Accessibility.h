// What a form's .ui cannot say to assistive technology by itself.
#pragma once

#include <QLabel>

class QWidget;

namespace platform {

// A later line of a caption that the form sets over several labels ("Вид" / "сопряжения"): shown as
// any label, silent to assistive technology, since the field's own label (its buddy) says the whole
// caption.
class CaptionPiece : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// Qt reads a plain widget as an empty pane, which a screen reader passes by, and a plain frame as a
// border, which AT-SPI hands on as a window's frame: the picture control is read as a graphic, and a
// frame as a group, unnamed (out of the reader's way) unless its form names it, as the box around a
// row of radio buttons. A caption piece is left out of what a reader says. The application installs
// it once.
void installAccessibleRoles();

// Call once the form is built. A screen reader says a field's label (the label whose buddy it is)
// with the field's own name: each such label says its caption without the blanks that draw an
// underline and without the "=" before the value, unless the form gives it a name of its own. The
// edit that an editable combo box makes for itself, outside the form, says the box's name.
void completeAccessibleNames(QWidget *form);

} // namespace platform
