// The strength screens as the user sees them: the choice dialog and the six boxes it sets on every
// opening, the two input dialogs with their controls, and the one result window. The report is
// compared with tests/program/fixtures/ProchStd.txt, typed by hand from the table of the report's 61
// lines (see tst_report_windows.cpp for how the fixtures are made).
#include "Cp1251Chart.h"
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "strength/Startup.h"
#include "strength/SteelGradeBox.h"
#include "strength/ViborProchZubForm.h"
#include "strength/VivodEvolvProchStandForm.h"
#include "strength/VvodEvolvProchObchiiForm.h"
#include "strength/VvodEvolvProchStandForm.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

QByteArray cp(const char *utf8)
{
    return testsupport::toCp1251(utf8); // the chart's bytes, not the program's table
}

QString edit(const QWidget *w, const QString &name)
{
    const auto *e = w->findChild<QLineEdit *>(name);
    return e ? e->text() : "<нет " + name + ">";
}

const QStringList presetNames{"CBStalShest",  "CBTverdShest",  "CBTermShest",
                              "CBStalKolesa", "CBTverdKolesa", "CBTermKolesa"};

// The six boxes as "<selected index>:<text>", in the choice dialog's order.
QStringList presetState(const QWidget *input)
{
    QStringList state;
    for (const QString &name : presetNames) {
        const auto *box = input->findChild<QComboBox *>(name);
        state << (box ? QString::number(strength::selectedEntry(box)) + ":" + box->currentText()
                      : "<нет " + name + ">");
    }
    return state;
}

QDialog *inputDialogOf(bool refined)
{
    return refined ? static_cast<QDialog *>(FormVvodEvolvProchObchii) : formVvodProchStand;
}

} // namespace

class TestProchDialogs : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_programDir;
    QTemporaryDir m_workingDir;
    QString m_startDir;

