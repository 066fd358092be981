// The radio group: a box of mutually exclusive choices given as a list of item texts, with the index
// of the chosen one (-1 for none).
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace platform {

class RadioGroup : public QGroupBox
{
    Q_OBJECT
    // For the forms (.ui) to set; no binding or QML watches them, so they announce no change.
    Q_PROPERTY(QStringList items READ items WRITE setItems)     // clazy:exclude=qproperty-without-notify
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex) // clazy:exclude=qproperty-without-notify
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList &items);
    int itemIndex() const;
    void setItemIndex(int index);

private:
    QButtonGroup *m_buttons;
};

// Tab enters a group of exclusive radio buttons at its checked button (at its first one while none
// is checked) and leaves it with the next Tab; the arrow keys move within the group. A group is a
// QButtonGroup, or the auto-exclusive buttons of one parent. Qt itself keeps one tab stop per group
// only once a button of it has had the focus, and then the last one focused, checked or not: call
// this on the window (or child window) before a Tab or Shift+Tab moves the focus in it.
void placeRadioTabStops(QWidget *window);

// An arrow key on a radio button of an exclusive group: the next button of the group (Down, Right)
// or the one before (Up, Left), round at its ends, takes the focus and is chosen, as a click would
// choose it. False, and nothing done, for any other key or button.
bool moveInRadioGroup(QWidget *focus, int key);

} // namespace platform
