// The help files the viewer's suites read: the program's own, compiled from data/help, and the
// small books compiled from book/.
#pragma once

#include <QFile>
#include <QString>
#include <QTest>

namespace books {

inline QString torkan()
{
    return QStringLiteral(TORKAN_HELP_FILE);
}
inline QString torkanSources()
{
    return QStringLiteral(TORKAN_HELP_SOURCES);
}
inline QString book()
{
    return QStringLiteral(TEST_BOOK);
}
inline QString bare()
{
    return QStringLiteral(TEST_BARE_BOOK);
}
inline QString hostile()
{
    return QStringLiteral(TEST_HOSTILE_BOOK);
}
// Keys.chm: pages with a keyword index (.hhk) and words in several forms, for the index and search.
inline QString keys()
{
    return QStringLiteral(TEST_KEYS_BOOK);
}
inline QString large()
{
    return QStringLiteral(TEST_LARGE_BOOK);
}
inline QString bookSources()
{
    return QStringLiteral(TEST_BOOK_SOURCES);
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace books

// Without the help compiler the build makes no help file and there is nothing to read; with it, a
// missing file is a fault of the build.
#if HELP_FILES_COMPILED
#define REQUIRE_BUILT(path) QVERIFY2(QFile::exists(path), qPrintable(path))
#else
#define REQUIRE_BUILT(path)                                                                                            \
    if (!QFile::exists(path))                                                                                          \
    QSKIP("chmcmd (fp-utils) is not installed: no help file was compiled")
#endif
