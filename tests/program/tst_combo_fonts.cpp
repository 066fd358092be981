// The combo boxes of the start-up windows that name a font of their own: the box shows it, its
// drop-down list (made only when first opened) shows it too, and a box whose list is not needed at
// start-up has not made it.
#include "Fixture.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

QComboBox *boxIn(const char *window, const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(window))
            return top->findChild<QComboBox *>(QLatin1String(name));
    return nullptr;
}

bool hasDropDownList(const QComboBox *box)
{
    for (const QObject *child : box->children())
        if (child->isWidgetType() && static_cast<const QWidget *>(child)->isWindow())
            return true;
    return false;
}

} // namespace

class TestComboFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::startWindowsInTemporaryFolders(app::startupTable()); }

    void listTakesTheBoxsFont_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QByteArray>("box");
        for (const char *window : {"TFormVvodEvolvProchObchii", "TformVvodProchStand"})
            for (const char *box : {"CBTverdShest", "CBTermShest", "CBTverdKolesa", "CBTermKolesa"})
                QTest::addRow("%s %s", window, box) << QByteArray(window) << QByteArray(box);
    }

    void listTakesTheBoxsFont()
    {
        QFETCH(QByteArray, window);
        QFETCH(QByteArray, box);
        QComboBox *combo = boxIn(window.constData(), box.constData());
        QVERIFY2(combo, box.constData());
        combo->window()->ensurePolished();
        QVERIFY(combo->font().bold());
        QCOMPARE(combo->font().pixelSize(), 11);
        QVERIFY(!hasDropDownList(combo));

        combo->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(combo->window()));
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->view()->font(), combo->font());
        QVERIFY(combo->view()->font().bold());
        QCOMPARE(combo->view()->font().pixelSize(), 11);
        combo->hidePopup();
        combo->window()->hide();
    }
};

TORKAN_TEST_MAIN(TestComboFonts)
#include "tst_combo_fonts.moc"
