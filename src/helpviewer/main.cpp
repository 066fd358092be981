// torkan-help: the program's own viewer of its compiled help file, started with the location the
// program hands any viewer ("mk:@MSITStore:<file>::/<page>" or a bare file name).
#include "HelpBook.h"
#include "HelpWindow.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/MessageBox.h"

#include <memory>

int main(int argc, char *argv[])
{
    platform::Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        platform::showErrorBox(QStringLiteral("Не указан файл справки.\nЗапуск: torkan-help <файл справки> или "
                                              "torkan-help \"mk:@MSITStore:<файл справки>::/<страница>\""));
        return 2;
    }
    std::unique_ptr<helpviewer::HelpBook> book;
    try {
        book = std::make_unique<helpviewer::HelpBook>(arguments.at(1));
    } catch (...) {
        platform::Application::showCurrentError();
        return 1;
    }
    helpviewer::HelpWindow window(*book);
    window.show();
    return application.exec();
}
