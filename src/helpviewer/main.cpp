// torkan-help: the program's own viewer of its compiled help file, started with the location the
// program hands any viewer ("mk:@MSITStore:<file>::/<page>" or a bare file name).
#include "HelpBook.h"
#include "HelpWindow.h"
#include "Limits.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    helpviewer::limitAddressSpace();
    // Nothing of the viewer's in /tmp: it is often killed (the program's own tests do), and a
    // killed process removes no folder.
    platform::Application application(argc, argv, platform::Application::QtSettings::Nowhere);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        platform::showErrorBox(QStringLiteral("Не указан файл справки.\nЗапуск: torkan-help <файл справки> или "
                                              "torkan-help \"mk:@MSITStore:<файл справки>::/<страница>\""));
        return 2;
    }
    std::unique_ptr<helpviewer::HelpBook> book;
    try {
        // Our own help file opens in a few milliseconds.
        book = helpviewer::openBook(arguments.at(1), std::chrono::milliseconds(1500));
    } catch (const platform::Error &error) {
        // Said on the standard error too, for whoever started the viewer from a terminal.
        std::fprintf(stderr, "torkan-help: %s\n", error.what());
        std::fflush(stderr);
        platform::Application::showCurrentError();
        std::_Exit(1);
    } catch (...) {
        platform::Application::showCurrentError();
        // A thread still reading a damaged file may be left behind; nothing is to be torn down under it.
        std::_Exit(1);
    }
    // From here on the interface thread works on the file's pages and contents: a page that gets
    // past the page bounds and still keeps it busy ends the viewer rather than freeze it.
    helpviewer::watchInterfaceThread(std::chrono::seconds(2), book->filePath());
    helpviewer::HelpWindow window(*book);
    window.show();
    return application.exec();
}
