// Code page 1251: total, two-way, and strict about what it cannot hold.
#include "platform/Cp1251.h"
#include "platform/Error.h"

#include "Cp1251Chart.h"

#include <QSet>
#include <QTest>

class TestCp1251 : public QObject
{
    Q_OBJECT
private slots:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const QString text = platform::cp1251::decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(platform::cp1251::encode(text), all);
        // every byte has a character of its own
        QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
    }

    // Every byte from 0x80 against the code page's published chart, both ways.
    void chart_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("character");
        for (const testsupport::Cp1251Letter &letter : testsupport::cp1251Chart)
            QTest::addRow("0x%02X U+%04X", letter.byte, unsigned(letter.character))
                << int(letter.byte) << QString(QChar(letter.character));
    }
    void chart()
    {
        QFETCH(int, byte);
        QFETCH(QString, character);
        QCOMPARE(platform::cp1251::decode(QByteArray(1, char(byte))), character);
        QCOMPARE(platform::cp1251::encode(character), QByteArray(1, char(byte)));
    }

    void knownCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("the capital alphabet")
            << QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")
            << QByteArray("\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                          "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF");
        QTest::newRow("the small alphabet")
            << QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя")
            << QByteArray("\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
                          "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF");
        QTest::newRow("russian word") << QStringLiteral("Модуль") << QByteArray("\xCC\xEE\xE4\xF3\xEB\xFC");
        QTest::newRow("yo in both cases") << QStringLiteral("Ёё") << QByteArray("\xA8\xB8");
        QTest::newRow("broken bar of the table rules") << QStringLiteral("¦") << QByteArray("\xA6");
        QTest::newRow("cyrillic Kha and latin X") << QStringLiteral("Х/X") << QByteArray("\xD5/X");
        QTest::newRow("numero sign") << QStringLiteral("№ 1=da1") << QByteArray("\xB9 1=da1");
        QTest::newRow("decimal comma kept") << QStringLiteral("210,000") << QByteArray("210,000");
        QTest::newRow("byte 0x98") << QString(QChar(0x0098)) << QByteArray("\x98");
        QTest::newRow("euro and dash") << QStringLiteral("€–—") << QByteArray("\x88\x96\x97");
    }
    void knownCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::cp1251::encode(text), bytes);
        QCOMPARE(platform::cp1251::decode(bytes), text);
    }

    void characterOutsideIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("greek alpha") << QStringLiteral("Alfa α") << QStringLiteral("U+03B1");
        QTest::newRow("degree-minute prime") << QStringLiteral("11′") << QStringLiteral("U+2032");
        QTest::newRow("latin e acute") << QStringLiteral("é") << QStringLiteral("U+00E9");
        // The first and the last character of every run of the basic plane that the chart does not
        // hold: a table off by one at either end of a run writes a byte for a character it lacks.
        QSet<char16_t> held;
        for (const testsupport::Cp1251Letter &letter : testsupport::cp1251Chart)
            held.insert(letter.character);
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            if (held.contains(char16_t(c)))
                continue;
            char32_t last = c;
            while (last < 0xFFFF && !held.contains(char16_t(last + 1)))
                ++last;
            for (const char32_t end : {c, last}) {
                const QString code = QString::number(uint(end), 16).toUpper().rightJustified(4, QLatin1Char('0'));
                if (last == c)
                    QTest::addRow("U+%04X, alone", uint(end)) << QString(QChar(char16_t(end))) << "U+" + code;
                else
                    QTest::addRow("U+%04X, %s of U+%04X-U+%04X", uint(end), end == c ? "first" : "last", uint(c),
                                  uint(last))
                        << QString(QChar(char16_t(end))) << "U+" + code;
                if (last == c)
                    break;
            }
            c = last;
        }
    }
    void characterOutsideIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, named);
        try {
            platform::cp1251::encode(text);
            QFAIL("no error");
        } catch (const platform::Error &e) {
            QVERIFY2(e.message().contains(named), qPrintable(e.message()));
            QVERIFY(e.message().contains(QStringLiteral("Windows-1251")));
        }
    }
};

QTEST_APPLESS_MAIN(TestCp1251)
#include "tst_cp1251.moc"
