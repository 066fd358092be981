// The RTF document of a report: what a word processor needs to show every line as written.
#include "RtfReader.h"
#include "platform/Rtf.h"

#include <QTest>

class TestRtf : public QObject
{
    Q_OBJECT
private slots:
    void header()
    {
        const QByteArray rtf =
            platform::rtf::document({QStringLiteral("x")}, {QStringLiteral("MS Sans Serif"), 10, false});
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
        QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fswiss\\fcharset204 MS Sans Serif;}}"));
        QVERIFY(rtf.contains("\\f0\\fs15 ")); // 10 pixels = 7.5 points = 15 half-points
        QVERIFY(rtf.trimmed().endsWith('}'));
        QCOMPARE(rtf.count('{'), rtf.count('}'));
    }

    void linesRoundTrip_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("cyrillic and decimal commas")
            << QStringList{QStringLiteral("Межосевое расстояние           aw= 210,000"), QStringLiteral("Модуль M= 6")};
        QTest::newRow("braces and backslashes") << QStringList{QStringLiteral("{a}\\b\\"), QStringLiteral("}{")};
        QTest::newRow("blank lines and runs of blanks")
            << QStringList{QString(), QStringLiteral("   "), QStringLiteral(" сек. ")};
        QTest::newRow("table rules") << QStringList{QStringLiteral("¦ Модуль ¦ m ¦ 6 ¦"), QStringLiteral("№ 8=df1")};
        QTest::newRow("outside the code page") << QStringList{QStringLiteral("α ≤ 20°")};
        QTest::newRow("tab") << QStringList{QStringLiteral("a\tb")};
    }
    void linesRoundTrip()
    {
        QFETCH(QStringList, lines);
        const QByteArray rtf = platform::rtf::document(lines, {QStringLiteral("MS Sans Serif"), 11, false});
        QCOMPARE(testsupport::rtfParagraphs(rtf), lines);
        // LibreOffice turns bare runs of blanks into other space characters; none is left bare
        QVERIFY(!rtf.contains("  "));
    }

    void cyrillicAsCodePageBytes()
    {
        const QByteArray rtf = platform::rtf::document({QStringLiteral("Ая")}, {QStringLiteral("Arial"), 11, true});
        QVERIFY(rtf.contains("\\'c0\\'ff\\par"));
        QVERIFY(rtf.contains("\\b "));
    }
};

QTEST_APPLESS_MAIN(TestRtf)
#include "tst_rtf.moc"
