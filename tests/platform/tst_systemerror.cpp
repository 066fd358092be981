// The system's reasons in Russian: our own words for what a user meets with files, the C library's
// text with the number for the rest, and never an empty or an "Unknown error" text.
#include "platform/SystemError.h"

#include <QHash>
#include <QTest>

#include <cerrno>

class TestSystemError : public QObject
{
    Q_OBJECT
private slots:
    void ownWords_data()
    {
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ENOENT") << ENOENT << "нет такого файла или папки";
        QTest::newRow("EACCES") << EACCES << "нет прав доступа";
        QTest::newRow("EPERM") << EPERM << "действие не разрешено";
        QTest::newRow("EISDIR") << EISDIR << "это папка, а не файл";
        QTest::newRow("ENOTDIR") << ENOTDIR << "часть пути не является папкой";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "слишком длинное имя файла или пути";
        QTest::newRow("ENOSPC") << ENOSPC << "на диске нет места";
        QTest::newRow("EDQUOT") << EDQUOT << "превышена дисковая квота";
        QTest::newRow("EFBIG") << EFBIG << "файл превысил допустимый размер";
        QTest::newRow("EROFS") << EROFS << "диск доступен только для чтения";
        QTest::newRow("EIO") << EIO << "ошибка ввода-вывода";
        QTest::newRow("EEXIST") << EEXIST << "файл уже существует";
        QTest::newRow("EMFILE") << EMFILE << "программа открыла слишком много файлов";
        QTest::newRow("ENFILE") << ENFILE << "в системе открыто слишком много файлов";
        QTest::newRow("ETXTBSY") << ETXTBSY << "файл занят запущенной программой";
        QTest::newRow("EBUSY") << EBUSY << "файл или устройство заняты";
        QTest::newRow("EXDEV") << EXDEV << "файлы лежат на разных дисках";
        QTest::newRow("ELOOP") << ELOOP << "слишком много символических ссылок в пути";
        QTest::newRow("EINVAL") << EINVAL << "недопустимое имя файла или действие";
        QTest::newRow("no errno at all") << 0 << "система не назвала причину";
    }
    void ownWords()
    {
        QFETCH(int, errorNumber);
        QFETCH(QString, reason);
        QCOMPARE(platform::systemReason(errorNumber), reason);
    }

    // Values without words of our own: what the C library says (GNU's texts, in the "C" locale this
    // suite runs in), and the number, so that a user can quote it.
    void otherValuesGiveTheLibraryTextAndTheNumber_data()
    {
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ENOLCK") << ENOLCK << "No locks available (системная ошибка 37)";
        QTest::newRow("EPIPE") << EPIPE << "Broken pipe (системная ошибка 32)";
        QTest::newRow("ECONNREFUSED") << ECONNREFUSED << "Connection refused (системная ошибка 111)";
    }
    void otherValuesGiveTheLibraryTextAndTheNumber()
    {
        QFETCH(int, errorNumber);
        QFETCH(QString, reason);
        QCOMPARE(platform::systemReason(errorNumber), reason);
    }

    void numbersNoOneKnowsAreNamedByTheirNumber_data()
    {
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("reason");
        QTest::newRow("far beyond any errno") << 99999 << "системная ошибка 99999";
        QTest::newRow("negative") << -5 << "системная ошибка -5";
    }
    void numbersNoOneKnowsAreNamedByTheirNumber()
    {
        QFETCH(int, errorNumber);
        QFETCH(QString, reason);
        QCOMPARE(platform::systemReason(errorNumber), reason);
    }

    // Every value the system may give: a text, never the library's "Unknown error", and no two
    // values that read alike except where one word fits both.
    void everyValueReadsAsARussianOrLibraryText()
    {
        QHash<QString, int> seen;
        for (int errorNumber = 1; errorNumber < 200; ++errorNumber) {
            const QString reason = platform::systemReason(errorNumber);
            QVERIFY2(!reason.isEmpty(), qPrintable(QString::number(errorNumber)));
            QVERIFY2(!reason.contains(QLatin1String("Unknown error")), qPrintable(reason));
            if (seen.contains(reason)) {
                const int first = seen.value(reason);
                const bool sameMeaning = (first == ENXIO && errorNumber == ENODEV) ||
                                         (first == EAGAIN && errorNumber == EWOULDBLOCK) ||
                                         (first == EOPNOTSUPP && errorNumber == ENOTSUP);
                QVERIFY2(sameMeaning,
                         qPrintable(QStringLiteral("%1 and %2: %3").arg(first).arg(errorNumber).arg(reason)));
            }
            seen.insert(reason, errorNumber);
        }
    }
};

QTEST_APPLESS_MAIN(TestSystemError)
#include "tst_systemerror.moc"
