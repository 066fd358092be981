// The dialogs of the internal gear geometry as the user meets them. The choice dialog: how it looks,
// its focus on "Выход" at every opening, and that each way out of it, and out of the input dialog it
// leads to, comes back to the main window, never to the choice dialog. The two input dialogs: title,
// size, border, where they open, labels and example texts, tab order and first focus; the standard
// dialog's edits take typing that nothing reads, the general dialog's take none; the close box
// calculates nothing.
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "geometry_internal/Startup.h"
#include "geometry_internal/ViborWnuGeomForm.h"
#include "geometry_internal/VvodWnuGeomObchiiForm.h"
#include "geometry_internal/VvodWnuGeomStandartForm.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace testsupport;

namespace {

// Opens the choice dialog from the menu and runs `inDialog` on it; `inDialog` must close it.
void inChoiceDialog(std::function<void(QDialog *)> inDialog)
{
    runMenuPath(QStringLiteral("Geom_Wnu"), {}, std::move(inDialog));
}

QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>");
}

// A label and the edit it stands before, with the edit's text.
struct Row
{
    const char *label;
    const char *labelText;
    const char *edit;
    const char *text;
};

const QList<Row> kStandardRows = {
    {"Label1", "Модуль                                                    m=", "BModul", "5.000"},
    {"Label2", "Число зубьев шестерни (наружные)   z1=", "Bzg", "20"},
    {"Label3", "Число зубьев колеса  (внутренние)   z2=", "Bzb", "100"},
    {"Label4", "Коэффициент коррекции шестерни   x1=", "Bxg", "0.000"},
    {"Label5", "Коэффициент коррекции колеса        x2=", "Bxb", "0.000"},
};

const QList<Row> kGeneralRows = {
    {"Label1", "Модуль                                                    m=", "BModul", "6.00"},
    {"Label2", "Число зубьев шестерни (наружные)   z1=", "Bzg", "20"},
    {"Label3", "Число зубьев колеса  (внутренние)   z2=", "Bzb", "100"},
    {"Label4", "Коэффициент коррекции шестерни   x1=", "Bxg", "0.000"},
    {"Label5", "Коэффициент коррекции колеса        x2=", "Bxb", "0.000"},
    {"Label6", "Угол главного профиля                     Alfa=", "BAlfa", "20.000"},
    {nullptr, "Коэффициент высоты головки зуба   ha=", "Bha", "1.000"},
    {"Label8", "Коэффициент радиального зазора     c*=", "Bc", "0.250"},
    {"Label9", "Угол наклона зубьев (Beta)", nullptr, nullptr},
    {"Lbl1", "Градусы                Минуты               Секунды", "Bgrad", "0"},
    {nullptr, nullptr, "Bmin", "0"},
    {nullptr, nullptr, "Bsec", "0"},
};

struct Dialog
{
    const char *button; // in the choice dialog
    QDialog *dialog;
    QString title;
    QSize size;
    bool toolWindow;
    bool onMainWindow; // centred on the main window, else on the screen
    bool editable;
    QList<Row> rows;
    QStringList tabOrder;
    QString report;
};

Dialog dialogOf(const QString &which)
{
    if (which == QLatin1String("standard"))
        return {"btnWnuGeomStand",
                formVvodWnuGeomStandart,
                "Внутреннее зацепление (с долбяком)",
                {285, 199},
                false,
                true,
                true,
                kStandardRows,
                {"BModul", "Bzg", "Bzb", "Bxg", "Bxb", "btnHelp", "Vvod"},
                "WnuGeomPoverkaStd.txt"};
    return {"btnWnuGeomObchii",
            formVvodWnuGeomObchii,
            "Цилиндр. передача внутреннего зацепления",
            {292, 371},
            true,
            false,
            false,
            kGeneralRows,
            {"Bzg", "Bzb", "Bxg", "Bxb", "BAlfa", "Bha", "Bc", "Bgrad", "Bmin", "Bsec", "BModul", "btnHelp", "Vvod"},
            "WnuGeomPoverkaObch.txt"};
}

// Menu entry → choice dialog → the input dialog, where `inDialog` runs and must close it.
void inInputDialog(const Dialog &d, std::function<void(QDialog *)> inDialog)
{
    runMenuPath(QStringLiteral("Geom_Wnu"), {QString::fromLatin1(d.button)}, std::move(inDialog));
}

QLineEdit *edit(QWidget *w, const char *name)
{
    return w->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Back in the main window with nothing calculated: no dialog open, no result window, no file written.
void verifyNothingCalculated(const ProgramDirFixture &dir)
{
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void addDialogRows()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("standard, with a shaper cutter") << "standard";
    QTest::newRow("general") << "general";
}

} // namespace

class TestWnuGeomDialogs : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;

