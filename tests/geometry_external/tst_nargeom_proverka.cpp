// The external gear check calculation: the choice and input dialogs and the result window as the
// user sees them. What its report shares with every other report is in tests/program.
#include "Fixture.h"
#include "Flow.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "geometry_external/Startup.h"
#include "geometry_external/ViborNarGeom.h"
#include "geometry_external/VivodNarGeomProverka.h"
#include "geometry_external/VvodNarGeomProverka.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace testsupport;

namespace {

TformVivodNarGeomProverka *runCheckCalculation()
{
    return qobject_cast<TformVivodNarGeomProverka *>(
        runToNewWindow(QStringLiteral("Geom_Nar"), {QStringLiteral("ButtonNarGeomProverka"), QStringLiteral("Vvod")}));
}

// Menu entry → choice dialog → `choice`, then `inInput` on the input dialog it leads to.
void runExternalGeometry(const char *choice, std::function<void(QDialog *)> inInput = {})
{
    runMenuPath(QStringLiteral("Geom_Nar"), {QString::fromLatin1(choice)}, std::move(inInput));
}

QString edit(QWidget *w, const char *name)
{
    auto *e = w->findChild<QLineEdit *>(QString::fromLatin1(name));
    return e ? e->text() : QStringLiteral("<нет %1>").arg(QString::fromLatin1(name));
}

} // namespace

class TestNarGeomProverka : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;

private slots:
    void initTestCase() { startWindows(geometry_external::startupWindows()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup()
    {
        closeAllResultWindows();
        m_dir.reset();
    }

    void choiceDialog()
    {
        QString title;
        QStringList buttons;
        QWidget *focused = nullptr;
        runExternalGeometry("ButtonVixod");
        answerModal<TformViborNarGeom>([&](TformViborNarGeom *d) {
            title = d->windowTitle();
            focused = focusIn(d);
            for (const char *b : {"ButtonNarGeomProekt", "ButtonNarGeomProverka", "ButtonVixod"})
                buttons << d->findChild<QPushButton *>(QString::fromLatin1(b))->text();
            d->close(); // the title bar's close button acts as "Выход"
        });
        Main_Menu->entry("Geom_Nar")->trigger();
        QCOMPARE(title, "  РАСЧЕТ ГЕОМЕТРИИ ВНЕШНЕГО ЗУБЧАТОГО ЗАЦЕПЛЕНИЯ");
        QCOMPARE(buttons, (QStringList{"Проектный", "Проверочный", "Выход"}));
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), "ButtonNarGeomProekt");
        QCOMPARE(formViborNarGeom->size(), QSize(488, 111));
        QVERIFY(!formViborNarGeom->isVisible());
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
    }

    void inputDialog()
    {
        QString title;
        QStringList order;
        bool typingChanged = true;
        QString focused;
        runExternalGeometry("ButtonNarGeomProverka", [&](QDialog *input) {
            title = input->windowTitle();
            QWidget *w = focusIn(input);
            if (!w) {
                input->close();
                QFAIL("the input dialog gave the focus to none of its controls");
            }
            focused = w->objectName();
            for (int steps = 0; steps < 100 && order.size() < 13; ++steps, w = w->nextInFocusChain())
                if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty())
                    order << w->objectName();
            auto *modul = input->findChild<QLineEdit *>("BModul");
            QTest::keyClicks(modul, "99");
            QTest::keyClick(modul, Qt::Key_Backspace);
            typingChanged = modul->text() != QLatin1String("6.000");
            input->close(); // title bar: no calculation
        });
        QCOMPARE(title, "Цилиндр. передача внешнего зацепления");
        QCOMPARE(focused, "BModul");
        QCOMPARE(order, (QStringList{"BModul", "Bz1", "Bz2", "Bx1", "Bx2", "BAlfa", "Bha", "Bc", "Bgrad", "Bmin",
                                     "Bsec", "btnHelp", "Vvod"}));
        QVERIFY(!typingChanged);
        QCOMPARE(formVvodNarGeomProverka->size(), QSize(285, 380));
        QVERIFY(!formViborNarGeom->isVisible());
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
        QVERIFY(!QFile::exists(m_dir->file("NarGeomPoverka.txt")));
    }

    void resultWindow()
    {
        TformVivodNarGeomProverka *w = runCheckCalculation();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), "Результаты расчета геометрии цилиндрической передачи внешнего зацепления");
        // 36 pixels wider than the 635 first laid out, so that the thickness column shows its longest
        // text, "7,9167951013713", whole
        QCOMPARE(w->widget()->size(), QSize(671, 459));
        QCOMPARE(w->findChild<QLineEdit *>("Bsy1_2")->width(), 88);
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const QSize client = Main_Menu->mdiArea()->viewport()->size();
        QCOMPARE(w->pos(),
                 QPoint(qMax(0, (client.width() - w->width()) / 2), qMax(0, (client.height() - w->height()) / 2)));
        QVERIFY(!w->findChild<QWidget *>("RichEdit1")->isVisible());
        // the texts it shows, decimal commas and points as they are
        QCOMPARE(edit(w, "BModul"), "6");
        QCOMPARE(edit(w, "Bc"), "0.25");
        QCOMPARE(edit(w, "BAw"), "210,000");
        QCOMPARE(edit(w, "Bdb2"), "225,5262");
        QCOMPARE(edit(w, "Bsy1_2"), "7,9167951013713");
        QCOMPARE(edit(w, "Bhay2_5"), "9,781860");
        QCOMPARE(edit(w, "Bhay1_7"), "13,68656");
        auto *modul = w->findChild<QLineEdit *>("BModul");
        QVERIFY(modul->isReadOnly());
        QCOMPARE(modul->font().family(), "Arial");
        QCOMPARE(modul->font().pixelSize(), 11);
        QCOMPARE(w->findChild<QLineEdit *>("BAw")->font().pixelSize(), 10);
        QCOMPARE(w->findChild<QPushButton *>("BitBtn1")->text(), "Печатать");
        QCOMPARE(w->findChild<QPushButton *>("btnHelp")->text(), "Помощь");
        QCOMPARE(w->findChild<QWidget *>("Image1")->size(), QSize(213, 192));
        QCOMPARE(w->findChild<QWidget *>("Image2")->size(), QSize(213, 192));
        // every label before a field names that field to assistive technology
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->text().endsWith(QLatin1Char('=')))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
    }
};

TORKAN_TEST_MAIN(TestNarGeomProverka)
#include "tst_nargeom_proverka.moc"
