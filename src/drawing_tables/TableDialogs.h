// What the cylindrical and the bevel pair's dialogs share. The set-up dialog's "Расчитать" leads on
// to the accuracy-grade dialog with every list set afresh to its preset; the accuracy-grade dialog's
// "Вывести таблицу на экран" closes it and opens the pair's two table files in a new drawing-table
// window. Nothing reads what the user selects in either dialog: the tables are always the files.
#pragma once

#include "app/InputDialog.h"

#include <QList>
#include <QString>

class QComboBox;

namespace platform {
class RadioGroup;
}

namespace drawing_tables {

// A list of an accuracy-grade dialog and the item that every arrival selects in it.
struct Preset
{
    QComboBox *list;
    QString item;
};

class AccuracyGradeDialog : public app::InputDialog
{
    Q_OBJECT
public:
    // Selects every list's preset item, replacing whatever was selected or typed there before.
    void selectPresets();

protected:
    AccuracyGradeDialog(QMdiArea *frame, app::HelpTopic helpTopic, QString pinionFile, QString wheelFile);

    // Call once the form is built. Named apart from the input dialog's setBaseWidgets, which it calls,
    // so that neither hides the other.
    void setGradeWidgets(QAbstractButton *putToScreen, QAbstractButton *help, QList<Preset> presets);

private:
    void BtnPutToScreenClick();

    app::HelpTopic m_helpTopic; // also the drawing-table window's
    QString m_pinionFile;
    QString m_wheelFile;
    QList<Preset> m_presets;
};

class TableSetupDialog : public app::InputDialog
{
    Q_OBJECT
protected:
    TableSetupDialog(QMdiArea *frame, app::HelpTopic helpTopic);

    // Call once the form is built, in place of the input dialog's setBaseWidgets. The radio groups
    // show their items side by side.
    void setSetupWidgets(QAbstractButton *Vvod, std::function<void()> onVvod, QAbstractButton *help,
                         const QList<platform::RadioGroup *> &radioGroups);

    // "Расчитать": this dialog goes, `grades` comes with its presets selected.
    void leadToAccuracyGrades(AccuracyGradeDialog *grades);
};

} // namespace drawing_tables
