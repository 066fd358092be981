#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace platform {
namespace {

// Out of a reader's way as a hidden widget is, while it is drawn as ever.
class SilentWidget : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *roleOf(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("platform::Image"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("platform::CaptionPiece"))
        return new SilentWidget(widget, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = (QAccessible::installFactory(roleOf), true);
    Q_UNUSED(installed);
}

void completeAccessibleNames(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>())
        if (label->buddy() && label->accessibleName().isEmpty()) {
            QString caption = label->text().simplified();
            if (caption.endsWith(QLatin1Char('=')))
                caption = caption.chopped(1).trimmed();
            label->setAccessibleName(caption);
        }
    for (QComboBox *box : form->findChildren<QComboBox *>())
        if (QLineEdit *edit = box->lineEdit(); edit && edit->accessibleName().isEmpty())
            edit->setAccessibleName(box->accessibleName());
}

} // namespace platform
