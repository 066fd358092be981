#include "Fonts.h"

#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

const char *const kProperty = "pixelFont";

// Whether the combo box has made its drop-down list (a popup window among its children).
bool hasDropDownList(const QComboBox *box)
{
    for (const QObject *child : box->children())
        if (child->isWidgetType() && static_cast<const QWidget *>(child)->isWindow())
            return true;
    return false;
}

// A combo box answers a new font by making its drop-down list at once (some 17 KB each), to give the
// list the font. A list made later takes the box's font by itself (it is a popup that inherits its
// box's font), so while the box has none yet the news is kept from it; its size is asked for again
// and it is drawn anew as a new font would have it.
class FontNewsKeptFromBox : public QObject
{
public:
    explicit FontNewsKeptFromBox(QComboBox *box) : m_box(box) { box->installEventFilter(this); }
    ~FontNewsKeptFromBox() override
    {
        m_box->removeEventFilter(this);
        m_box->updateGeometry();
        m_box->update();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::FontChange; }

private:
    QComboBox *m_box;
};

void setControlFont(QWidget *control, const QFont &font)
{
    auto *box = qobject_cast<QComboBox *>(control);
    if (box && !hasDropDownList(box)) {
        FontNewsKeptFromBox keep(box);
        box->setFont(font);
        return;
    }
    control->setFont(font);
}

} // namespace

QFont pixelFont(const QString &description, const QFont &base)
{
    // One font object for each description and base, shared by every control that names it: Qt then
    // matches each font against the system's fonts once, where every new font object is matched anew.
    static QHash<QString, QFont> shared;
    const QString key = description + QLatin1Char('\n') + base.key();
    const auto found = shared.constFind(key);
    if (found != shared.constEnd())
        return *found;
    QFont font = base;
    QStringList family;
    for (const QString &word : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("bold")) {
            font.setBold(true);
        } else if (word.endsWith(QLatin1String("px")) && word.size() > 2) {
            bool ok = false;
            const int pixels = word.chopped(2).toInt(&ok);
            if (ok && pixels > 0)
                font.setPixelSize(pixels);
            else
                family << word;
        } else {
            family << word;
        }
    }
    if (!family.isEmpty())
        font.setFamily(family.join(QLatin1Char(' ')));
    shared.insert(key, font);
    return font;
}

void applyOwnPixelFont(QWidget *form)
{
    const QVariant own = form->property(kProperty);
    if (own.isValid()) {
        const QFont font = pixelFont(own.toString(), form->font());
        if (font != form->font())
            form->setFont(font);
    }
}

bool PixelFontForm::event(QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == kProperty)
        applyOwnPixelFont(this);
    return QWidget::event(event);
}

void applyPixelFonts(QWidget *form)
{
    applyOwnPixelFont(form);
    const QFont formFont = form->font();
    // Parents before their children (findChildren goes down the tree in that order), so a control
    // whose font is the one it inherits already is left to inherit it: every font set is passed on to
    // all the controls under it.
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const QVariant description = w->property(kProperty);
        if (!description.isValid())
            continue;
        const QFont font = pixelFont(description.toString(), formFont);
        if (font != w->font())
            setControlFont(w, font);
    }
}

} // namespace platform
