// Pixel-exact fonts for the forms. Qt Designer can only give a font in points, while the screens are
// laid out for fonts a whole number of pixels high; a form and any of its controls name their font
// in the dynamic property "pixelFont" instead: "[bold] <N>px [family]", e.g. "11px MS Sans Serif" on
// the form, "bold 13px" on a button (the family then is the form's).
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace platform {

// Gives the form and every control under it the font its "pixelFont" names; controls without one
// inherit the form's. Cheap enough to run for every new window: one walk over the children.
void applyPixelFonts(QWidget *form);

// The form's own font only, from its "pixelFont". Given as soon as the form has the property (a
// form's .ui sets it before it makes the controls), the controls inherit the font as they are made:
// a font set on a form that has its controls already is passed down to every one of them.
void applyOwnPixelFont(QWidget *form);

// A plain widget to build a form into (setupUi) that takes the form's own pixel font as soon as the
// form names it, as a dialog does.
class PixelFontForm : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent *event) override;
};

// "bold 9px Arial" read against the font it refines; the base font when the text says nothing.
QFont pixelFont(const QString &description, const QFont &base);

} // namespace platform
