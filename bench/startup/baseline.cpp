// The reference for the program's start-up: a bare Qt main window of the same shape (a menu bar with
// five menus, an MDI frame as the central widget, shown maximised), nothing else.
#include "FirstPaint.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    bench::mark("main");
    QApplication application(argc, argv);
    bench::mark("application");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Главное окно"));
    window.setCentralWidget(new QMdiArea(&window));

    const int actionsPerMenu[] = {5, 4, 4, 3, 4}; // twenty in all
    QMenuBar *bar = window.menuBar();
    for (int m = 0; m < 5; ++m) {
        QMenu *menu = bar->addMenu(QStringLiteral("Меню %1").arg(m + 1));
        for (int a = 0; a < actionsPerMenu[m]; ++a) {
            QAction *action = menu->addAction(QStringLiteral("Пункт %1.%2").arg(m + 1).arg(a + 1));
            QObject::connect(action, &QAction::triggered, &window, [] {});
        }
    }

    bench::mark("windows created");
    bench::FirstPaintExit::install(&window);
    window.showMaximized();
    bench::mark("shown");
    return application.exec();
}
