#include "TextFile.h"

#include "Cp1251.h"
#include "Error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// "<what> «<file>»: <the system's reason>"
[[noreturn]] void fail(const QString &what, const QString &path, const QString &reason)
{
    throw Error(QStringLiteral("%1 «%2»: %3").arg(what, shown(path), reason));
}

} // namespace

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Не удалось открыть файл для чтения"), path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Ошибка чтения файла"), path, file.errorString());
    return bytes;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype lineEnd = end;
        if (lineEnd > start && text.at(lineEnd - 1) == QLatin1Char('\r'))
            --lineEnd;
        lines.append(text.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

QStringList readLines(const QString &path)
{
    return splitLines(cp1251::decode(readAll(path)));
}

void writeLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    try {
        for (const QString &line : lines) {
            bytes += cp1251::encode(line);
            bytes += "\r\n";
        }
    } catch (const Error &e) {
        fail(QStringLiteral("Не удалось записать файл"), path, e.message());
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Не удалось открыть файл для записи"), path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail(QStringLiteral("Ошибка записи в файл"), path, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Ошибка записи в файл"), path, file.errorString());
}

void replaceFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Не удалось открыть файл для записи"), path, file.errorString());
    if (file.write(content) != content.size())
        fail(QStringLiteral("Ошибка записи в файл"), path, file.errorString());
    if (!file.commit())
        fail(QStringLiteral("Ошибка записи в файл"), path, file.errorString());
}

} // namespace platform
