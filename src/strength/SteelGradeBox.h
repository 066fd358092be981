// The editable steel grade box, and what the selected entry of a box is.
#pragma once

#include "SteelGradeList.h"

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

    // The entries become the lines of a list file, shown in the box's order (sortForBox); the lines
    // are kept in file order as what the box knows of its file.
    void setFileLines(const QStringList &lines);
    const QStringList &fileLines() const { return m_fileLines; }

    // The box follows an add or a delete of its file by the one entry changed, in place, without
    // sorting or handing over the whole list again, as long as the file held what the box knew;
    // otherwise (another running copy changed it meanwhile) it is filled anew from `change.lines`.
    // `selected` is the entry that a delete removed. Then no entry is selected and the text is empty.
    void follow(const ListChange &change, int selected = -1);

    void showPopup() override;

private:
    void clearSelection();

    QStringListModel *m_names;
    QStringList m_fileLines;
};

// The index of the box's selected entry, or -1: an editable box whose text is not the text of its
// current entry (the user typed it) has none.
int selectedEntry(const QComboBox *box);

// Entry `index` becomes the selected entry and its text is shown; an entry that is selected already
// stays as it is. A box without such an entry ends with none selected and an empty text.
void selectEntry(QComboBox *box, int index);

} // namespace strength
