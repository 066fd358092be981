// What the two strength input dialogs share, written once: the six boxes that the choice dialog puts
// on their second entry, the two steel grade boxes with their list buttons and list files, and
// "Рассчитать", which opens the one strength result window. The dialogs differ in their forms, their
// help topics and the folder their list files lie in.
#pragma once

#include "SteelGradeList.h"
#include "app/InputDialog.h"

#include <QList>

class QAbstractButton;
class QComboBox;

namespace strength {

class SteelGradeBox;

// A dialog's two list files (bare names) and the folder they are looked up in.
struct SteelLists
{
    ListFolder folder;
    QString pinionFile;
    QString wheelFile;
};

// The controls the shared behaviour works on, named as in both forms.
struct StrengthControls
{
    SteelGradeBox *CBStalShest;
    QComboBox *CBTverdShest;
    QComboBox *CBTermShest;
    SteelGradeBox *CBStalKolesa;
    QComboBox *CBTverdKolesa;
    QComboBox *CBTermKolesa;
    QAbstractButton *btnAddNameSteelShest;
    QAbstractButton *btnDelNameSteelShest;
    QAbstractButton *btnAddNameSteelKoleso;
    QAbstractButton *btnDelNameSteelKoleso;
    QAbstractButton *Vvod;
    QAbstractButton *btnHelp;
};

// The controls of a form built from either dialog's .ui.
template <class Form> StrengthControls controlsOf(const Form &ui)
{
    return {ui.CBStalShest,
            ui.CBTverdShest,
            ui.CBTermShest,
            ui.CBStalKolesa,
            ui.CBTverdKolesa,
            ui.CBTermKolesa,
            ui.btnAddNameSteelShest,
            ui.btnDelNameSteelShest,
            ui.btnAddNameSteelKoleso,
            ui.btnDelNameSteelKoleso,
            ui.Vvod,
            ui.btnHelp};
}

class StrengthInputDialog : public app::InputDialog
{
    Q_OBJECT
public:
    // The six boxes that the choice dialog puts on their second entry, in the order it does so.
    QList<QComboBox *> presetBoxes() const;

    const SteelLists &steelLists() const { return m_lists; }

    // The list operations on a steel box and its list file. Each throws platform::Error; the box then
    // stays as it was and the file keeps its old content.
    void FillCombo(SteelGradeBox *box, const QString &fileName);
    void AddItem2CB(SteelGradeBox *box, const QString &fileName);
    void DelItemCB(SteelGradeBox *box, const QString &fileName);

protected:
    StrengthInputDialog(QMdiArea *frame, app::HelpTopic helpTopic, SteelLists lists);

    // Call once the form is built: wires the buttons, then fills the two steel boxes (FormCreate).
    void setStrengthWidgets(const StrengthControls &controls);

private:
    QString pathOf(const QString &fileName) const;

    void FormCreate();
    void btnAddNameSteelShestClick();
    void btnDelNameSteelShestClick();
    void btnAddNameSteelKolesoClick();
    void btnDelNameSteelKolesoClick();
    void VvodClick();

    SteelLists m_lists;
    StrengthControls m_controls{};
};

} // namespace strength
