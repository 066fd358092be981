// What the platform says about a file before anything is read or created: the path as the user is
// shown it, whether a file is missing, and creating one only where nothing is.
#include "Child.h"
#include "Files.h"
#include "platform/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using testsupport::bytesOf;
using testsupport::entriesOf;
using testsupport::errorOf;
using testsupport::writeBytes;

class TestFileAccess : public QObject
{
    Q_OBJECT
private slots:
    void shownPathIsAbsoluteAndAsGiven_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown"); // "@" stands for the current folder
        QTest::newRow("bare name") << "Torkan.chm"
                                   << "@/Torkan.chm";
        QTest::newRow("relative with folders") << "a/b.txt"
                                               << "@/a/b.txt";
        QTest::newRow("absolute") << "/x/y.txt"
                                  << "/x/y.txt";
        QTest::newRow("absolute, not cleaned") << "/x/../y.txt"
                                               << "/x/../y.txt";
        QTest::newRow("empty") << ""
                               << "";
    }
    void shownPathIsAbsoluteAndAsGiven()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        const testsupport::KeepCurrentFolder keep;
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        shown.replace(QLatin1Char('@'), QDir::currentPath());
        QCOMPARE(platform::shownPath(path), shown);
    }

    void isMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("missing");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("dangling link") << "dangling link" << true;
        QTest::newRow("file") << "file" << false;
        QTest::newRow("empty file") << "empty file" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a file") << "link to a file" << false;
        QTest::newRow("in a missing folder") << "in a missing folder" << true;
    }
    void isMissing()
    {
        QFETCH(QString, kind);
        QFETCH(bool, missing);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("list.txt"));
        if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.txt")), path));
        else if (kind == QLatin1String("file"))
            QVERIFY(writeBytes(path, "a\r\n"));
        else if (kind == QLatin1String("empty file"))
            QVERIFY(writeBytes(path, ""));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (kind == QLatin1String("link to a file")) {
            QVERIFY(writeBytes(dir.filePath(QStringLiteral("real.txt")), "a\r\n"));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.txt")), path));
        } else if (kind == QLatin1String("in a missing folder"))
            path = dir.filePath(QStringLiteral("no/list.txt"));
        QCOMPARE(platform::isMissing(path), missing);
    }

    void createIfMissingCreatesAnEmptyFileOnlyWhereNothingIs()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        QVERIFY(platform::createIfMissing(path));
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
        QVERIFY(writeBytes(path, "45\r\n"));
        QVERIFY(!platform::createIfMissing(path));
        QCOMPARE(bytesOf(path), QByteArray("45\r\n"));
    }

    // A dangling link is not followed to create what it points to (a planted link would otherwise
    // make the program create a file anywhere); the message names the link and where it leads.
    void createIfMissingExplainsADanglingLink_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("absolute target") << "@/elsewhere/gone.txt";
        QTest::newRow("relative target") << "gone.txt";
    }
    void createIfMissingExplainsADanglingLink()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("elsewhere"))));
        target.replace(QLatin1Char('@'), dir.path());
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        QVERIFY(QFile::link(target, path));
        const QStringList before = entriesOf(dir.path());
        const QString shownTarget = QDir::isAbsolutePath(target) ? target : dir.filePath(target);
        QCOMPARE(errorOf([&] { platform::createIfMissing(path); }),
                 QStringLiteral("Не удалось создать файл «%1»: это символическая ссылка на несуществующий файл «%2»")
                     .arg(path, shownTarget));
        QCOMPARE(entriesOf(dir.path()), before);
        QVERIFY(entriesOf(dir.filePath(QStringLiteral("elsewhere"))).isEmpty());
    }

    void createIfMissingSaysWhyItCannot()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no/list.txt"));
        QCOMPARE(errorOf([&] { platform::createIfMissing(path); }),
                 QStringLiteral("Не удалось создать файл «%1»: нет такого файла или папки").arg(path));
    }

    // The file a caller keeps open is a plain one, of the size it had, and reads on as usual.
    void openForReadingGivesABlockingDescriptorOfARegularFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("help.chm"));
        QVERIFY(writeBytes(path, "ITSF...."));
        platform::ReadableFile file = platform::openForReading(path, 8);
        QCOMPARE(file.size(), 8);
        QVERIFY(file.fd() >= 0);
        QCOMPARE(::fcntl(file.fd(), F_GETFL) & O_NONBLOCK, 0);
        QVERIFY(::fcntl(file.fd(), F_GETFD) & FD_CLOEXEC);
        char bytes[8];
        QCOMPARE(::read(file.fd(), bytes, sizeof bytes), 8);
        QCOMPARE(QByteArray(bytes, 8), QByteArray("ITSF...."));
        QCOMPARE(errorOf([&] { platform::openForReading(path, 7, QStringLiteral("Не удалось открыть файл справки")); }),
                 QStringLiteral("Не удалось открыть файл справки «%1»: слишком большой файл (8 байт, предел 7 байт)")
                     .arg(path));
    }
};

QTEST_APPLESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
