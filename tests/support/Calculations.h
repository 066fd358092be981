// The program's calculations as a user reaches them, one row each. Every suite that opens result
// windows and the result sequence benchmark take their rows from here, and tst_report_windows checks
// that every menu entry of the real main window that leads to a calculation is some row's way, so a
// new calculation is one row here (and its report's fixture) and is then checked everywhere.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

struct Calculation
{
    // The rows' tag in every suite that reads the table, and the benchmark's row name.
    const char *name;
    // The main menu's entry (its object name).
    QString menuEntry;
    // The buttons on the way, in each dialog that opens in turn: the choice dialog's, where the entry
    // opens one; the last one, in the input dialog, calculates.
    QStringList clicks;
    // The design calculation's item of "ЧТО ВЫ ХОТИТЕ ОПРЕДЕЛИТЬ ?" (its rgChoose), chosen before the
    // last click; -1 where the input dialog has no such choice.
    int item;
    // The object name of the input dialog whose button calculates.
    QString inputDialog;
    // The class of the child window the calculation opens.
    QString resultWindow;
    // The report written beside the program (and the name of its fixture); empty where none is.
    QString reportFile = {};
    // The help page of the result window, and the input dialog's where it is another.
    QString helpPage = {};
    QString inputHelpPage = {};

    bool hasReport() const { return !reportFile.isEmpty(); }
    QString inputDialogHelpPage() const { return inputHelpPage.isEmpty() ? helpPage : inputHelpPage; }
};

// Every calculation, in the menu's order.
const QList<Calculation> &calculations();
// Those that write a report, in the same order.
const QList<Calculation> &reportCalculations();
// The row of that name; a name the table lacks stops the test program.
const Calculation &calculation(const QString &name);

} // namespace testsupport
