// Text files: how lines end on reading and writing, and what a failure says.
#include "Files.h"
#include "platform/Error.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using testsupport::bytesOf;
using testsupport::writeBytes;

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("bare LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("mixed ends") << QByteArray("a\r\nb\nc\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\na\r\n\r\n\nb\r\n") << QStringList{"", "a", "", "", "b"};
        QTest::newRow("lone CR stays in its line") << QByteArray("a\rb\r\nc\r") << QStringList{"a\rb", "c\r"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one line end only") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("code page 1251") << QByteArray("\xCC\xEE\xE4\xF3\xEB\xFC M= 6\r\n")
                                        << QStringList{QStringLiteral("Модуль M= 6")};
    }
    void readLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        QVERIFY(writeBytes(path, bytes));
        QCOMPARE(platform::readLines(path), lines);
    }

    void writeLinesEndsEveryLineWithCrLf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        QVERIFY(writeBytes(path, QByteArray(1000, 'x'))); // an older, longer file
        platform::writeLines(path, {QStringLiteral("Модуль M= 6"), QString(), QStringLiteral(" сек. ")});
        QCOMPARE(bytesOf(path), QByteArray("\xCC\xEE\xE4\xF3\xEB\xFC M= 6\r\n\r\n \xF1\xE5\xEA. \r\n"));
    }

    void characterOutsideCodePageLeavesFileAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.txt"));
        QVERIFY(writeBytes(path, "old content\r\n"));
        try {
            platform::writeLines(path, {QStringLiteral("ok"), QStringLiteral("α")});
            QFAIL("no error");
        } catch (const platform::Error &e) {
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
            QVERIFY(e.message().contains(QStringLiteral("U+03B1")));
        }
        QCOMPARE(bytesOf(path), QByteArray("old content\r\n"));
    }

    // Each case fails for root too, so that the suite proves the same thing wherever it runs; the
    // permission cases only where permissions hold.
    void failuresNameTheFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing file read") << "read" << QStringLiteral("Не удалось открыть файл для чтения");
        QTest::newRow("missing folder write") << "nofolder" << QStringLiteral("Не удалось открыть файл для записи");
        QTest::newRow("folder in the way write") << "folder" << QStringLiteral("Не удалось открыть файл для записи");
        QTest::newRow("full disk write") << "full" << QStringLiteral("Ошибка записи в файл");
        QTest::newRow("missing folder replace") << "replace" << QStringLiteral("Не удалось открыть файл для записи");
        QTest::newRow("read-only file write") << "readonly" << QStringLiteral("Не удалось открыть файл для записи");
        QTest::newRow("unwritable folder write") << "locked" << QStringLiteral("Не удалось открыть файл для записи");
    }
    void failuresNameTheFile()
    {
        QFETCH(QString, operation);
        QFETCH(QString, expected);
        const bool needsPermissions = operation == QLatin1String("readonly") || operation == QLatin1String("locked");
        if (needsPermissions && geteuid() == 0)
            QSKIP("permissions do not bind root");
        if (operation == QLatin1String("full") && !QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QTemporaryDir dir;
        QString path;
        try {
            if (operation == QLatin1String("read")) {
                path = dir.filePath(QStringLiteral("нет такого.txt"));
                platform::readLines(path);
            } else if (operation == QLatin1String("nofolder")) {
                path = dir.filePath(QStringLiteral("нет папки/report.txt"));
                platform::writeLines(path, {QStringLiteral("x")});
            } else if (operation == QLatin1String("folder")) {
                path = dir.filePath(QStringLiteral("NarGeomPoverka.txt"));
                QDir().mkdir(path);
                platform::writeLines(path, {QStringLiteral("x")});
            } else if (operation == QLatin1String("full")) {
                path = QStringLiteral("/dev/full");
                platform::writeLines(path, {QString(70000, QLatin1Char('x'))});
            } else if (operation == QLatin1String("replace")) {
                path = dir.filePath(QStringLiteral("нет папки/saved.rtf"));
                platform::replaceFile(path, "x");
            } else if (operation == QLatin1String("readonly")) {
                path = dir.filePath(QStringLiteral("только чтение.txt"));
                QVERIFY(writeBytes(path, "keep\r\n"));
                QFile::setPermissions(path, QFileDevice::ReadOwner);
                platform::writeLines(path, {QStringLiteral("new")});
            } else {
                const QString locked = dir.filePath(QStringLiteral("закрыто"));
                QDir().mkdir(locked);
                QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                path = locked + QStringLiteral("/report.txt");
                platform::writeLines(path, {QStringLiteral("x")});
            }
            QFAIL("no error");
        } catch (const platform::Error &e) {
            QVERIFY2(e.message().startsWith(expected), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path))),
                     qPrintable(e.message()));
            // the system's reason follows the file name
            QVERIFY2(e.message().section(QStringLiteral("»: "), 1).size() > 3, qPrintable(e.message()));
        }
        if (operation == QLatin1String("readonly"))
            QCOMPARE(bytesOf(path), QByteArray("keep\r\n"));
    }

    void replaceFileKeepsOldContentOnFailure()
    {
        if (geteuid() == 0)
            QSKIP("root may write anywhere");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.rtf"));
        QVERIFY(writeBytes(path, "old"));
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QVERIFY_THROWS_EXCEPTION(platform::Error, platform::replaceFile(path, "new"));
        QCOMPARE(bytesOf(path), QByteArray("old"));
    }
};

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
