#include "SteelGradeBox.h"

#include <QListView>
#include <QStringListModel>

namespace strength {

SteelGradeBox::SteelGradeBox(QWidget *parent) : QComboBox(parent), m_names(new QStringListModel(this))
{
    setModel(m_names);
    setInsertPolicy(QComboBox::NoInsert);
    // The box has its fixed place in the form; measuring every name for a size hint would only cost
    // time with a long list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void SteelGradeBox::showPopup()
{
    // Nor is every row of the drop-down list measured. The list is made only when it is first asked
    // for, so this waits until then rather than making it at start-up.
    if (auto *list = qobject_cast<QListView *>(view()); list && !list->uniformItemSizes())
        list->setUniformItemSizes(true);
    QComboBox::showPopup();
}

void SteelGradeBox::setNames(const QStringList &names)
{
    m_names->setStringList(names);
    clearSelection();
}

void SteelGradeBox::clearSelection()
{
    setCurrentIndex(-1);
    if (isEditable())
        clearEditText();
}

void SteelGradeBox::setFileLines(const QStringList &lines)
{
    QStringList sorted = lines;
    sortForBox(sorted);
    setNames(sorted);
    m_fileLines = lines;
}

void SteelGradeBox::follow(const ListChange &change, int selected)
{
    if (!change.asKnown) {
        setFileLines(change.lines);
        return;
    }
    // Nothing selected first: a removed current entry would make the box choose another one and
    // set its text, which the completer then matches against every entry.
    clearSelection();
    if (change.added) {
        const int row = int(boxPosition(m_names->stringList(), *change.added));
        m_names->insertRows(row, 1);
        m_names->setData(m_names->index(row), *change.added);
    }
    if (change.removed && selected >= 0 && selected < m_names->rowCount())
        m_names->removeRows(selected, 1);
    m_fileLines = change.lines;
    // The first row into an empty list becomes the current entry by itself, shown in the box, and a
    // minus pressed next would delete it: nothing stays selected after any change.
    clearSelection();
}

QStringList SteelGradeBox::names() const
{
    return m_names->stringList();
}

int selectedEntry(const QComboBox *box)
{
    const int current = box->currentIndex();
    if (current < 0 || (box->isEditable() && box->currentText() != box->itemText(current)))
        return -1;
    return current;
}

void selectEntry(QComboBox *box, int index)
{
    if (index < 0 || index >= box->count()) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->clearEditText();
        return;
    }
    if (selectedEntry(box) == index)
        return;
    box->setCurrentIndex(index);
    // An index that was current already, under a typed text, is not set again by Qt.
    if (box->isEditable())
        box->setEditText(box->itemText(index));
}

} // namespace strength
