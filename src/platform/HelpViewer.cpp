#include "HelpViewer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace platform {
namespace {

struct HelpLocation
{
    QString file;
    QString page; // empty: the file's own start page
};

HelpLocation parse(const QString &argument)
{
    static const QString prefix = QStringLiteral("mk:@MSITStore:");
    static const QString pageMark = QStringLiteral("::/");
    if (!argument.startsWith(prefix))
        return {argument, {}};
    const QString rest = argument.mid(prefix.size());
    // The page is ours and never holds "::/"; the folder the user put the program in may.
    const qsizetype mark = rest.lastIndexOf(pageMark);
    if (mark < 0)
        return {rest, {}};
    return {rest.left(mark), rest.mid(mark + pageMark.size())};
}

} // namespace

void startHelpViewer(const QString &argument)
{
    const QString hh = QStandardPaths::findExecutable(QStringLiteral("hh.exe"));
    if (!hh.isEmpty()) {
        QProcess::startDetached(hh, {argument});
        return;
    }

    const HelpLocation location = parse(argument);
    const QString kchmviewer = QStandardPaths::findExecutable(QStringLiteral("kchmviewer"));
    if (!kchmviewer.isEmpty()) {
        QStringList args;
        if (!location.page.isEmpty())
            args << QStringLiteral("-showPage") << location.page;
        args << location.file;
        QProcess::startDetached(kchmviewer, args);
        return;
    }
    const QString xchm = QStandardPaths::findExecutable(QStringLiteral("xchm"));
    if (!xchm.isEmpty()) {
        const QString target = location.page.isEmpty()
                                   ? location.file
                                   : QStringLiteral("file:%1#xchm:/%2").arg(location.file, location.page);
        QProcess::startDetached(xchm, {target});
    }
}

} // namespace platform
