// The RTF document of a report: what a word processor or converter needs to show every line as
// written, on A4 with the report's margins, whether or not it honours the declared code page.
#include "Files.h"
#include "RtfReader.h"
#include "platform/Rtf.h"

#include <QTemporaryDir>
#include <QTest>

using testsupport::RtfReader;

namespace {

QByteArray documentOf(const QStringList &lines)
{
    return platform::rtf::document(lines, {QStringLiteral("MS Sans Serif"), 11, false});
}

// Every kind of line a report or a drawing table holds, in one document.
QStringList trickyLines()
{
    return {"Межосевое расстояние           aw= 210,000",
            "Модуль M= 6",
            "{a}\\b\\ }{",
            "",
            "   ",
            " сек. ",
            "¦ Модуль ¦ m ¦ 6 ¦",
            "№ 8=df1  ±0,05  20°",
            "Ёё Ъъ Ўў Її Єє ‰ € «» — …",
            "α ≤ 20° ∑",
            "a\tb",
            QString(40, QLatin1Char('-'))};
}

} // namespace

class TestRtf : public QObject
{
    Q_OBJECT
private slots:
    void header()
    {
        const QByteArray rtf =
            platform::rtf::document({QStringLiteral("x")}, {QStringLiteral("MS Sans Serif"), 10, false});
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\uc1"));
        QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fswiss\\fcharset204 MS Sans Serif;}}"));
        QVERIFY(rtf.contains("\\f0\\fs15 ")); // 10 pixels = 7.5 points = 15 half-points
        QVERIFY(!rtf.contains("\\b"));
        QVERIFY(rtf.trimmed().endsWith('}'));
        QCOMPARE(rtf.count('{'), rtf.count('}'));
    }

    // A4 is 210 × 297 mm = 11906 × 16838 twips; 15 mm = 850 twips on every side.
    void declaresA4WithReportMargins()
    {
        const QByteArray rtf = documentOf({QStringLiteral("x")});
        QVERIFY(rtf.contains("\\paperw11906\\paperh16838\\margl850\\margr850\\margt850\\margb850"));
        QVERIFY(rtf.indexOf("\\margb850") < rtf.indexOf("\\pard"));
    }

    void boldFont()
    {
        const QByteArray rtf = platform::rtf::document({QStringLiteral("x")}, {QStringLiteral("Arial"), 11, true});
        QVERIFY(rtf.contains("\\fcharset204 Arial;}"));
        QVERIFY(rtf.contains("\\fs17\\b x\\par")); // 11 pixels = 8.25 points = 17 half-points, rounded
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
        QTest::newRow("fallback before a brace") << QStringList{QStringLiteral("Я{"), QStringLiteral("α}")};
        QTest::newRow("tab") << QStringList{QStringLiteral("a\tb")};
        QTest::newRow("everything at once") << trickyLines();
    }
    void linesRoundTrip()
    {
        QFETCH(QStringList, lines);
        const QByteArray rtf = documentOf(lines);
        QCOMPARE(testsupport::rtfParagraphs(rtf), lines);
        // LibreOffice turns bare runs of blanks into other space characters; none is left bare
        QVERIFY(!rtf.contains("  "));
        // nothing but ASCII: the text does not depend on the reader's idea of the code page
        for (const char byte : rtf)
            QVERIFY2(static_cast<unsigned char>(byte) < 0x80, rtf.constData());
    }

    // Each character outside ASCII as \uN, N its UTF-16 unit as a signed number, then the code page
    // 1251 byte (from the code page's table) or '?' where the code page has none, both as \'xx.
    void unicodeWithCodePageFallback_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("capital A") << "А" << QByteArray("\\u1040\\'c0");
        QTest::newRow("small ya") << "я" << QByteArray("\\u1103\\'ff");
        QTest::newRow("capital YO") << "Ё" << QByteArray("\\u1025\\'a8");
        QTest::newRow("broken bar") << "¦" << QByteArray("\\u166\\'a6");
        QTest::newRow("numero sign") << "№" << QByteArray("\\u8470\\'b9");
        QTest::newRow("degree") << "°" << QByteArray("\\u176\\'b0");
        QTest::newRow("euro") << "€" << QByteArray("\\u8364\\'88");
        QTest::newRow("greek alpha, not in the code page") << "α" << QByteArray("\\u945\\'3f");
        QTest::newRow("less or equal, not in the code page") << "≤" << QByteArray("\\u8804\\'3f");
        QTest::newRow("above 0x7fff: negative") << QString(QChar(0xFF01)) << QByteArray("\\u-255\\'3f");
        QTest::newRow("ascii stays as it is") << "aw= 210,000" << QByteArray("aw= 210,000\\par");
    }
    void unicodeWithCodePageFallback()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        const QByteArray rtf = documentOf({text});
        QVERIFY2(rtf.contains(written), rtf.constData());
        QVERIFY(!rtf.contains("\\uc0"));
    }

    // Readers of the outside world: pandoc ignores \ansicpg1251 and reads \'xx as Latin-1, so the
    // text must come from \uN; LibreOffice keeps every blank as well.
    void independentReaderFindsEveryLine_data() { testsupport::addRtfReaderRows(); }
    void independentReaderFindsEveryLine()
    {
        QFETCH(RtfReader, reader);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("отчёт.rtf"));
        QVERIFY(testsupport::writeBytes(path, documentOf(trickyLines())));
        const testsupport::RtfReading reading = testsupport::readRtfWith(reader, path);
        if (reading.readerMissing)
            QSKIP(qPrintable(reading.failure));
        QVERIFY2(reading.failure.isEmpty(), qPrintable(reading.failure));
        QCOMPARE(reading.paragraphs, testsupport::asReadBy(reader, trickyLines()));
    }

    // LibreOffice opens the document on A4 and puts the text 15 mm (42.5 points) in from the left
    // and top edges.
    void libreOfficeLaysOutA4WithMargins()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.rtf"));
        QVERIFY(testsupport::writeBytes(path, documentOf(trickyLines())));
        QString failure;
        bool missing = false;
        const QString pdf = testsupport::convertToPdfWithLibreOffice(path, &failure, &missing);
        if (missing)
            QSKIP(qPrintable(failure));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const testsupport::PdfPage page = testsupport::firstPageOf(pdf);
        QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
        QVERIFY2(qAbs(page.size.width() - 595.3) < 1 && qAbs(page.size.height() - 841.9) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(page.size.width()).arg(page.size.height())));
        QVERIFY2(qAbs(page.text.left() - 42.5) < 1, qPrintable(QString::number(page.text.left())));
        QVERIFY2(page.text.top() >= 42 && page.text.top() < 50, qPrintable(QString::number(page.text.top())));
        QVERIFY(page.text.right() < 595.3 - 42);
    }
};

QTEST_GUILESS_MAIN(TestRtf)
#include "tst_rtf.moc"
