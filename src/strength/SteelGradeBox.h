// The editable steel grade box, and what the selected entry of a box is.
#pragma once

#include <QComboBox>
#include <QStringList>

class QStringListModel;

namespace strength {

// Its entries are the names of its list file and nothing else: typing a name and pressing Enter adds
// no entry. They are held in one string list, so that a list of any length fills the box at once.
class SteelGradeBox : public QComboBox
{
    Q_OBJECT
public:
    explicit SteelGradeBox(QWidget *parent = nullptr);

    // The entries become `names`, in their order; then no entry is selected and the text is empty.
    void setNames(const QStringList &names);
    QStringList names() const;

    void showPopup() override;

private:
    QStringListModel *m_names;
};

// The index of the box's selected entry, or -1: an editable box whose text is not the text of its
// current entry (the user typed it) has none.
int selectedEntry(const QComboBox *box);

// Entry `index` becomes the selected entry and its text is shown; an entry that is selected already
// stays as it is. A box without such an entry ends with none selected and an empty text.
void selectEntry(QComboBox *box, int index);

} // namespace strength
