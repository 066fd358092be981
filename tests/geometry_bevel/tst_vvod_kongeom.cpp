// The bevel gear input dialog, shown straight from the menu: how it looks, its fields, tab order and
// first focus; its radio group keeps the user's choice for the run and changes nothing: the report
// is the same whichever item is chosen. The close box calculates nothing.
#include "Cp1251Chart.h"
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "geometry_bevel/Startup.h"
#include "geometry_bevel/VvodKonGeomProverkaForm.h"
#include "platform/RadioGroup.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace testsupport;

namespace {

// Opens the dialog from the menu and runs `inDialog` on it; `inDialog` must close it.
void inInputDialog(std::function<void(QDialog *)> inDialog)
{
    runMenuPath(QStringLiteral("Geom_Kon"), {}, std::move(inDialog));
}

platform::RadioGroup *clearance()
{
    return formVvodKonGeomProverka->findChild<platform::RadioGroup *>("rgTipZazora");
}

// Where the focus is, named by the control: a radio button by its radio group.
QString focusedControl()
{
    QWidget *w = QApplication::focusWidget();
    if (w && qobject_cast<QRadioButton *>(w) && w->parentWidget())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

} // namespace

class TestVvodKonGeom : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;

private slots:
    void initTestCase() { startWindows(geometry_bevel::startupWindows()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup()
    {
        clearance()->setItemIndex(1);
        closeAllResultWindows();
        m_dir.reset();
    }

    void frame()
    {
        QRect outer;
        QString focused;
        inInputDialog([&](QDialog *input) {
            QCOMPARE(input, formVvodKonGeomProverka);
            outer = input->frameGeometry();
            focused = focusedControl();
            input->close();
        });
        QCOMPARE(formVvodKonGeomProverka->windowTitle(), "Конические передачи");
        QCOMPARE(formVvodKonGeomProverka->size(), QSize(290, 484));
        QCOMPARE(formVvodKonGeomProverka->minimumSize(), formVvodKonGeomProverka->maximumSize());
        const Qt::WindowFlags flags = formVvodKonGeomProverka->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY((outer.center() - Main_Menu->frameGeometry().center()).manhattanLength() <= 1);
        QCOMPARE(focused, "Bz1");
        QCOMPARE(formVvodKonGeomProverka->font().pixelSize(), 11);
        auto *vvod = formVvodKonGeomProverka->findChild<QPushButton *>("Vvod");
        auto *help = formVvodKonGeomProverka->findChild<QPushButton *>("btnHelp");
        QCOMPARE(vvod->text(), "Рассчитать");
        QVERIFY(vvod->font().bold() && vvod->font().pixelSize() == 13);
        QCOMPARE(help->text(), "Помощь");
        QCOMPARE(help->size(), QSize(79, 25));
        QVERIFY(vvod->x() < help->x());
    }

    // Every edit with its label and text; the group boxes with their blanks.
    void fields_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::newRow("module") << "BModul"
                                << "5"
                                << "Внешний модуль                                   m="
                                << "";
        QTest::newRow("pinion's teeth") << "Bz1"
                                        << "15"
                                        << "Число зубьев шестерни                       z1="
                                        << "";
        QTest::newRow("wheel's teeth") << "Bz2"
                                       << "30"
                                       << "Число зубьев колеса                           z2="
                                       << "";
        QTest::newRow("face width") << "bbw"
                                    << "25"
                                    << "Ширина зацепления                            bw="
                                    << "";
        const QString shaft = "                           Межосевой угол                            ";
        QTest::newRow("shaft angle, degrees") << "BEgrad"
                                              << "90"
                                              << "Градусы" << shaft;
        QTest::newRow("shaft angle, minutes") << "BEmin"
                                              << "0"
                                              << "Минуты" << shaft;
        QTest::newRow("shaft angle, seconds") << "BEsec"
                                              << "0"
                                              << "Секунды" << shaft;
        const QString rack = "          Внешний торцовый исходный контур          ";
        QTest::newRow("profile angle") << "BAlfa"
                                       << "20"
                                       << "Угол главного профиля                           Alfa=" << rack;
        QTest::newRow("addendum") << "Bha"
                                  << "1"
                                  << "Коэффициент высоты головки зуба        ha=" << rack;
        QTest::newRow("clearance") << "Bc"
                                   << "0.2"
                                   << "Коэффициент радиального зазора          c*=" << rack;
        const QString apex = "Расстояние от вершины конуса до базового торца";
        QTest::newRow("pinion's apex distance") << "Bb1"
                                                << "300"
                                                << "Шестерни" << apex;
        QTest::newRow("wheel's apex distance") << "Bb2"
                                               << "300"
                                               << "Колеса" << apex;
        const QString spiral = "           Внешний угол наклона зубьев (Beta)               ";
        QTest::newRow("spiral angle, degrees") << "Bgrad"
                                               << "0"
                                               << "Градусы" << spiral;
        QTest::newRow("spiral angle, minutes") << "Bmin"
                                               << "0"
                                               << "Минуты" << spiral;
        QTest::newRow("spiral angle, seconds") << "Bsec"
                                               << "0"
                                               << "Секунды" << spiral;
    }
    void fields()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, box);
        auto *e = formVvodKonGeomProverka->findChild<QLineEdit *>(edit);
        QVERIFY(e);
        QCOMPARE(e->text(), text);
        QVERIFY(e->isReadOnly());
        QLabel *named = nullptr;
        for (QLabel *l : formVvodKonGeomProverka->findChildren<QLabel *>())
            if (l->buddy() == e)
                named = l;
        QVERIFY(named);
        QCOMPARE(named->text(), label);
        auto *group = qobject_cast<QGroupBox *>(e->parentWidget());
        QCOMPARE(group ? group->title() : QString(), box);
    }

    void fifteenReadOnlyEdits()
    {
        const auto edits = formVvodKonGeomProverka->findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 15);
        for (QLineEdit *e : edits)
            QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
    }

    void tabOrder()
    {
        const QStringList order{"Bz1",  "BModul",      "Bz2",     "bbw",  "BEgrad", "BEmin", "BEsec",
                                "Bc",   "Bha",         "BAlfa",   "Bb1",  "Bb2",    "Bgrad", "Bmin",
                                "Bsec", "rgTipZazora", "btnHelp", "Vvod", "Bz1"};
        QStringList walked;
        inInputDialog([&](QDialog *input) {
            if (!focusIn(input)) {
                input->close();
                QFAIL("the input dialog gave the focus to none of its controls");
            }
            for (int i = 0; i < order.size(); ++i) {
                walked << focusedControl();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            input->close();
        });
        QCOMPARE(walked, order);
    }

    // The user's choice survives closing and opening the dialog again, for the whole run.
    void clearanceChoiceIsKept()
    {
        QCOMPARE(clearance()->title(), "     Форма радиального зазора (по длине зуба)        ");
        QCOMPARE(clearance()->items(), (QStringList{"Пропорционально понижающийся", "Постоянный"}));
        QCOMPARE(clearance()->itemIndex(), 1);
        inInputDialog([](QDialog *input) {
            clearance()->findChildren<QRadioButton *>().at(0)->click();
            input->close();
        });
        int seen = -1;
        inInputDialog([&seen](QDialog *input) {
            seen = clearance()->itemIndex();
            input->close();
        });
        QCOMPARE(seen, 0);
    }

    // The report names the constant clearance whichever item is chosen: nothing reads the choice.
    void reportIsTheSameWhicheverItem_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("Пропорционально понижающийся") << 0;
        QTest::newRow("Постоянный") << 1;
    }
    void reportIsTheSameWhicheverItem()
    {
        QFETCH(int, item);
        inInputDialog([item](QDialog *input) {
            clearance()->findChildren<QRadioButton *>().at(item)->click();
            clickIn(input, QStringLiteral("Vvod"));
        });
        QCOMPARE(clearance()->itemIndex(), item);
        const auto windows = Main_Menu->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->findChild<QLineEdit *>("BTip_rad_zazora")->text(), "постоянный по всей длине зуба");
        const QByteArray report = bytesOf(m_dir->file(QStringLiteral("KonGeomPoverka.txt")));
        // the fixture typed by hand from the report's table of lines (how, see tests/program/tst_report_windows.cpp)
        QCOMPARE(report, bytesOf(sourceDir() + QStringLiteral("/tests/program/fixtures/KonGeomPoverka.txt")));
        QCOMPARE(testsupport::fromCp1251(report).split(QStringLiteral("\r\n")).value(14),
                 "Радиальный зазор : постоянный по всей длине зуба");
    }

    void closeBoxCalculatesNothing()
    {
        inInputDialog([](QDialog *input) { input->close(); });
        QVERIFY(!formVvodKonGeomProverka->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }
};

TORKAN_TEST_MAIN(TestVvodKonGeom)
#include "tst_vvod_kongeom.moc"
