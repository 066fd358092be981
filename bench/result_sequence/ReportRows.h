// The report calculations the result sequence benchmark measures, one row each (the report rows of the
// tests' table of calculations): how to reach the calculation's "Рассчитать", and how to build its
// result form bare, from the form's uic class alone.
#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <vector>

namespace bench {

struct ReportRow
{
    const char *name;
    // The input dialog whose button runs the calculation, found by its object name. The dialog exists
    // once the program's start-up windows do, so it is looked up when the row is measured, not when
    // the table is made.
    std::function<QDialog *()> inputDialog;
    // The object name of that button.
    const char *calculateButton;
    // Sets up the result window's form, as its uic class does, in a plain widget: no report, no
    // result window frame, no pixel fonts.
    std::function<void(QWidget *form)> setupBareForm;
};

// Every report calculation, in the menu's order.
const std::vector<ReportRow> &reportRows();

} // namespace bench