private slots:
    void initTestCase() { startWindows(geometry_internal::startupWindows()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup()
    {
        closeAllResultWindows();
        m_dir.reset();
    }

    void choiceDialogLooksAsGiven()
    {
        QRect outer;
        QRect screen;
        inChoiceDialog([&](QDialog *d) {
            outer = d->frameGeometry();
            screen = d->screen()->geometry();
            d->close();
        });
        QCOMPARE(formViborWnuGeom->windowTitle(), "          РАСЧЕТ ГЕОМЕТРИИ ВНУТРЕННЕГО ЗУБЧАТОГО ЗАЦЕПЛЕНИЯ");
        QCOMPARE(formViborWnuGeom->size(), QSize(488, 111));
        QCOMPARE(formViborWnuGeom->minimumSize(), formViborWnuGeom->maximumSize());
        const Qt::WindowFlags flags = formViborWnuGeom->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(outer.center(), screen.center());
        QCOMPARE(formViborWnuGeom->font().pixelSize(), 8);
        QVERIFY(!formViborWnuGeom->findChild<QPushButton *>("btnHelp"));
    }

    void choiceDialogTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("standard heading") << "Label4"
                                          << "СТАНДАРТНЫЙ - " << 9 << true;
        QTest::newRow("standard, first line, two blanks and a blank at the end")
            << "Label1"
            << "Alfa=20 град., ha*=1, c*=0.25, beta=0. Выбирается  и учитывается " << 8 << false;
        QTest::newRow("standard, second line") << "Label3"
                                               << "зуборезный долбяк и возможность его применения" << 8 << false;
        QTest::newRow("general heading") << "Label2"
                                         << "ОБЩИЙ - " << 11 << true;
        QTest::newRow("general, a blank at the end")
            << "Label5"
            << "любые : Alfa, Beta, ha*, c*, долбяк не учитывается " << 8 << false;
        QTest::newRow("button Стандартный") << "btnWnuGeomStand"
                                            << "Стандартный" << 13 << true;
        QTest::newRow("button Общий") << "btnWnuGeomObchii"
                                      << "Общий" << 13 << true;
        QTest::newRow("button Выход") << "btnVixodfrmWnuGeom"
                                      << "Выход" << 13 << true;
    }
    void choiceDialogTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFont font;
        QString shown;
        inChoiceDialog([&](QDialog *d) {
            auto *w = d->findChild<QWidget *>(name);
            if (auto *label = qobject_cast<QLabel *>(w))
                shown = label->text();
            else if (auto *button = qobject_cast<QPushButton *>(w))
                shown = button->text();
            if (w)
                font = w->font();
            d->close();
        });
        QCOMPARE(shown, text);
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.bold(), bold);
    }

    void buttonsAreEqualInARow()
    {
        QList<QRect> rects;
        inChoiceDialog([&](QDialog *d) {
            for (const char *name : {"btnWnuGeomStand", "btnWnuGeomObchii", "btnVixodfrmWnuGeom"})
                rects << d->findChild<QPushButton *>(name)->geometry();
            d->close();
        });
        QCOMPARE(rects.size(), 3);
        for (const QRect &r : rects) {
            QCOMPARE(r.size(), QSize(138, 25));
            QCOMPARE(r.top(), rects.at(0).top());
        }
        QVERIFY(rects.at(0).left() < rects.at(1).left() && rects.at(1).left() < rects.at(2).left());
        // the second line of the standard kind's text ends where the first one ends
        const QRect first = formViborWnuGeom->findChild<QLabel *>("Label1")->geometry();
        const QRect second = formViborWnuGeom->findChild<QLabel *>("Label3")->geometry();
        QCOMPARE(second.right(), first.right());
        QVERIFY(formViborWnuGeom->findChild<QLabel *>("Label3")->alignment() & Qt::AlignRight);
    }

    // "Выход" has the focus whenever the dialog opens, wherever it was when the dialog last closed;
    // Tab then runs to "Стандартный" and "Общий".
    void focusStartsOnExitAtEveryOpening()
    {
        QStringList first;
        inChoiceDialog([&](QDialog *d) {
            focusIn(d);
            first << focusedName();
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                first << focusedName();
            }
            d->close(); // the focus is on "Стандартный" now
        });
        QCOMPARE(first,
                 (QStringList{"btnVixodfrmWnuGeom", "btnWnuGeomStand", "btnWnuGeomObchii", "btnVixodfrmWnuGeom"}));
        QString again;
        inChoiceDialog([&](QDialog *d) {
            if (!focusIn(d)) {
                d->close();
                QFAIL("the choice dialog gave the focus to none of its buttons");
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            d->close(); // the focus is on "Общий" now
        });
        inChoiceDialog([&](QDialog *d) {
            focusIn(d);
            again = focusedName();
            d->close();
        });
        QCOMPARE(again, "btnVixodfrmWnuGeom");
    }

    void exitLeadsBackToTheMainWindow_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Выход") << false;
        QTest::newRow("the title bar's close box") << true;
    }
    void exitLeadsBackToTheMainWindow()
    {
        QFETCH(bool, byCloseBox);
        inChoiceDialog([byCloseBox](QDialog *d) {
            if (byCloseBox)
                d->close();
            else
                clickIn(d, QStringLiteral("btnVixodfrmWnuGeom"));
        });
        QVERIFY(!formViborWnuGeom->isVisible());
        verifyNothingCalculated(*m_dir);
    }

    // Each kind opens its own input dialog with the choice dialog already out of sight; however the
    // input dialog closes, the user is back in the main window, and the choice dialog does not come
    // back in between.
    void choiceLeadsToItsInputDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("inputDialog");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("report");
        QTest::newRow("Стандартный, closed by its close box")
            << "btnWnuGeomStand"
            << "TformVvodWnuGeomStandart" << false << "WnuGeomPoverkaStd.txt";
        QTest::newRow("Стандартный, Рассчитать") << "btnWnuGeomStand"
                                                 << "TformVvodWnuGeomStandart" << true << "WnuGeomPoverkaStd.txt";
        QTest::newRow("Общий, closed by its close box")
            << "btnWnuGeomObchii"
            << "TformVvodWnuGeomObchii" << false << "WnuGeomPoverkaObch.txt";
        QTest::newRow("Общий, Рассчитать") << "btnWnuGeomObchii"
                                           << "TformVvodWnuGeomObchii" << true << "WnuGeomPoverkaObch.txt";
    }
    void choiceLeadsToItsInputDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, inputDialog);
        QFETCH(bool, calculate);
        QFETCH(QString, report);
        QString opened;
        bool choiceVisibleMeanwhile = true;
        int choiceShownAgain = 0;
        runMenuPath(QStringLiteral("Geom_Wnu"), {button}, [&](QDialog *input) {
            opened = QString::fromLatin1(input->metaObject()->className());
            choiceVisibleMeanwhile = formViborWnuGeom->isVisible();
            if (calculate)
                clickIn(input, QStringLiteral("Vvod"));
            else
                input->close();
            // anything that showed the choice dialog again would have done so by now
            QCoreApplication::processEvents();
            choiceShownAgain += formViborWnuGeom->isVisible();
        });
        QCOMPARE(opened, inputDialog);
        QVERIFY(!choiceVisibleMeanwhile);
        QCOMPARE(choiceShownAgain, 0);
        QVERIFY(!formViborWnuGeom->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Main_Menu->mdiArea()->subWindowList().size(), calculate ? 1 : 0);
        QCOMPARE(QFile::exists(m_dir->file(report)), calculate);
    }

    void inputDialogFrame_data() { addDialogRows(); }
    void inputDialogFrame()
    {
        QFETCH(QString, which);
        const Dialog d = dialogOf(which);
        QRect outer;
        QString focused;
        inInputDialog(d, [&](QDialog *input) {
            QCOMPARE(input, d.dialog);
            outer = input->frameGeometry();
            QWidget *f = focusIn(input);
            focused = f ? f->objectName() : QString();
            input->close();
        });
        QCOMPARE(d.dialog->windowTitle(), d.title);
        QCOMPARE(d.dialog->size(), d.size);
        QCOMPARE(d.dialog->minimumSize(), d.dialog->maximumSize());
        const Qt::WindowFlags flags = d.dialog->windowFlags();
        QCOMPARE((flags & Qt::WindowType_Mask) == Qt::Tool, d.toolWindow);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QRect area = d.onMainWindow ? Main_Menu->frameGeometry() : Main_Menu->screen()->geometry();
        QVERIFY2((outer.center() - area.center()).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(outer.center().x()).arg(outer.center().y())));
        QCOMPARE(focused, d.tabOrder.first());
        QCOMPARE(d.dialog->font().pixelSize(), 11);
        auto *vvod = d.dialog->findChild<QPushButton *>("Vvod");
        auto *help = d.dialog->findChild<QPushButton *>("btnHelp");
        QCOMPARE(vvod->text(), "Рассчитать");
        QVERIFY(vvod->font().bold());
        QCOMPARE(vvod->font().pixelSize(), 13);
        QVERIFY(!vvod->icon().isNull());
        QCOMPARE(help->text(), "Помощь");
        QVERIFY(!help->font().bold());
        QCOMPARE(help->size(), QSize(79, 25));
        QVERIFY(vvod->x() < help->x());
        QVERIFY(!vvod->isDefault() && !help->isDefault());
    }

    // Every label with its text and the edit it names, every edit with the example's text; the
    // standard dialog's edits take typing, the general dialog's are read-only.
    void inputDialogFields_data() { addDialogRows(); }
    void inputDialogFields()
    {
        QFETCH(QString, which);
        const Dialog d = dialogOf(which);
        QDialog *w = d.dialog;
        for (const Row &row : d.rows) {
            if (row.labelText) {
                QLabel *label = row.label ? w->findChild<QLabel *>(QString::fromLatin1(row.label)) : nullptr;
                if (!row.label) { // the label without a name of its own: found by the edit it names
                    for (QLabel *l : w->findChildren<QLabel *>())
                        if (l->buddy() && l->buddy()->objectName() == QLatin1String(row.edit))
                            label = l;
                }
                QVERIFY2(label, row.labelText);
                QCOMPARE(label->text(), QString::fromUtf8(row.labelText));
                if (row.edit)
                    QCOMPARE(label->buddy(), edit(w, row.edit));
            }
            if (row.edit) {
                QLineEdit *e = edit(w, row.edit);
                QVERIFY2(e, row.edit);
                QCOMPARE(e->text(), QString::fromUtf8(row.text));
                QCOMPARE(e->isReadOnly(), !d.editable);
            }
        }
        QCOMPARE(w->findChildren<QLineEdit *>().size(), which == QLatin1String("standard") ? 5 : 11);
    }

    // Tab walks the controls in the dialog's order and comes round to the first again.
    void inputDialogTabOrder_data() { addDialogRows(); }
    void inputDialogTabOrder()
    {
        QFETCH(QString, which);
        const Dialog d = dialogOf(which);
        QStringList walked;
        inInputDialog(d, [&](QDialog *input) {
            if (!focusIn(input)) {
                input->close();
                QFAIL("the input dialog gave the focus to none of its controls");
            }
            for (int i = 0; i <= d.tabOrder.size(); ++i) {
                walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            input->close();
        });
        QCOMPARE(walked, d.tabOrder + QStringList{d.tabOrder.first()});
    }

    void inputCloseBoxCalculatesNothing_data() { addDialogRows(); }
    void inputCloseBoxCalculatesNothing()
    {
        QFETCH(QString, which);
        const Dialog d = dialogOf(which);
        inInputDialog(d, [](QDialog *input) { input->close(); });
        QVERIFY(!d.dialog->isVisible());
        verifyNothingCalculated(*m_dir);
    }

    // What is typed into the standard dialog stays there for the run, and reaches neither the
    // result window nor the report.
    void typingIntoTheStandardDialogChangesNoResult()
    {
        const Dialog d = dialogOf(QStringLiteral("standard"));
        inInputDialog(d, [](QDialog *input) {
            for (const char *name : {"BModul", "Bzg", "Bzb", "Bxg", "Bxb"}) {
                QLineEdit *e = edit(input, name);
                e->selectAll();
                QTest::keyClicks(e, "7,5");
            }
            clickIn(input, QStringLiteral("Vvod"));
        });
        const auto windows = Main_Menu->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(edit(windows.first(), "BModul")->text(), "5");
        QCOMPARE(edit(windows.first(), "Bz1")->text(), "20");
        QCOMPARE(edit(windows.first(), "Bz2")->text(), "100");
        // the report of the worked example: the fixture typed by hand from the report's table of lines
        // (how, see tests/program/tst_report_windows.cpp)
        QCOMPARE(bytesOf(m_dir->file(d.report)),
                 bytesOf(sourceDir() + QStringLiteral("/tests/program/fixtures/") + d.report));

        QStringList kept;
        inInputDialog(d, [&kept](QDialog *input) {
            for (const char *name : {"BModul", "Bzg", "Bzb", "Bxg", "Bxb"}) {
                kept << edit(input, name)->text();
                edit(input, name)->setText(QString()); // as the user would: by hand, for the next test
            }
            input->close();
        });
        QCOMPARE(kept, QStringList(5, "7,5"));
        for (const Row &row : kStandardRows) // the dialog as it started
            edit(d.dialog, row.edit)->setText(QString::fromUtf8(row.text));
    }

    void generalDialogTakesNoTyping()
    {
        const Dialog d = dialogOf(QStringLiteral("general"));
        int typedInto = 0;
        inInputDialog(d, [&typedInto](QDialog *input) {
            for (QLineEdit *e : input->findChildren<QLineEdit *>()) {
                e->setFocus();
                QTest::keyClicks(e, "12");
                QTest::keyClick(e, Qt::Key_Backspace);
                QTest::keyClick(e, Qt::Key_Delete);
                ++typedInto;
            }
            input->close();
        });
        QCOMPARE(typedInto, 11);
        for (const Row &row : kGeneralRows)
            if (row.edit)
                QCOMPARE(edit(d.dialog, row.edit)->text(), QString::fromUtf8(row.text));
    }
};

TORKAN_TEST_MAIN(TestWnuGeomDialogs)
#include "tst_wnugeom_dialogs.moc"
