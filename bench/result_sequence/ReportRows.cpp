// The benchmark's rows are the report calculations of the tests' table of calculations
// (tests/support/Calculations.cpp): the way there names the input dialog and its button, and the
// result window's class names the uic form built bare. A new calculation is its row in that table and,
// here, its result form's uic header and one entry of the forms below. The uic headers are generated
// here from the subsystems' .ui files, found through the benchmark's search path over src/.
#include "ReportRows.h"

#include "Calculations.h"
#include "ui_VivodEvolvProchStandForm.h"
#include "ui_VivodKonGeomProverkaForm.h"
#include "ui_VivodNarGeomProverka.h"
#include "ui_VivodWnuGeomObchiiForm.h"
#include "ui_VivodWnuGeomStandartForm.h"

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

template <class Form> void setUp(QWidget *form)
{
    Form().setupUi(form);
}

// Each report window's uic form, by the window's class.
const QHash<QString, void (*)(QWidget *)> &bareForms()
{
    static const QHash<QString, void (*)(QWidget *)> forms = {
        {QStringLiteral("TformVivodNarGeomProverka"), setUp<Ui::TformVivodNarGeomProverka>},
        {QStringLiteral("TformVivodWnuGeomStandart"), setUp<Ui::TformVivodWnuGeomStandart>},
        {QStringLiteral("TformVivodWnuGeomObchii"), setUp<Ui::TformVivodWnuGeomObchii>},
        {QStringLiteral("TformVivodKonGeomProverka"), setUp<Ui::TformVivodKonGeomProverka>},
        {QStringLiteral("TformVivodProchStand"), setUp<Ui::TformVivodProchStand>},
    };
    return forms;
}

QDialog *topLevelDialog(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->objectName() == objectName)
            return dialog;
    return nullptr;
}

} // namespace

const std::vector<ReportRow> &reportRows()
{
    static const std::vector<ReportRow> rows = [] {
        // the buttons' names, kept for the rows' lifetime: a row holds the pointer
        static QList<QByteArray> buttons;
        for (const testsupport::Calculation &c : testsupport::reportCalculations())
            buttons.append(c.clicks.constLast().toLatin1());
        std::vector<ReportRow> all;
        qsizetype i = 0;
        for (const testsupport::Calculation &c : testsupport::reportCalculations()) {
            const auto setup = bareForms().value(c.resultWindow);
            if (!setup) {
                std::fprintf(stderr, "no bare form for %s (%s): add its uic form to ReportRows.cpp\n", c.name,
                             qPrintable(c.resultWindow));
                std::exit(1);
            }
            const QString dialog = c.inputDialog;
            all.push_back({c.name, [dialog] { return topLevelDialog(dialog); }, buttons.at(i++).constData(), setup});
        }
        return all;
    }();
    return rows;
}

} // namespace bench
