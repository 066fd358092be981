// The set-up and accuracy-grade dialogs of both pairs: their look, the presets set afresh on every
// arrival (typed text too), the radio groups kept between uses, the close box opening nothing, the
// same tables whatever is selected, and their help topics.
#include "FakeViewer.h"
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "LayoutCheck.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "drawing_tables/DoTabCiL2form.h"
#include "drawing_tables/DoTabKon2form.h"
#include "drawing_tables/Startup.h"
#include "drawing_tables/TabCiL1form.h"
#include "drawing_tables/TabKon1form.h"
#include "drawing_tables/TableMemo.h"
#include "platform/RadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <memory>

using namespace testsupport;

namespace {

template <class T> T *child(QWidget *w, const QString &name)
{
    T *found = w->findChild<T *>(name);
    if (!found)
        qFatal("%s has no %s", qPrintable(w->objectName()), qPrintable(name));
    return found;
}

// One pair's dialogs, as the tests meet them.
struct Pair
{
    const char *menuEntry;
    QDialog *(*setUp)();
    QDialog *(*grades)();
    QStringList radioGroups;
    QStringList secondItems; // the other item of each radio group
    // every list of the accuracy-grade dialog with its items, whether its text can be typed, the
    // lines of the caption over it and the item every arrival selects
    struct List
    {
        QString name;
        QStringList items;
        bool typed;
        QStringList caption;
        QString preset;
    };
    QList<List> lists;
    QString pinionFile, wheelFile, helpPage;
};

const Pair &cylindrical()
{
    static const Pair pair{
        "Tab_Cilindr",
        [] { return static_cast<QDialog *>(formTabCiL1); },
        [] { return static_cast<QDialog *>(formDoTabCiL); },
        {"RGKorpus", "RGMetod"},
        {"Чугун", "Копирование"},
        {
            {"cbStep_kinem_toch", {"5", "6", "7", "8", "9", "10", "11"}, false, {"Кинематической", "точности"}, "8"},
            {"cbStep_plavn", {"5", "6", "7", "8", "9", "10"}, false, {"Плавности", "работы"}, "8"},
            {"cbStep_kontakta_zub", {"5", "6", "7", "8", "9", "10"}, false, {"Контакта", "зубьев"}, "7"},
            {"cbVid_Sopriagenia", {"E", "D", "C", "B", "A"}, false, {"Вид", "сопряжения"}, "B"},
            {"cbVid_dop_bok_zazor", {"e", "d", "c", "b", "a"}, true, {"Вид допуска", "на боковой", "зазор"}, "b"},
            {"cbKlass_Otkl_aw", {"2", "3", "4", "5", "6"}, true, {"Класс отклонения", "межосевого", "расстояния"}, "5"},
        },
        "Nar_Tab1.txt",
        "Nar_Tab2.txt",
        "Tab_Cilindr.htm",
    };
    return pair;
}

const Pair &bevel()
{
    static const Pair pair{
        "Tab_Konich",
        [] { return static_cast<QDialog *>(formTabKon1); },
        [] { return static_cast<QDialog *>(formDoTabKon2); },
        {"RGRevers", "RGMetod"},
        {"Нет", "Копирование"},
        {
            {"cbStep_kinem_toch", {"5", "6", "7", "8", "9", "10", "11"}, false, {"Кинематической", "точности"}, "9"},
            {"cbStep_plavn", {"5", "6", "7", "8", "9", "10"}, false, {"Плавности", "работы"}, "8"},
            {"cbStep_kontakta_zub", {"5", "6", "7", "8", "9", "10"}, false, {"Контакта", "зубьев"}, "7"},
            {"cbVid_Sopriagenia", {"Д", "Х", "Ш"}, false, {"Вид", "сопряжения"}, "Х"},
        },
        "Kon_Tab1.txt",
        "Kon_Tab2.txt",
        "Tab_Kon.htm",
    };
    return pair;
}

// Every list of the dialog away from its preset: the first item, and a typed text where it can be.
void upsetLists(QDialog *grades, const Pair &pair)
{
    for (const Pair::List &list : pair.lists) {
        auto *box = child<QComboBox>(grades, list.name);
        box->setCurrentIndex(0);
        if (list.typed) {
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), "zz");
        }
    }
}

QStringList selections(QDialog *grades, const Pair &pair)
{
    QStringList texts;
    for (const Pair::List &list : pair.lists)
        texts << child<QComboBox>(grades, list.name)->currentText();
    return texts;
}

QStringList presets(const Pair &pair)
{
    QStringList texts;
    for (const Pair::List &list : pair.lists)
        texts << list.preset;
    return texts;
}

