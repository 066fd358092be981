#include "StrengthInputDialog.h"

#include "SteelGradeBox.h"
#include "VivodEvolvProchStandForm.h"
#include "app/ResultWindow.h"
#include "platform/Application.h"

#include <QAbstractButton>

namespace strength {

StrengthInputDialog::StrengthInputDialog(QMdiArea *frame, app::HelpTopic helpTopic, SteelLists lists)
    : app::InputDialog(frame, platform::Border::Single, platform::Position::MainWindowCenter, helpTopic),
      m_lists(std::move(lists))
{}

void StrengthInputDialog::setStrengthWidgets(const StrengthControls &controls)
{
    m_controls = controls;
    setBaseWidgets(
        controls.Vvod, [this] { VvodClick(); }, controls.btnHelp);
    platform::connectHandler(controls.btnAddNameSteelShest, &QAbstractButton::clicked, this,
                             [this] { btnAddNameSteelShestClick(); });
    platform::connectHandler(controls.btnDelNameSteelShest, &QAbstractButton::clicked, this,
                             [this] { btnDelNameSteelShestClick(); });
    platform::connectHandler(controls.btnAddNameSteelKoleso, &QAbstractButton::clicked, this,
                             [this] { btnAddNameSteelKolesoClick(); });
    platform::connectHandler(controls.btnDelNameSteelKoleso, &QAbstractButton::clicked, this,
                             [this] { btnDelNameSteelKolesoClick(); });
    FormCreate();
}

QList<QComboBox *> StrengthInputDialog::presetBoxes() const
{
    const StrengthControls &c = m_controls;
    return {c.CBStalShest, c.CBTverdShest, c.CBTermShest, c.CBStalKolesa, c.CBTverdKolesa, c.CBTermKolesa};
}

QString StrengthInputDialog::pathOf(const QString &fileName) const
{
    return listFilePath(m_lists.folder, fileName);
}

// The dialog is created whatever happens to its lists: the error is shown and the rest of the step is
// skipped, so a failure on the pinion's file leaves the wheel's box unloaded.
void StrengthInputDialog::FormCreate()
{
    try {
        FillCombo(m_controls.CBStalShest, m_lists.pinionFile);
        FillCombo(m_controls.CBStalKolesa, m_lists.wheelFile);
    } catch (...) {
        platform::Application::showCurrentError();
    }
}

void StrengthInputDialog::FillCombo(SteelGradeBox *box, const QString &fileName)
{
    if (const std::optional<QStringList> lines = readOrCreateList(pathOf(fileName)))
        box->setFileLines(*lines);
}

// The box then holds what filling it from the file anew would give; it only gets there by the one
// name changed, since sorting a long list again would cost far more than the change itself.
void StrengthInputDialog::AddItem2CB(SteelGradeBox *box, const QString &fileName)
{
    if (const std::optional<ListChange> change = appendToList(pathOf(fileName), box->currentText(), box->fileLines()))
        box->follow(*change);
}

void StrengthInputDialog::DelItemCB(SteelGradeBox *box, const QString &fileName)
{
    const int selected = selectedEntry(box);
    const ListChange change =
        removeFromList(pathOf(fileName), selected < 0 ? std::nullopt : std::optional<QString>(box->itemText(selected)),
                       box->fileLines());
    box->follow(change, selected);
}

void StrengthInputDialog::btnAddNameSteelShestClick()
{
    AddItem2CB(m_controls.CBStalShest, m_lists.pinionFile);
}

void StrengthInputDialog::btnDelNameSteelShestClick()
{
    DelItemCB(m_controls.CBStalShest, m_lists.pinionFile);
}

void StrengthInputDialog::btnAddNameSteelKolesoClick()
{
    AddItem2CB(m_controls.CBStalKolesa, m_lists.wheelFile);
}

void StrengthInputDialog::btnDelNameSteelKolesoClick()
{
    DelItemCB(m_controls.CBStalKolesa, m_lists.wheelFile);
}

// Both calculations open the same window and write the same report; nothing here is read.
void StrengthInputDialog::VvodClick()
{
    app::runResultSequence<TformVivodProchStand>(*this);
}

} // namespace strength
