#include "TableDialogs.h"

#include "ViewTabForm.h"
#include "platform/RadioGroup.h"

#include <QBoxLayout>
#include <QComboBox>

namespace drawing_tables {

AccuracyGradeDialog::AccuracyGradeDialog(QMdiArea *frame, app::HelpTopic helpTopic, QString pinionFile,
                                         QString wheelFile)
    : app::InputDialog(frame, platform::Border::Single, platform::Position::MainWindowCenter, helpTopic),
      m_helpTopic(helpTopic), m_pinionFile(std::move(pinionFile)), m_wheelFile(std::move(wheelFile))
{}

void AccuracyGradeDialog::setGradeWidgets(QAbstractButton *putToScreen, QAbstractButton *help, QList<Preset> presets)
{
    app::InputDialog::setBaseWidgets(
        putToScreen, [this] { BtnPutToScreenClick(); }, help);
    m_presets = std::move(presets);
    for (const Preset &preset : std::as_const(m_presets))
        Q_ASSERT_X(preset.list->findText(preset.item) >= 0, "AccuracyGradeDialog", qPrintable(preset.item));
}

void AccuracyGradeDialog::selectPresets()
{
    // A list whose text can be typed shows its item's text again, also where its index was left.
    for (const Preset &preset : std::as_const(m_presets))
        preset.list->setCurrentIndex(preset.list->findText(preset.item));
}

void AccuracyGradeDialog::BtnPutToScreenClick()
{
    finish();
    PutTablesToScreen(frame(), m_pinionFile, m_wheelFile, m_helpTopic);
}

TableSetupDialog::TableSetupDialog(QMdiArea *frame, app::HelpTopic helpTopic)
    : app::InputDialog(frame, platform::Border::Single, platform::Position::MainWindowCenter, helpTopic)
{}

void TableSetupDialog::setSetupWidgets(QAbstractButton *Vvod, std::function<void()> onVvod, QAbstractButton *help,
                                       const QList<platform::RadioGroup *> &radioGroups)
{
    app::InputDialog::setBaseWidgets(Vvod, std::move(onVvod), help);
    // Two items in two columns: one row.
    for (platform::RadioGroup *group : radioGroups)
        if (auto *row = qobject_cast<QBoxLayout *>(group->layout()))
            row->setDirection(QBoxLayout::LeftToRight);
}

void TableSetupDialog::leadToAccuracyGrades(AccuracyGradeDialog *grades)
{
    grades->selectPresets();
    leadTo(grades);
}

} // namespace drawing_tables
