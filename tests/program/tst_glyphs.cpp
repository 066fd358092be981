// The button glyphs of the start-up windows: every button that names a glyph file draws it, from the one
// icon decoded for that file, on screens of any density; a picture that is not a glyph (the
// window icon) is Qt's own as before.
#include "Fixture.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

// The buttons of the given name in every start-up window, each with an icon.
QList<QAbstractButton *> buttonsNamed(const char *name)
{
    QList<QAbstractButton *> found;
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QAbstractButton *button : top->findChildren<QAbstractButton *>(QLatin1String(name)))
            found << button;
    return found;
}

} // namespace

class TestGlyphs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::startWindowsInTemporaryFolders(app::startupTable()); }

    void oneDecodedIconForEachGlyph_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("atLeast");
        // "Помощь" of the input and table dialogs (help.png), "Рассчитать" of the input dialogs.
        QTest::newRow("btnHelp") << QByteArray("btnHelp") << 8;
        QTest::newRow("Vvod") << QByteArray("Vvod") << 4;
    }

    void oneDecodedIconForEachGlyph()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, atLeast);
        const QList<QAbstractButton *> buttons = buttonsNamed(button.constData());
        QVERIFY2(buttons.size() >= atLeast, qPrintable(QString::number(buttons.size())));
        QHash<qint64, int> byPicture;
        for (QAbstractButton *b : buttons) {
            QVERIFY2(!b->icon().isNull(), qPrintable(b->window()->objectName()));
            const QPixmap pixmap = b->icon().pixmap(QSize(16, 16), 1.0);
            QCOMPARE(pixmap.size(), QSize(16, 16));
            QVERIFY(!pixmap.toImage().allGray() || pixmap.toImage().hasAlphaChannel());
            ++byPicture[pixmap.cacheKey()];
        }
        // The "Рассчитать" buttons show one of two glyphs (calc.png, calculator.png); each of those
        // pictures is one pixmap however many buttons show it.
        QVERIFY2(byPicture.size() <= 2, qPrintable(QString::number(byPicture.size())));
        if (button == "btnHelp")
            QCOMPARE(byPicture.size(), 1);
    }

    // As a button of a window on a denser screen asks for it.
    void atTwiceTheDensityShared()
    {
        const QList<QAbstractButton *> buttons = buttonsNamed("btnHelp");
        QVERIFY(buttons.size() >= 2);
        const QPixmap dense = buttons.first()->icon().pixmap(QSize(16, 16), 2.0);
        QCOMPARE(dense.deviceIndependentSize().toSize(), QSize(16, 16));
        QCOMPARE(dense.toImage(), buttons.last()->icon().pixmap(QSize(16, 16), 2.0).toImage());
    }

    void differentGlyphsStayApart()
    {
        const QPixmap help = buttonsNamed("btnHelp").first()->icon().pixmap(QSize(16, 16), 1.0);
        const QPixmap calculate = buttonsNamed("Vvod").first()->icon().pixmap(QSize(16, 16), 1.0);
        QVERIFY(help.cacheKey() != calculate.cacheKey());
        QVERIFY(help.toImage() != calculate.toImage());
    }

    void windowIconIsQtsOwn()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    }
};

TORKAN_TEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
