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
    Q_PROPERTY(QStringList items READ items WRITE setItems) // clazy:exclude=qproperty-without-notify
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

} // namespace platform
