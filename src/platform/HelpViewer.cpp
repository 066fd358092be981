#include "HelpViewer.h"

#include "Error.h"
#include "FileAccess.h"
#include "ProgramDir.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace platform {
namespace {

// A program that is found but cannot be executed (a broken interpreter line, a file for another
// machine) must not stop the search: startDetached() says whether the exec itself succeeded.
bool startFirst(const QString &program, const QStringList &arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool startOnPath(const QString &name, const QStringList &arguments)
{
    return startFirst(QStandardPaths::findExecutable(name), arguments);
}

// What a viewer is given on its command line; written only here, where a location crosses to the
// viewer's process.
QString helpViewerArgument(const HelpLocation &location)
{
    if (location.page.isEmpty())
        return location.file;
    return QStringLiteral("mk:@MSITStore:") + location.file + QStringLiteral("::/") + location.page;
}

} // namespace

HelpLocation parseHelpLocation(const QString &location)
{
    static const QString prefixes[] = {QStringLiteral("mk:@MSITStore:"), QStringLiteral("ms-its:")};
    static const QString pageMark = QStringLiteral("::/");
    for (const QString &prefix : prefixes) {
        if (!location.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QString rest = location.mid(prefix.size());
        const qsizetype mark = rest.lastIndexOf(pageMark);
        if (mark < 0)
            return {rest, {}};
        return {rest.left(mark), rest.mid(mark + pageMark.size())};
    }
    return {location, {}};
}

QString ownHelpViewerName()
{
    return QStringLiteral("torkan-help");
}

void requireHelpFile(const QString &file)
{
    if (!QFileInfo(file).isFile())
        throw Error(QStringLiteral("Файл справки «%1» не найден").arg(shownPath(file)));
}

void startHelpViewer(const HelpLocation &location)
{
    const QString argument = helpViewerArgument(location);
    if (startOnPath(QStringLiteral("hh.exe"), {argument}))
        return;

    requireHelpFile(location.file);

    const QString own = programDir() + ownHelpViewerName();
    if (QFileInfo(own).isExecutable() && startFirst(own, {argument}))
        return;

    QStringList kchmviewer;
    if (!location.page.isEmpty())
        kchmviewer << QStringLiteral("-showPage") << location.page;
    kchmviewer << location.file;
    if (startOnPath(QStringLiteral("kchmviewer"), kchmviewer))
        return;

    const QString xchm =
        location.page.isEmpty() ? location.file : QStringLiteral("file:%1#xchm:/%2").arg(location.file, location.page);
    if (startOnPath(QStringLiteral("xchm"), {xchm}))
        return;

    throw Error(QStringLiteral("Не удалось открыть файл справки «%1»: не удалось запустить ни одну программу "
                               "просмотра справки (%2 в папке программы, kchmviewer, xchm)")
                    .arg(shownPath(location.file), ownHelpViewerName()));
}

} // namespace platform
