// The code page of a help file's language, and which charset a page is read in.
#include "helpviewer/Encoding.h"

#include <QTest>

class TestEncoding : public QObject
{
    Q_OBJECT
private slots:
    void codePageOfLanguage_data()
    {
        QTest::addColumn<uint>("lcid");
        QTest::addColumn<int>("codePage");
        QTest::newRow("Russian") << 0x419u << 1251;
        QTest::newRow("Ukrainian") << 0x422u << 1251;
        QTest::newRow("Serbian, Cyrillic") << 0xc1au << 1252; // shares its primary language with Croatian
        QTest::newRow("Polish") << 0x415u << 1250;
        QTest::newRow("Greek") << 0x408u << 1253;
        QTest::newRow("Turkish") << 0x41fu << 1254;
        QTest::newRow("English") << 0x409u << 1252;
        QTest::newRow("German, Austria") << 0xc07u << 1252;
        QTest::newRow("none recorded") << 0u << 1252;
    }
    void codePageOfLanguage()
    {
        QFETCH(uint, lcid);
        QFETCH(int, codePage);
        QCOMPARE(helpviewer::codePageOf(lcid), codePage);
    }

    void page_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("fileCodePage");
        QTest::addColumn<QString>("expected");
        // "Торкан" in code page 1251 and in UTF-8
        const QByteArray cp1251 = "\xD2\xEE\xF0\xEA\xE0\xED";
        const QByteArray utf8 = "\xD0\xA2\xD0\xBE\xD1\x80\xD0\xBA\xD0\xB0\xD0\xBD";
        const QByteArray meta1251 = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">";
        QTest::newRow("declared windows-1251") << meta1251 + cp1251 << 1252 << QString::fromLatin1(meta1251) + "Торкан";
        QTest::newRow("declared in capitals")
            << QByteArray("<META CONTENT=\"text/html; CHARSET=Windows-1251\">") + cp1251 << 1252
            << "<META CONTENT=\"text/html; CHARSET=Windows-1251\">Торкан";
        QTest::newRow("declared as cp1251")
            << QByteArray("<meta charset=cp1251>") + cp1251 << 1252 << "<meta charset=cp1251>Торкан";
        QTest::newRow("declared utf-8 in a Russian file")
            << QByteArray("<meta charset=\"utf-8\">") + utf8 << 1251 << "<meta charset=\"utf-8\">Торкан";
        QTest::newRow("declared iso-8859-1")
            << QByteArray("<meta charset='iso-8859-1'>\xE9") << 1251 << "<meta charset='iso-8859-1'>é";
        QTest::newRow("nothing declared: the file's code page") << cp1251 << 1251 << "Торкан";
        QTest::newRow("an unknown charset: the file's code page")
            << QByteArray("<meta charset=\"x-no-such-charset\">") + cp1251 << 1251
            << "<meta charset=\"x-no-such-charset\">Торкан";
        QTest::newRow("a byte-order mark wins") << QByteArray("\xEF\xBB\xBF<meta charset=windows-1251>") + utf8 << 1251
                                                << "<meta charset=windows-1251>Торкан";
        QTest::newRow("every byte of code page 1251 has its character")
            << QByteArray("\x88\x98\xB9\xAB\xBB") << 1251 << "€\u0098№«»";
    }
    void page()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, fileCodePage);
        QFETCH(QString, expected);
        QCOMPARE(helpviewer::decodeHtml(bytes, fileCodePage), expected);
    }
};

QTEST_APPLESS_MAIN(TestEncoding)
#include "tst_encoding.moc"
