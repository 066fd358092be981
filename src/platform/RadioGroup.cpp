#include "RadioGroup.h"

#include <QButtonGroup>
#include <QHash>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent), m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
}

void RadioGroup::setItems(const QStringList &items)
{
    const int index = itemIndex();
    for (QAbstractButton *b : m_buttons->buttons()) {
        m_buttons->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_buttons->addButton(button, i);
        layout()->addWidget(button);
    }
    setItemIndex(index);
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (QAbstractButton *b : m_buttons->buttons())
        texts << b->text();
    return texts;
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *b = m_buttons->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton *checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

namespace {

// What makes a radio button one of an exclusive group, or nullptr.
const QObject *groupOf(const QRadioButton *button)
{
    if (button->group())
        return button->group()->exclusive() ? button->group() : nullptr;
    return button->autoExclusive() ? button->parentWidget() : nullptr;
}

// The buttons of each group in `within`, each group in creation order, which is its order on the form.
QList<QList<QRadioButton *>> groupsIn(const QWidget *within)
{
    QHash<const QObject *, qsizetype> index;
    QList<QList<QRadioButton *>> groups;
    for (QRadioButton *button : within->findChildren<QRadioButton *>()) {
        const QObject *group = groupOf(button);
        if (!group)
            continue;
        if (!index.contains(group)) {
            index.insert(group, groups.size());
            groups.append(QList<QRadioButton *>());
        }
        groups[index.value(group)] << button;
    }
    return groups;
}

bool takesFocus(const QRadioButton *button, const QWidget *window)
{
    return button->isEnabled() && button->isVisibleTo(window);
}

} // namespace

void placeRadioTabStops(QWidget *window)
{
    for (const QList<QRadioButton *> &buttons : groupsIn(window)) {
        QRadioButton *stop = nullptr;
        for (QRadioButton *b : buttons)
            if (takesFocus(b, window) && (!stop || (b->isChecked() && !stop->isChecked())))
                stop = b;
        for (QRadioButton *b : buttons) {
            const Qt::FocusPolicy policy = b == stop ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                                     : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus);
            if (policy != b->focusPolicy())
                b->setFocusPolicy(policy);
        }
    }
}

bool moveInRadioGroup(QWidget *focus, int key)
{
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
        step = 1;
    else if (key == Qt::Key_Up || key == Qt::Key_Left)
        step = -1;
    auto *button = qobject_cast<QRadioButton *>(focus);
    if (!step || !button)
        return false;
    const QObject *group = groupOf(button);
    if (!group)
        return false;
    QList<QRadioButton *> buttons;
    if (auto *g = qobject_cast<const QButtonGroup *>(group)) {
        for (QAbstractButton *b : g->buttons())
            if (auto *radio = qobject_cast<QRadioButton *>(b))
                buttons << radio;
    } else {
        for (QRadioButton *b : button->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (groupOf(b) == group)
                buttons << b;
    }
    const qsizetype at = buttons.indexOf(button);
    const QWidget *window = button->window();
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        QRadioButton *next = buttons.at((at + step * i + buttons.size() * i) % buttons.size());
        if (!takesFocus(next, window))
            continue;
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!next->isChecked())
            next->click();
        return true;
    }
    return true; // the only button that takes the focus: it keeps it
}

} // namespace platform