private slots:
    // The lists as start-up finds them: the standard pinion's sorts to 20Х, 45, Ст5; the standard
    // wheel's holds one name; the refined pinion's two; the refined wheel's none.
    void initTestCase()
    {
        m_startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_workingDir.path()));
        m_programDir = std::make_unique<ProgramDirFixture>();
        QVERIFY(writeBytes(m_programDir->file("cbSteelNameShestStand.txt"), cp("Ст5\r\n20Х\r\n45\r\n")));
        QVERIFY(writeBytes(m_programDir->file("cbSteelNameKolesaStand.txt"), cp("40Х\r\n")));
        QVERIFY(writeBytes("cbSteelNameShestObch.txt", cp("40Х\r\n12ХН3А\r\n")));
        QVERIFY(writeBytes("cbSteelNameKolesaObch.txt", QByteArray()));
        startWindows(strength::startupWindows());
    }
    void cleanupTestCase() { QDir::setCurrent(m_startDir); }
    void cleanup() { closeAllResultWindows(); }

    void choiceDialog()
    {
        QString title, focused, heading;
        QStringList texts;
        bool underlined = false, boldHeading = false, helpButton = true;
        answerModal<TformViborProchZub>([&](TformViborProchZub *d) {
            title = d->windowTitle();
            QWidget *f = focusIn(d);
            focused = f ? f->objectName() : QString();
            for (const char *name : {"Label1", "Label5", "Label2", "Label3", "Label6", "Label4"})
                texts << d->findChild<QLabel *>(name)->text();
            for (const char *name : {"ButtonProchStandart", "ButtonProchObchii", "ButtonVixod"})
                texts << d->findChild<QPushButton *>(name)->text();
            const QFont font = d->findChild<QLabel *>("Label1")->font();
            underlined = font.underline();
            boldHeading = font.bold() && d->findChild<QLabel *>("Label5")->font().bold() &&
                          d->findChild<QLabel *>("Label6")->font().bold();
            helpButton = d->findChild<QPushButton *>("btnHelp") != nullptr;
            d->close(); // the close box acts as "Выход"
        });
        Main_Menu->entry("Proch_evolventa")->trigger();
        QCOMPARE(title, "РАСЧЕТ ПРОЧНОСТИ ЗУБЧАТОЙ ПЕРЕДАЧИ");
        QCOMPARE(texts, (QStringList{"Для расчета прочности используются данные последнего расчета геометрии",
                                     "СТАНДАРТНЫЙ", " - Gh_lim, Gf_lim, Sh, Sf    выбираются автоматически по минимуму",
                                     "в зависимости от твердости и термообработки по ГОСТ 21354 - 87", "УТОЧНЕННЫЙ",
                                     " - Gh_lim, Gf_lim, Sh, Sf  вводите Вы в соответствии с  ГОСТ 21354 - 87",
                                     "Стандартный", "Уточненный", "Выход"}));
        QCOMPARE(focused, "ButtonProchStandart");
        QVERIFY(underlined && boldHeading);
        QVERIFY(!helpButton);
        QCOMPARE(formViborProchZub->size(), QSize(484, 138));
        QVERIFY(!formViborProchZub->isVisible());
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
    }

    void exitOpensNothing()
    {
        runMenuPath("Proch_evolventa", {"ButtonVixod"});
        QVERIFY(!QApplication::activeModalWidget());
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(top == Main_Menu || !top->isVisible(), qPrintable(top->objectName()));
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
    }

    // Every opening puts the six boxes on their second entry again, whatever the user chose last
    // time; a steel list of fewer than two names leaves its box empty.
    void choiceSetsTheSixBoxes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("refined");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("standard: three names, one name")
            << "ButtonProchStandart" << false << QStringList{"1:45", "1:HRC", "1:Закалка", "-1:", "1:HRC", "1:Закалка"};
        QTest::newRow("refined: two names, none")
            << "ButtonProchObchii" << true << QStringList{"1:40Х", "1:HRC", "1:Закалка", "-1:", "1:HRC", "1:Закалка"};
    }
    void choiceSetsTheSixBoxes()
    {
        QFETCH(QString, button);
        QFETCH(bool, refined);
        QFETCH(QStringList, expected);
        QList<QStringList> seen;
        QList<QDialog *> shown;
        QStringList changed;
        for (int opening = 0; opening < 2; ++opening) {
            runMenuPath("Proch_evolventa", {button}, [&](QDialog *input) {
                shown << input;
                seen << presetState(input);
                QVERIFY(!formViborProchZub->isVisible());
                // the user changes all six before closing the dialog
                input->findChild<QComboBox *>("CBTermShest")->setCurrentIndex(3);
                input->findChild<QComboBox *>("CBTverdShest")->setCurrentIndex(0);
                input->findChild<QComboBox *>("CBTermKolesa")->setCurrentIndex(0);
                input->findChild<QComboBox *>("CBTverdKolesa")->setCurrentIndex(2);
                auto *steel = input->findChild<QComboBox *>("CBStalShest");
                steel->setEditText("Ст3 набранная");
                input->findChild<QComboBox *>("CBStalKolesa")->setEditText("набранная");
                changed = presetState(input);
                input->close();
            });
            QVERIFY(!QApplication::activeModalWidget());
        }
        QCOMPARE(shown, (QList<QDialog *>{inputDialogOf(refined), inputDialogOf(refined)}));
        QCOMPARE(changed.at(2), "3:Азотирование");
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0), expected);
        QCOMPARE(seen.at(1), expected);
        QVERIFY(!formViborProchZub->isVisible());
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
    }

    void inputDialog_data()
    {
        QTest::addColumn<bool>("refined");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::newRow("standard") << false
                                  << "Стандартный расчет на прочность цилиндрической передачи внешнего зацепления"
                                  << QSize(659, 366);
        QTest::newRow("refined") << true << "Уточненный расчет на прочность цилиндрической передачи внешнего зацепления"
                                 << QSize(662, 523);
    }
    void inputDialog()
    {
        QFETCH(bool, refined);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        // a dialog fresh from its creation, before any choice dialog has set its boxes
        std::unique_ptr<QDialog> d;
        if (refined)
            d = std::make_unique<TFormVvodEvolvProchObchii>(Main_Menu->mdiArea());
        else
            d = std::make_unique<TformVvodProchStand>(Main_Menu->mdiArea());
        d->ensurePolished(); // its pixel fonts are given as it is polished
        QCOMPARE(d->windowTitle(), title);
        QCOMPARE(d->size(), size);
        QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);

        QStringList fields{
            "EdtModul=6",       "Edtz1=30",           "Edtz2=40",          "Edtx1=0",           "Edtx2=0",
            "EdTverdShest=54",  "EdTverdKolesa=54",   "EdtWidthShest=60",  "EdtWidthKolesa=65", "EdtMomentShest=1000",
            "EdtTimeWork=1000", "EdtOborotShest=150", "EdtNumZacepShest=1"};
        if (refined)
            fields << "edtGhShest=578"
                   << "edtGfShest=444.5"
                   << "edtShShest=1.1"
                   << "edtSfShest=1.1"
                   << "edtGhKolesa=578"
                   << "edtGfKolesa=444.5"
                   << "edtShKolesa=1.1"
                   << "edtSfKolesa=1.1";
        for (const QString &field : fields) {
            const QString name = field.section('=', 0, 0);
            QCOMPARE(edit(d.get(), name), field.section('=', 1));
            QVERIFY2(d->findChild<QLineEdit *>(name)->isReadOnly(), qPrintable(name));
        }
        QCOMPARE(d->findChildren<QLineEdit *>().size() - 2, fields.size()); // and the two steel boxes' own edits

        // headings, panel titles, captions
        const QString heading = refined ? "Label14" : "Label3";
        QCOMPARE(d->findChild<QLabel *>(heading)->text(),
                 " Последний раз был произведен расчет геометрии со следующими параметрами ");
        QCOMPARE(d->findChild<QLabel *>(refined ? "Label15" : "Label4")->text(),
                 "ВВЕДИТЕ ДАННЫЕ ДЛЯ РАСЧЕТА ПРОЧНОСТИ");
        for (const char *panelTitle : {"Label25", "Label45", "Label9"}) {
            const QLabel *label = d->findChild<QLabel *>(panelTitle);
            QVERIFY2(label->autoFillBackground(), panelTitle);
            QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::yellow));
            QVERIFY(label->font().bold());
        }
        QCOMPARE(d->findChild<QLabel *>("Label25")->text(), "ШЕСТЕРНЯ");
        QCOMPARE(d->findChild<QLabel *>("Label45")->text(), "КОЛЕСО");
        QCOMPARE(d->findChild<QLabel *>("Label9")->text(), "ПЕРЕДАЧА");
        QCOMPARE(d->findChild<QLabel *>("Label41")->text(), "(H*M)");
        QCOMPARE(d->findChild<QLabel *>("Label40")->text(), " (об./мин.)");
        if (refined) {
            for (const char *g : {"GroupBox1", "GroupBox3"})
                QCOMPARE(d->findChild<QGroupBox *>(g)->title(), " Предел выносливости ");
            for (const char *g : {"GroupBox2", "GroupBox4"})
                QCOMPARE(d->findChild<QGroupBox *>(g)->title(), " Коэффициент запаса прочности ");
            QCOMPARE(d->findChild<QLabel *>("Label3")->text(), "контактной (Gh lim)");
            QCOMPARE(d->findChild<QLabel *>("Label13")->text(), "при изгибе (Sf)");
        }
        // the background: the system's menu colour, the refined dialog the button face
        QCOMPARE(d->palette().color(QPalette::Window), refined
                                                           ? QApplication::palette().color(QPalette::Button)
                                                           : QApplication::palette("QMenu").color(QPalette::Window));

        // the combo boxes: items, no entry selected at creation; the steel boxes editable
        const QStringList scales{"HB", "HRC", "HV"};
        const QStringList treatments{"Отжиг, улучшение, нормализация", "Закалка", "Цементация и закалка",
                                     "Азотирование"};
        for (const auto &[name, items] :
             {std::pair{"CBTverdShest", scales}, std::pair{"CBTverdKolesa", scales},
              std::pair{"CBTermShest", treatments}, std::pair{"CBTermKolesa", treatments}}) {
            const auto *box = d->findChild<QComboBox *>(name);
            QCOMPARE(box->currentIndex(), -1);
            QStringList entries;
            for (int i = 0; i < box->count(); ++i)
                entries << box->itemText(i);
            QCOMPARE(entries, items);
        }
        for (const char *name : {"CBStalShest", "CBStalKolesa"}) {
            const auto *box = d->findChild<QComboBox *>(name);
            QVERIFY(box->isEditable());
            QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
            QVERIFY(box->font().bold());
        }

        // the list buttons: plus and minus, their hints (the refined wheel's plus has none)
        const QStringList hints{d->findChild<QPushButton *>("btnAddNameSteelShest")->toolTip(),
                                d->findChild<QPushButton *>("btnDelNameSteelShest")->toolTip(),
                                d->findChild<QPushButton *>("btnAddNameSteelKoleso")->toolTip(),
                                d->findChild<QPushButton *>("btnDelNameSteelKoleso")->toolTip()};
        QCOMPARE(hints, (QStringList{"Добавить в выпадающий список", "Удалить из выпадающего списка",
                                     refined ? "" : "Добавить в выпадающий список", "Удалить из выпадающего списка"}));

        // the accuracy grade: six buttons of one group, 7 chosen
        QStringList grades;
        for (int g = 5; g <= 10; ++g) {
            const auto *rb = d->findChild<QRadioButton *>(QStringLiteral("RbToch%1").arg(g));
            grades << rb->text() + (rb->isChecked() ? "*" : "");
        }
        QCOMPARE(grades, (QStringList{"5", "6", "7*", "8", "9", "10"}));
        d->findChild<QRadioButton *>("RbToch9")->click();
        QVERIFY(!d->findChild<QRadioButton *>("RbToch7")->isChecked());

        QCOMPARE(d->findChild<QPushButton *>("Vvod")->text(), "Рассчитать");
        QCOMPARE(d->findChild<QPushButton *>("btnHelp")->text(), "Помощь");
        // a label that stands before a field names it to assistive technology
        for (QLabel *label : d->findChildren<QLabel *>())
            if (label->text().endsWith('='))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
    }

    // What the user selects reaches neither the window nor the report: both calculations write the
    // same 61 lines.
    void nothingIsRead_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("standard") << "ButtonProchStandart";
        QTest::newRow("refined") << "ButtonProchObchii";
    }
    void nothingIsRead()
    {
        QFETCH(QString, button);
        const QString report = m_programDir->file("ProchStd.txt");
        QFile::remove(report);
        const QList<QMdiSubWindow *> before = Main_Menu->mdiArea()->subWindowList();
        runMenuPath("Proch_evolventa", {button}, [](QDialog *input) {
            input->findChild<QComboBox *>("CBTverdShest")->setCurrentIndex(0);
            input->findChild<QComboBox *>("CBTermShest")->setCurrentIndex(3);
            input->findChild<QRadioButton *>("RbToch9")->click();
            input->findChild<QComboBox *>("CBStalShest")->setEditText("Ст3");
            clickIn(input, "Vvod");
        });
        const QList<QMdiSubWindow *> after = Main_Menu->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(after.size(), before.size() + 1);
        auto *w = qobject_cast<TformVivodProchStand *>(after.last());
        QVERIFY(w);
        QCOMPARE(bytesOf(report), bytesOf(sourceDir() + "/tests/program/fixtures/ProchStd.txt"));
        QCOMPARE(edit(w, "EdtStal1"), "34 ХН1М");
        QCOMPARE(edit(w, "EdtTverd1"), "54 HRC");
        QCOMPARE(edit(w, "EdtStep"), "7");
        QCOMPARE(edit(w, "EdtGhlim1"), "1118");
        QCOMPARE(edit(w, "EdtGflim2"), "580");
        QVERIFY(!QApplication::activeModalWidget());
    }

    void closingTheInputDialogWritesNothing_data() { nothingIsRead_data(); }
    void closingTheInputDialogWritesNothing()
    {
        QFETCH(QString, button);
        const QString report = m_programDir->file("ProchStd.txt");
        QFile::remove(report);
        runMenuPath("Proch_evolventa", {button}, [](QDialog *input) { input->close(); });
        QVERIFY(!QFile::exists(report));
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void resultWindow()
    {
        QPointer<QMdiSubWindow> w = runToNewWindow("Proch_evolventa", {"ButtonProchStandart", "Vvod"});
        QVERIFY(qobject_cast<TformVivodProchStand *>(w.data()));
        QCOMPARE(w->windowTitle(),
                 "          Результаты стандартного расчета на прочность эвольвентной зубчатой передачи");
        QCOMPARE(w->widget()->objectName(), "formVivodProchStand");
        QCOMPARE(w->widget()->size(), QSize(630, 457));
        // opens centred in the client area (the frame every result window shares is tested with the
        // external gear check calculation's)
        const QSize client = Main_Menu->mdiArea()->viewport()->size();
        QCOMPARE(w->pos(),
                 QPoint(qMax(0, (client.width() - w->width()) / 2), qMax(0, (client.height() - w->height()) / 2)));
        QVERIFY(!w->findChild<QWidget *>("RichEdit1")->isVisible());
        QCOMPARE(w->findChild<QPushButton *>("BitBtn1")->text(), "Печатать");
        QCOMPARE(w->findChild<QPushButton *>("btnHelp")->text(), "Помощь");
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
        // the calculated contact stress is one field for the pair
        QVERIFY(!w->findChild<QLineEdit *>("EdtGh1") && !w->findChild<QLineEdit *>("EdtGh2"));
        const QStringList underlined{"Label15", "Label16", "Label24", "Label17", "Label20", "Label21", "Label22",
                                     "Label23", "Label19", "Label25", "Label26", "Label27", "Label28"};
        for (const QString &name : underlined)
            QVERIFY2(w->findChild<QLabel *>(name)->font().underline(), qPrintable(name));
        QVERIFY(!w->findChild<QLabel *>("Label18")->font().underline());
        QVERIFY(w->findChild<QLineEdit *>("EdtTipPeredachi")->font().bold());
        QVERIFY(w->findChild<QLineEdit *>("EdtGfdop2")->font().bold());
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->text().endsWith('='))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
    }

    // Every field of the window holds its text of the worked example, decimal commas as they are.
    void resultFields_data()
    {
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char *, const char *>> fields{
            {"EdtModul", "6"},
            {"Edtz1", "30"},
            {"Edtz2", "40"},
            {"Edtx1", "0"},
            {"Edtx2", "0"},
            {"EdtGrad", "0"},
            {"EdtMin", "0"},
            {"EdtSec", "0"},
            {"EdtAw", "210"},
            {"EdtStep", "7"},
            {"EdtTime", "1000"},
            {"Edtalfatw", "20"},
            {"EdtEa", "1,68352"},
            {"EdtVzac", "1,41371"},
            {"EdtTipPeredachi", "                        Цилиндрическая передача ВНЕШНЕГО зацепления"},
            {"EdtStal1", "34 ХН1М"},
            {"EdtStal2", "34 ХН1М"},
            {"EdtWidth1", "60"},
            {"EdtWidth2", "65"},
            {"EdtOborot1", "150"},
            {"EdtOborot2", "112,5"},
            {"EdtMk1", "1000"},
            {"EdtMk2", "1333,33333333333"},
            {"EdtZapasKont1", "1,2"},
            {"EdtZapasKont2", "1,2"},
            {"EdtZapasIzgib1", "1,7"},
            {"EdtZapasIzgib2", "1,7"},
            {"EdtGhlim1", "1118"},
            {"EdtGhlim2", "1118"},
            {"EdtGflim1", "580"},
            {"EdtGflim2", "580"},
            {"EdtTverd1", "54 HRC"},
            {"EdtTverd2", "54 HRC"},
            {"EdtGh", "584,119675284492"},
            {"EdtGhdop1", "1251,70158422382"},
            {"EdtGhdop2", "1313,17898691795"},
            {"EdtGf1", "159,835218665894"},
            {"EdtGf2", "143,389454478945"},
            {"EdtGfdop1", "354,570072839226"},
            {"EdtGfdop2", "351,981970117771"},
        };
        for (const auto &[name, text] : fields)
            QTest::newRow(name) << QString::fromUtf8(text);
    }
    void resultFields()
    {
        QFETCH(QString, text);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        auto *w = new TformVivodProchStand(Main_Menu->mdiArea());
        QCOMPARE(edit(w, name), text);
        QCOMPARE(w->findChildren<QLineEdit *>().size(), 40);
    }

    void resultCaptions_data()
    {
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char *, QString>> captions{
            {"Label1", "Угол наклона зубьев  (Beta)"},
            {"Label10", "Межосевое расстояние  aw="},
            {"Label13", "Угол зацепления     Alfa (tw)="},
            {"Label5", "Скорость в зацеплении  V="},
            {"Label15", "Марка стали" + QString(64, ' ')},
            {"Label16", "Ширина" + QString(66, ' ') + "bw="},
            {"Label24", "Частота вращения" + QString(50, ' ') + "n="},
            {"Label17", "Крутящий момент" + QString(48, ' ') + "Mk="},
            {"Label18", "Коэффициент запаса прочности при расчете :"},
            {"Label21", "Изгибных    напряжений"},
            {"Label22", "Предел контактной выносливости" + QString(15, ' ') + "Gh lim ="},
            {"Label23", "Предел изгибной выносливости" + QString(19, ' ') + "Gf lim ="},
            {"Label19", "Твердость поверхности зуба" + QString(37, ' ')},
            {"Label25", "Расчетные контактные напряжения" + QString(40, ' ') + "Gh ="},
            {"Label26", "Допускаемое контактное напряжение" + QString(7, ' ') + "Gh dop ="},
            {"Label27", "Расчетное напряжение изгиба" + QString(28, ' ') + "Gf ="},
            {"Label28", "Допускаемое напряжение изгиба" + QString(15, ' ') + "Gf dop ="},
            {"Label29", "РЕЗУЛЬТАТЫ РАСЧЕТА ПРОЧНОСТИ"},
            {"Label31", "H * m"},
            {"Label32", "об / мин."},
            {"Label8", "м/сек."},
        };
        for (const auto &[name, text] : captions)
            QTest::newRow(name) << text;
    }
    void resultCaptions()
    {
        QFETCH(QString, text);
        auto *w = new TformVivodProchStand(Main_Menu->mdiArea());
        const auto *label = w->findChild<QLabel *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }
};

TORKAN_TEST_MAIN(TestProchDialogs)
#include "tst_proch_dialogs.moc"