// The caption over a widget: the labels stacked right above it, read top to bottom.
QStringList captionOver(QWidget *w)
{
    const QList<QLabel *> labels = w->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    QStringList texts;
    QRect below = w->geometry();
    for (int gap = 24; QLabel *next = [&]() -> QLabel * {
             QLabel *nearest = nullptr;
             for (QLabel *label : labels) {
                 const QRect g = label->geometry();
                 if (g.bottom() < below.top() && below.top() - g.bottom() <= gap && g.left() < below.right() &&
                     g.right() > below.left() && (!nearest || g.bottom() > nearest->geometry().bottom()))
                     nearest = label;
             }
             return nearest;
         }();
         gap = 2) {
        texts.prepend(next->text());
        below = next->geometry();
    }
    return texts;
}

// What is drawn of a label: its text, rich or plain.
QString shownText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                               : label->text();
}

bool noDialogShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w) && w->isVisible())
            return false;
    return !QApplication::activeModalWidget();
}

} // namespace

Q_DECLARE_METATYPE(const Pair *)

class TestTableDialogs : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;

    static void addPairRows()
    {
        QTest::addColumn<const Pair *>("pair");
        QTest::newRow("cylindrical") << &cylindrical();
        QTest::newRow("bevel") << &bevel();
    }
    // Each of the four dialogs: the pair, and whether it is the accuracy-grade dialog.
    static void addDialogRows()
    {
        QTest::addColumn<const Pair *>("pair");
        QTest::addColumn<bool>("atGrades");
        QTest::newRow("cylindrical set-up") << &cylindrical() << false;
        QTest::newRow("cylindrical accuracy grades") << &cylindrical() << true;
        QTest::newRow("bevel set-up") << &bevel() << false;
        QTest::newRow("bevel accuracy grades") << &bevel() << true;
    }
    // Menu entry → set-up dialog → "Расчитать", then `inGrades` on the accuracy-grade dialog.
    static void toGrades(const Pair &pair, std::function<void(QDialog *)> inGrades)
    {
        runMenuPath(QString::fromLatin1(pair.menuEntry), {QStringLiteral("Vvod")}, std::move(inGrades));
    }

