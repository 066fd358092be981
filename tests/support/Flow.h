// Driving the program the way a user does: a menu entry, then a button in each modal dialog that
// opens in turn, each answered from inside its own modal loop.
#pragma once

#include <QStringList>
#include <functional>

class QDialog;
class QMdiSubWindow;
class QWidget;

namespace testsupport {

struct Calculation;

// Clicks the push button of that object name; a missing button stops the test program.
void clickIn(QWidget *window, const QString &button);

// Triggers the main menu's entry, then clicks `clicks` one after another, each in the next modal
// dialog that has such a button. `inLast`, when given, runs on the modal dialog that the last click
// opens (and must close it); otherwise the path ends with the last click.
void runMenuPath(const QString &entry, const QStringList &clicks, std::function<void(QDialog *)> inLast = {});

// runMenuPath, and the one child window it opened; nullptr when it opened none or several.
QMdiSubWindow *runToNewWindow(const QString &entry, const QStringList &clicks);

// The calculation's way from the menu, its item chosen where it has one: the one child window it
// opened, or nullptr.
QMdiSubWindow *runToNewWindow(const Calculation &calculation);

} // namespace testsupport
