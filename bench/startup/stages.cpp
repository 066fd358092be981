// The program's start-up cut into finer steps, for finding where its time goes: the application
// object, each step of its look (style, font substitutions, window icon), each window of the start-up
// table, showing, painting. Run through `bench_startup --stages`.
//
// The look's steps are those of platform::setUpLook, taken one at a time here; keep them in step.
#include "FirstPaint.h"
#include "app/Menu_red.h"
#include "app/testing/StartupWindows.h"
#include "platform/Application.h"
#include "program/StartupTable.h"

#include <QFont>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    bench::mark("main");
    QApplication application(argc, argv);
    bench::mark("application");

    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bench::mark("look: style");
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Fixedsys"),
                               {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    bench::mark("look: fonts");
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/gear16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/gear32.png"), QSize(32, 32));
    application.setWindowIcon(icon);
    bench::mark("look: icon");

    // the main window first, then each row, as createStartupWindows goes
    app::testing::createStartupWindows({});
    bench::mark("Main_Menu");
    for (const app::StartupWindow &row : app::startupTable()) {
        row.create(*Main_Menu);
        bench::mark(row.instance);
    }
    bench::FirstPaintExit::install(Main_Menu);
    Main_Menu->showMaximized();
    bench::mark("shown");
    return application.exec();
}