private slots:
    void initTestCase() { startWindows(drawing_tables::startupWindows()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup()
    {
        closeAllResultWindows();
        m_dir.reset();
    }

    // First, while the program is as it started.
    void setUpDialog_data()
    {
        QTest::addColumn<const Pair *>("pair");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("panelHeadings");
        QTest::addColumn<QList<QStringList>>("items");
        QTest::newRow("cylindrical") << &cylindrical() << QSize(304, 262) << "Цилиндрическая передача"
                                     << QStringList{"Материал корпуса редуктора", "Метод нарезания зубьев"}
                                     << QList<QStringList>{{"Сталь", "Чугун"}, {"Обкатка", "Копирование"}};
        QTest::newRow("bevel") << &bevel() << QSize(304, 261) << "Коническая передача"
                               << QStringList{"Реверсивная нагрузка ?", "Метод нарезания зубьев"}
                               << QList<QStringList>{{"Да", "Нет"}, {"Обкатка", "Копирование"}};
    }
    void setUpDialog()
    {
        QFETCH(const Pair *, pair);
        QFETCH(QSize, size);
        QFETCH(QString, heading);
        QFETCH(QStringList, panelHeadings);
        QFETCH(QList<QStringList>, items);
        QDialog *shown = nullptr;
        QPoint centre, mainCentre;
        answerModal<QDialog>([&](QDialog *d) {
            shown = d;
            centre = d->frameGeometry().center();
            mainCentre = Main_Menu->frameGeometry().center();
            d->close();
        });
        Main_Menu->entry(pair->menuEntry)->trigger();
        QDialog *d = pair->setUp();
        QCOMPARE(shown, d);
        QVERIFY((centre - mainCentre).manhattanLength() <= 2);
        QCOMPARE(d->windowTitle(), "Составление таблицы для чертежа");
        QCOMPARE(d->size(), size);
        QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        auto *label2 = child<QLabel>(d, "Label2");
        QCOMPARE(label2->text(), heading);
        QVERIFY(label2->font().bold());
        QCOMPARE(label2->font().pixelSize(), 11);
        QVERIFY(label2->autoFillBackground());
        const QColor back = label2->palette().color(QPalette::Window);
        QVERIFY2(back.blue() > 150 && back.blue() > back.red() + 60 && back.blue() > back.green() + 40,
                 qPrintable(back.name()));
        QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(Qt::black));

        for (int g = 0; g < 2; ++g) {
            auto *group = child<platform::RadioGroup>(d, pair->radioGroups.at(g));
            QCOMPARE(group->title(), QString());
            QCOMPARE(group->items(), items.at(g));
            QCOMPARE(group->itemIndex(), 0); // as the program starts
            QVERIFY(group->font().bold());
            QCOMPARE(group->font().pixelSize(), 13);
            // two columns: the two items side by side
            const QList<QRadioButton *> buttons = group->findChildren<QRadioButton *>();
            QCOMPARE(buttons.size(), 2);
            QCOMPARE(buttons.at(0)->y(), buttons.at(1)->y());
            QVERIFY(buttons.at(0)->geometry().right() < buttons.at(1)->x());
            QCOMPARE(captionOver(group), QStringList{panelHeadings.at(g)});
            for (QLabel *head : group->parentWidget()->findChildren<QLabel *>()) {
                QVERIFY(head->font().bold());
                QCOMPARE(head->font().pixelSize(), 13);
            }
        }
        auto *vvod = child<QPushButton>(d, "Vvod");
        QCOMPARE(vvod->text(), "Расчитать");
        QVERIFY(vvod->font().bold());
        QCOMPARE(vvod->font().pixelSize(), 13);
        QVERIFY(!vvod->icon().isNull());
        auto *help = child<QPushButton>(d, "btnHelp");
        QCOMPARE(help->text(), "Помощь");
        QVERIFY(!help->font().bold());
        QCOMPARE(help->size(), QSize(79, 25));
        QVERIFY(vvod->x() < help->x());
    }

    void accuracyGradeDialog_data()
    {
        QTest::addColumn<const Pair *>("pair");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::newRow("cylindrical") << &cylindrical() << "Рекомендуемые степени точности цилиндрической передачи"
                                     << QSize(626, 249);
        QTest::newRow("bevel") << &bevel() << "Рекомендуемые степени точности конической передачи" << QSize(626, 251);
    }
    void accuracyGradeDialog()
    {
        QFETCH(const Pair *, pair);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QPoint centre, mainCentre;
        toGrades(*pair, [&](QDialog *d) {
            centre = d->frameGeometry().center();
            mainCentre = Main_Menu->frameGeometry().center();
            d->close();
        });
        QDialog *d = pair->grades();
        QVERIFY((centre - mainCentre).manhattanLength() <= 2);
        QCOMPARE(d->windowTitle(), title);
        QCOMPARE(d->size(), size);
        QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        const QStringList notice{"Данные выбраны на основе последнего расчета прочности. Вы можете их изменить,",
                                 "и в таблицу будут внесены измененные данные, если они не противоречат ГОСТу"};
        for (int i = 0; i < 2; ++i) {
            auto *line = child<QLabel>(d, QStringLiteral("Label%1").arg(i + 1));
            QCOMPARE(shownText(line), notice.at(i));
            QVERIFY2(line->text().startsWith("<u>"), "underlined");
            QVERIFY(line->font().bold());
            QCOMPARE(line->font().pixelSize(), 12);
        }
        QStringList headings;
        for (const char *box : {"GroupBox1", "GroupBox2"}) {
            auto *group = child<QGroupBox>(d, box);
            QCOMPARE(group->title(), QString());
            for (QLabel *label : group->findChildren<QLabel *>())
                if (label->font().bold()) {
                    QCOMPARE(label->font().pixelSize(), 13);
                    headings << label->text();
                } else {
                    QCOMPARE(label->font().pixelSize(), 11);
                }
        }
        QCOMPARE(headings, (QStringList{"Степень точности передачи", " по нормам :", "Требования к боковому зазору"}));
        QCOMPARE(d->findChildren<QComboBox *>().size(), pair->lists.size());
        for (const Pair::List &list : pair->lists) {
            auto *box = child<QComboBox>(d, list.name);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, list.items);
            QCOMPARE(box->isEditable(), list.typed);
            QCOMPARE(captionOver(box), list.caption);
        }
        // the left box holds the grades, the right one the clearance; the bevel's one list in its middle
        auto *right = child<QGroupBox>(d, "GroupBox2");
        auto *mating = child<QComboBox>(d, "cbVid_Sopriagenia");
        QCOMPARE(mating->parentWidget(), right);
        if (pair->lists.size() == 4)
            QVERIFY(qAbs(mating->geometry().center().x() - right->width() / 2) <= 4);
        auto *put = child<QPushButton>(d, "BtnPutToScreen");
        QCOMPARE(put->text(), "Вывести таблицу на экран");
        QVERIFY(put->font().bold());
        QCOMPARE(put->font().pixelSize(), 13);
        QVERIFY(!put->icon().isNull());
        QVERIFY(put->x() < child<QPushButton>(d, "btnHelp")->x());
    }

    // "Расчитать" selects every preset, whatever was selected or typed at the last visit.
    void presetsOnEveryArrival_data() { addPairRows(); }
    void presetsOnEveryArrival()
    {
        QFETCH(const Pair *, pair);
        for (int visit = 1; visit <= 3; ++visit) {
            QStringList seen;
            toGrades(*pair, [&](QDialog *grades) {
                seen = selections(grades, *pair);
                upsetLists(grades, *pair);
                grades->close();
            });
            QCOMPARE(seen, presets(*pair));
        }
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
    }

    // A typed text goes, also where the list's index stayed where the preset puts it.
    void typedTextReplaced_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirmed"); // Enter pressed after typing
        QTest::addColumn<QString>("preset");
        QTest::newRow("side clearance tolerance, other item, Enter")
            << "cbVid_dop_bok_zazor" << 0 << "x" << true << "b";
        QTest::newRow("side clearance tolerance, preset item, Enter")
            << "cbVid_dop_bok_zazor" << 3 << "bb" << true << "b";
        QTest::newRow("side clearance tolerance, preset item, only typed")
            << "cbVid_dop_bok_zazor" << 3 << "bb" << false << "b";
        QTest::newRow("centre distance class, other item, only typed") << "cbKlass_Otkl_aw" << 4 << "7" << false << "5";
        QTest::newRow("centre distance class, preset item, only typed")
            << "cbKlass_Otkl_aw" << 3 << "55" << false << "5";
    }
    void typedTextReplaced()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(bool, confirmed);
        QFETCH(QString, preset);
        QString typedShown;
        toGrades(cylindrical(), [&](QDialog *grades) {
            auto *box = child<QComboBox>(grades, list);
            box->setCurrentIndex(index);
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), typed);
            if (confirmed)
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            typedShown = box->currentText();
            grades->close();
        });
        QCOMPARE(typedShown, typed);
        QVERIFY2(child<QComboBox>(formDoTabCiL, list)->findText(typed) < 0, "typing adds no item");
        QString after;
        toGrades(cylindrical(), [&](QDialog *grades) {
            after = child<QComboBox>(grades, list)->currentText();
            grades->close();
        });
        QCOMPARE(after, preset);
    }

    // The set-up dialog is never made anew: its radio groups show the last choice.
    void radioGroupsKept_data() { addPairRows(); }
    void radioGroupsKept()
    {
        QFETCH(const Pair *, pair);
        answerModal<QDialog>([&](QDialog *setUp) {
            for (int g = 0; g < 2; ++g)
                for (QRadioButton *b :
                     child<platform::RadioGroup>(setUp, pair->radioGroups.at(g))->findChildren<QRadioButton *>())
                    if (b->text() == pair->secondItems.at(g))
                        b->click();
            answerModal<QDialog>([](QDialog *grades) { grades->close(); });
            clickIn(setUp, QStringLiteral("Vvod"));
        });
        Main_Menu->entry(pair->menuEntry)->trigger();
        QList<int> shown;
        answerModal<QDialog>([&](QDialog *setUp) {
            for (const QString &name : pair->radioGroups)
                shown << child<platform::RadioGroup>(setUp, name)->itemIndex();
            setUp->close();
        });
        Main_Menu->entry(pair->menuEntry)->trigger();
        QCOMPARE(shown, (QList<int>{1, 1}));
        QVERIFY(noDialogShown());
        for (const QString &name : pair->radioGroups)
            child<platform::RadioGroup>(pair->setUp(), name)->setItemIndex(0);
    }

    // Closing either dialog by its close box ends the way without a table, back in the main window.
    void closeBoxOpensNothing_data() { addDialogRows(); }
    void closeBoxOpensNothing()
    {
        QFETCH(const Pair *, pair);
        QFETCH(bool, atGrades);
        int shown = 0;
        const auto closeIt = [&shown](QDialog *d) {
            ++shown;
            d->close();
        };
        if (atGrades)
            toGrades(*pair, closeIt);
        else
            runMenuPath(QString::fromLatin1(pair->menuEntry), {}, closeIt);
        QCOMPARE(shown, 1);
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
        QVERIFY(noDialogShown());
    }

    // Nothing the user selects changes the tables: they are the pair's files.
    void sameTablesWhateverSelected_data() { addPairRows(); }
    void sameTablesWhateverSelected()
    {
        QFETCH(const Pair *, pair);
        QVERIFY(writeBytes(m_dir->file(pair->pinionFile), "pinion\r\n"));
        QVERIFY(writeBytes(m_dir->file(pair->wheelFile), "wheel\r\n"));
        QList<QMdiSubWindow *> opened;
        for (bool upset : {false, true}) {
            answerModal<QDialog>([&](QDialog *setUp) {
                if (upset)
                    for (const QString &name : pair->radioGroups)
                        child<platform::RadioGroup>(setUp, name)->setItemIndex(1);
                answerModal<QDialog>([&](QDialog *grades) {
                    if (upset)
                        upsetLists(grades, *pair);
                    clickIn(grades, QStringLiteral("BtnPutToScreen"));
                });
                clickIn(setUp, QStringLiteral("Vvod"));
            });
            Main_Menu->entry(pair->menuEntry)->trigger();
            QVERIFY(noDialogShown());
            opened = Main_Menu->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        }
        QCOMPARE(opened.size(), 2);
        for (QMdiSubWindow *w : opened) {
            QCOMPARE(w->findChild<drawing_tables::TableMemo *>("Memo1")->lines(), QStringList{"pinion"});
            QCOMPARE(w->findChild<drawing_tables::TableMemo *>("Memo2")->lines(), QStringList{"wheel"});
        }
        for (const QString &name : pair->radioGroups)
            child<platform::RadioGroup>(pair->setUp(), name)->setItemIndex(0);
    }

    // "Вывести таблицу на экран" leaves the dialog as every input dialog does: the main window is asked for
    // the focus back at once, so the tables open in an active main window.
    void putToScreenGivesTheMainWindowTheFocus_data() { addPairRows(); }
    void putToScreenGivesTheMainWindowTheFocus()
    {
        QFETCH(const Pair *, pair);
        QVERIFY(writeBytes(m_dir->file(pair->pinionFile), "pinion\r\n"));
        QVERIFY(writeBytes(m_dir->file(pair->wheelFile), "wheel\r\n"));
        QApplication::setActiveWindow(nullptr);
        toGrades(*pair, [](QDialog *grades) { clickIn(grades, QStringLiteral("BtnPutToScreen")); });
        QVERIFY(noDialogShown());
        QCOMPARE(Main_Menu->mdiArea()->subWindowList().size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), Main_Menu);
    }

    // "Помощь" opens the pair's page and leaves the dialog as it was.
    void helpOpensThePairsPage_data() { addDialogRows(); }
    void helpOpensThePairsPage()
    {
        QFETCH(const Pair *, pair);
        QFETCH(bool, atGrades);
        FakeViewer viewer;
        bool stillShown = false;
        const auto askHelp = [&](QDialog *d) {
            clickIn(d, QStringLiteral("btnHelp"));
            stillShown = d->isVisible() && QApplication::activeModalWidget() == d;
            d->close();
        };
        if (atGrades)
            toGrades(*pair, askHelp);
        else
            runMenuPath(QString::fromLatin1(pair->menuEntry), {}, askHelp);
        QVERIFY(stillShown);
        QTRY_COMPARE(viewer.arguments(),
                     QStringList{QStringLiteral("mk:@MSITStore:%1Torkan.chm::/%2").arg(m_dir->path(), pair->helpPage)});
        QVERIFY(Main_Menu->mdiArea()->subWindowList().isEmpty());
    }

    // No two controls overlap, none leaves its parent, and every caption has room for its text.
    void laidOutCleanly_data()
    {
        QTest::addColumn<QDialog *>("dialog");
        QTest::newRow("formTabCiL1") << static_cast<QDialog *>(formTabCiL1);
        QTest::newRow("formDoTabCiL") << static_cast<QDialog *>(formDoTabCiL);
        QTest::newRow("formTabKon1") << static_cast<QDialog *>(formTabKon1);
        QTest::newRow("formDoTabKon2") << static_cast<QDialog *>(formDoTabKon2);
    }
    void laidOutCleanly()
    {
        QFETCH(QDialog *, dialog);
        dialog->show();
        const QStringList faults = layoutFaults(dialog);
        QStringList cramped;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->fontMetrics().horizontalAdvance(shownText(label)) > label->width())
                cramped << shownText(label);
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            if (button->sizeHint().width() > button->width() + (qobject_cast<QRadioButton *>(button) ? 0 : 8))
                cramped << button->text();
        dialog->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QLatin1Char('\n'))));
    }
};

TORKAN_TEST_MAIN(TestTableDialogs)
#include "tst_table_dialogs.moc"
