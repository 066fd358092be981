// The two result windows of the internal gear geometry: frame, fonts and pictures, every field's and
// label's text as the example gives it, and which edits take typing. What every report shares (bytes
// against the fixture, the lines where faults hide, rewriting, a second run beside the first,
// failures) is in tests/program/tst_report_windows.
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "app/ResultWindow.h"
#include "geometry_internal/Startup.h"
#include "platform/Image.h"
#include "platform/RichEdit.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace testsupport;

namespace {

using Texts = QList<QPair<const char *, const char *>>;

// The top strip, "ПАРАМЕТРЫ ПЕРЕДАЧИ", "ДИАМЕТРЫ" and "ЗУБОМЕРНЫЕ РАЗМЕРЫ": the same labels in both
// windows.
const Texts kCommonLabels = {
    {"Label_Mod", "M="},
    {"Label_z1", "z1="},
    {"Label_z2", "z2="},
    {"Label_x1", "x1="},
    {"Label_x2", "x2="},
    {"Label_Alfa", "Alfa="},
    {"Label_ha", "ha="},
    {"Label_c", "c="},
    {"Label_grad", "Град."},
    {"Label_min", "Мин."},
    {"Label_sec", "Сек."},
    {"Label22", "ПАРАМЕТРЫ ПЕРЕДАЧИ"},
    {"Label10", "Межосевое расстояние           aw="},
    {"Label11", "Передаточное отношение           u="},
    {"Label12", "Коэффициент перекрытия         e="},
    {"Label13", "Угол зацепления              Alfa (tw)="},
    {"Label14", "ДИАМЕТРЫ"},
    {"Label15", "Шестерни"},
    {"Label16", "Колеса"},
    {"Label17", "Вершин                da="},
    {"Label18", "Делительный       d="},
    {"Label19", "Основной            db="},
    {"Label20", "Начальный         dw="},
    {"Label21", "Впадин                 df="},
    {"Label23", "ЗУБОМЕРНЫЕ РАЗМЕРЫ"},
    {"Label29", "Шестерни"},
    {"Label30", "Колеса"},
    {"Label24", "Длина общей"},
    {"Label38", "нормали"},
    {"Label25", "Зубьев в длине"},
    {"Label26", "общей нормали"},
    {"Label27", "Толщина по хорде"},
    {"Label28", "Высота до хорды"},
    {"Label1", "Сечен."},
    {"Label32", "Толщина"},
    {"Label33", "Высота"},
    {"Label2", "№ 1=da1"},
    {"Label4", "№ 2"},
    {"Label5", "№ 3"},
    {"Label9", "№ 4"},
    {"Label8", "№ 5"},
    {"Label6", "№ 6"},
    {"Label37", "№ 7"},
    {"Label3", "№ 8=df1"},
};

const Texts kStandardLabels = {
    {"Label31", "ФОРМА ЗУБА ШЕСТЕРНИ"},
    {"Label36", "ПАРАМЕТРЫ ДОЛБЯКА"},
    {"Label39", "Модуль "},
    {"Label40", "Число зубьев долбяка"},
    {"Label41", "Диаметр вершин"},
    {"Label42", "Коэффициент коррекции долбяка"},
    {"Label34", "Расчет геометрии произведен из условия, что внутренние зубья нарезаны долбяком по ГОСТ 9323-79 с "
                "параметрами :"},
    {"Label35", "Примечание: взят долбяк с максимально допустимым числом зубьев из условия избежания среза вершин "
                "зуба колеса неактивными зубьями долбяка. Используются модули только от 1 до 12 (согласно ГОСТ "
                "9323-79) "},
};

const Texts kGeneralLabels = {
    {"Label39", "Сечен."}, {"Label35", "Толщина"}, {"Label36", "Высота"},  {"Label40", "№ 1=da2"},
    {"Label41", "№ 2"},    {"Label42", "№ 3"},     {"Label43", "№ 4"},     {"Label44", "№ 5"},
    {"Label45", "№ 6"},    {"Label46", "№ 7"},     {"Label47", "№ 8=df2"},
};

const Texts kStandardFields = {
    {"BModul", "5"},
    {"Bz1", "20"},
    {"Bz2", "100"},
    {"Bx1", "0"},
    {"Bx2", "0"},
    {"BAlfa", "20"},
    {"Bha", "1"},
    {"Bc", "0.25"},
    {"BGrad", "0"},
    {"Bmin", "0"},
    {"BSec", "0"},
    {"BAw", "200"},
    {"Bu", "5"},
    {"Be", "1.858"},
    {"Balfatw", "20.000"},
    {"Bda1", "109,9762"},
    {"Bda2", "490"},
    {"Bd1", "100"},
    {"Bd2", "500"},
    {"Bdb1", "93,96926"},
    {"Bdb2", "469,8463"},
    {"Bdw1", "100"},
    {"Bdw2", "500"},
    {"Bdf1", "87,5"},
    {"Bdf2", "512,4762"},
    {"Bw1", "38,30219"},
    {"Bw2", "176,7503"},
    {"Bzn1", "3"},
    {"Bzn2", "12"},
    {"Bsy1", "7,852642"},
    {"Bsy2", "7,853658"},
    {"Bhay1", "5,154435"},
    {"Bhay2", "4,969158"},
    {"Bsy1_0", "3,487486"},
    {"Bhay1_0", "0,027655"},
    {"Bsy1_1", "5,200166"},
    {"Bhay1_1", "1,668807"},
    {"Bsy1_2", "6,627911"},
    {"Bhay1_2", "3,317060"},
    {"Bsy1_3", "7,746157"},
    {"Bhay1_3", "4,966065"},
    {"Bsy1_4", "8,508294"},
    {"Bhay1_4", "6,608476"},
    {"Bsy1_5", "8,763680"},
    {"Bhay1_5", "8,232124"},
    {"Bsy1_6", "8,464077"},
    {"Bhay1_6", "9,830569"},
    {"Bsy1_7", "8,164473"},
    {"Bhay1_7", "11,42901"},
    {"Bm0", "5"},
    {"Bz_dol", "25"},
    {"Bd_dol", "139"},
    {"Bx_dol", "0,15"},
};

const Texts kGeneralFields = {
    {"BModul", "6"},
    {"Bz1", "20"},
    {"Bz2", "100"},
    {"Bx1", "0"},
    {"Bx2", "0"},
    {"BAlfa", "20"},
    {"Bha", "1"},
    {"Bc", "0,25"},
    {"BGrad", "0"},
    {"Bmin", "0"},
    {"BSec", "0"},
    {"BAw", "240,000"},
    {"Bu", "5"},
    {"Be", "1.626"},
    {"Balfatw", "20,000"},
    {"Bda1", "132"},
    {"Bda2", "590,4"},
    {"Bd1", "120"},
    {"Bd2", "600"},
    {"Bdb1", "112,7631"},
    {"Bdb2", "563,8155"},
    {"Bdw1", "120,0000"},
    {"Bdw2", "600,0000"},
    {"Bdf1", "105"},
    {"Bdf2", "615"},
    {"Bw1", "45,96263"},
    {"Bw2", "212,1003"},
    {"Bzn1", "3"},
    {"Bzn2", "12"},
    {"Bsy1", "9,415091"},
    {"Bsy2", "10,35204"},
    {"Bhay1", "6,184959"},
    {"Bhay2", "5,955522"},
    {"Bsy1_0", "4,168586"},
    {"Bhay1_0", "0,032919"},
    {"Bsy2_0", "6,056260"},
    {"Bhay2_0", "-0,015531"},
    {"Bsy1_1", "6,228243"},
    {"Bhay1_1", "2,004295"},
    {"Bsy2_1", "7,223579"},
    {"Bhay2_1", "1,735177"},
    {"Bsy1_2", "7,945398"},
    {"Bhay1_2", "3,984257"},
    {"Bsy2_2", "8,467497"},
    {"Bhay2_2", "3,484281"},
    {"Bsy1_3", "9,290569"},
    {"Bhay1_3", "5,965163"},
    {"Bsy2_3", "9,784894"},
    {"Bhay2_3", "5,231595"},
    {"Bsy1_4", "10,20784"},
    {"Bhay1_4", "7,938183"},
    {"Bsy2_4", "11,17314"},
    {"Bhay2_4", "6,976934"},
    {"Bsy1_5", "10,51717"},
    {"Bhay1_5", "9,888728"},
    {"Bsy2_5", "12,63001"},
    {"Bhay2_5", "8,720113"},
    {"Bsy1_6", "10,15727"},
    {"Bhay1_6", "11,80888"},
    {"Bsy2_6", "14,15356"},
    {"Bhay2_6", "10,46094"},
    {"Bsy1_7", "9,797368"},
    {"Bhay1_7", "13,72904"},
    {"Bsy2_7", "15,74210"},
    {"Bhay2_7", "12,19924"},
};

// The shaper cutter's edits: the only ones of any result window that take typing.
const QStringList kCutterEdits = {"Bm0", "Bz_dol", "Bd_dol", "Bx_dol"};

struct Variant
{
    const char *button; // in the choice dialog
    const char *windowClass;
    QSize client;
    bool onMainWindow; // centred on the main window, else in its client area
    int fontPixels;
    QStringList pictures; // Image1, Image2
    QList<QSize> pictureSizes;
    const Texts *fields;
    Texts labels;
};

const Variant &calculation(const QString &which)
{
    static const Variant standard{"btnWnuGeomStand",
                                  "TformVivodWnuGeomStandart",
                                  {636, 458},
                                  true,
                                  11,
                                  {":/pictures/wnu_std_pinion.svg"},
                                  {{212, 192}},
                                  &kStandardFields,
                                  kCommonLabels + kStandardLabels};
    static const Variant general{"btnWnuGeomObchii",
                                 "TformVivodWnuGeomObchii",
                                 {635, 457},
                                 false,
                                 10,
                                 {":/pictures/wnu_obch_pinion.svg", ":/pictures/wnu_obch_wheel.svg"},
                                 {{213, 191}, {213, 191}},
                                 &kGeneralFields,
                                 kCommonLabels + kGeneralLabels};
    return which == QLatin1String("standard") ? standard : general;
}

app::ReportWindow *calculate(const QString &which)
{
    return qobject_cast<app::ReportWindow *>(runToNewWindow(
        QStringLiteral("Geom_Wnu"), {QString::fromLatin1(calculation(which).button), QStringLiteral("Vvod")}));
}

QLineEdit *edit(QWidget *w, const QString &name)
{
    return w->findChild<QLineEdit *>(name);
}

void addCalculationRows()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("standard") << "standard";
    QTest::newRow("general") << "general";
}

} // namespace

class TestVivodWnuGeom : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;
    // The field and label rows look at one window of each calculation, opened once.
    QHash<QString, QPointer<app::ReportWindow>> m_shown;

    app::ReportWindow *shown(const QString &which)
    {
        QPointer<app::ReportWindow> &w = m_shown[which];
        if (!w)
            w = calculate(which);
        return w;
    }

private slots:
    void initTestCase() { startWindows(geometry_internal::startupWindows()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup() { m_dir.reset(); }

    void frame_data() { addCalculationRows(); }
    void frame()
    {
        QFETCH(QString, which);
        const Variant &c = calculation(which);
        closeAllResultWindows();
        app::ReportWindow *w = calculate(which);
        QVERIFY(w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), c.windowClass);
        QCOMPARE(w->windowTitle(), "Результаты расчета геометрии цилиндрической передачи внутреннего зацепления");
        QCOMPARE(w->widget()->size(), c.client);
        QPoint expected;
        if (c.onMainWindow) {
            const QRect main = Main_Menu->frameGeometry();
            expected = {main.left() + (main.width() - w->width()) / 2, main.top() + (main.height() - w->height()) / 2};
        } else {
            const QSize client = Main_Menu->mdiArea()->viewport()->size();
            expected = {(client.width() - w->width()) / 2, (client.height() - w->height()) / 2};
        }
        QCOMPARE(w->pos(), QPoint(qMax(0, expected.x()), qMax(0, expected.y())));

        QCOMPARE(w->widget()->font().pixelSize(), c.fontPixels);
        QCOMPARE(edit(w, "Bz1")->font().pixelSize(), c.fontPixels);
        QLineEdit *modul = edit(w, "BModul");
        QCOMPARE(modul->font().family(), "Arial");
        QCOMPARE(modul->font().pixelSize(), 11);
        QCOMPARE(modul->height(), edit(w, "Bz1")->height() + 1);
        for (const char *heading : {"Label22", "Label14", "Label23"}) {
            const QFont f = w->findChild<QLabel *>(heading)->font();
            QVERIFY2(f.bold() && f.pixelSize() == 9, heading);
        }
        QVERIFY(!w->findChild<QWidget *>("RichEdit1")->isVisible());
        auto *print = w->findChild<QPushButton *>("BitBtn1");
        auto *help = w->findChild<QPushButton *>("btnHelp");
        QCOMPARE(print->text(), "Печатать");
        QCOMPARE(print->size(), QSize(96, 25));
        QVERIFY(print->font().bold() && print->font().pixelSize() == 11);
        QCOMPARE(help->text(), "Помощь");
        QVERIFY(!help->font().bold() && help->font().pixelSize() == 11);
        QVERIFY(print->geometry().right() < help->geometry().left());
        QCOMPARE(print->y(), help->y());
        const auto images = w->findChildren<platform::Image *>();
        QCOMPARE(images.size(), c.pictures.size());
        for (int i = 0; i < c.pictures.size(); ++i) {
            auto *image = w->findChild<platform::Image *>(QStringLiteral("Image%1").arg(i + 1));
            QVERIFY(image);
            QCOMPARE(image->picture(), c.pictures.at(i));
            QCOMPARE(image->size(), c.pictureSizes.at(i));
            QCOMPARE(image->sizeHint(), image->size()); // the picture is drawn at its own size
        }
    }

    // Every edit and label with its text; the edits read-only but for the shaper cutter's, each
    // showing its text from the beginning.
    void texts_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const QString which : {"standard", "general"})
            for (const Texts *texts : {calculation(which).fields, &calculation(which).labels})
                for (const auto &[name, text] : *texts)
                    QTest::addRow("%s, %s", qPrintable(which), name)
                        << which << QString::fromLatin1(name) << QString::fromUtf8(text);
    }
    void texts()
    {
        QFETCH(QString, which);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget *w = shown(which)->findChild<QWidget *>(name);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            QCOMPARE(label->text(), text);
            return;
        }
        auto *e = qobject_cast<QLineEdit *>(w);
        QVERIFY(e);
        QCOMPARE(e->text(), text);
        QCOMPARE(e->isReadOnly(), !(which == QLatin1String("standard") && kCutterEdits.contains(name)));
        QCOMPARE(e->cursorPosition(), 0);
    }

    // No edit besides those of the tables above.
    void everyFieldIsListed_data() { addCalculationRows(); }
    void everyFieldIsListed()
    {
        QFETCH(QString, which);
        QStringList shownNames;
        for (QLineEdit *e : shown(which)->findChildren<QLineEdit *>())
            shownNames << e->objectName();
        QStringList listed;
        for (const auto &[field, text] : *calculation(which).fields)
            listed << QString::fromLatin1(field);
        shownNames.sort();
        listed.sort();
        QCOMPARE(shownNames, listed);
    }

    // The notes of the standard window wrap within their columns; the panel headings of both are
    // "Угол наклона зубьев  (Beta)" over the helix angle, and the cutter's heading is 11 pixels high.
    void notesAndHeadings_data() { addCalculationRows(); }
    void notesAndHeadings()
    {
        QFETCH(QString, which);
        app::ReportWindow *w = shown(which);
        QStringList headings;
        for (QLabel *l : w->findChild<QWidget *>("Panel1")->findChildren<QLabel *>())
            if (l->font().bold())
                headings << l->text();
        QCOMPARE(headings, QStringList{"Угол наклона зубьев  (Beta)"});
        if (which != QLatin1String("standard"))
            return;
        for (const char *note : {"Label34", "Label35"}) {
            auto *l = w->findChild<QLabel *>(note);
            QVERIFY2(l->wordWrap(), note);
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), note); // the whole text is in sight
        }
        QVERIFY(w->findChild<QLabel *>("Label34")->width() <= 110);
        QVERIFY(w->findChild<QLabel *>("Label35")->width() >= 370);
        const QFont cutter = w->findChild<QLabel *>("Label36")->font();
        QVERIFY(cutter.bold() && cutter.pixelSize() == 11);
    }

    // The report and the buffer are done before the window is shown: what the user types into the
    // cutter's edits afterwards reaches neither.
    void typingIntoTheCutterChangesNeitherBufferNorFile()
    {
        closeAllResultWindows();
        app::ReportWindow *w = calculate(QStringLiteral("standard"));
        QVERIFY(w);
        const QString report = m_dir->file(QStringLiteral("WnuGeomPoverkaStd.txt"));
        const QByteArray file = bytesOf(report);
        const QStringList buffer = w->reportBuffer()->lines();
        QCOMPARE(buffer.size(), 57);
        for (const QString &name : kCutterEdits) {
            QLineEdit *e = edit(w, name);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, "99");
            QCOMPARE(e->text(), "99"); // the edit took the typing
        }
        QCOMPARE(w->reportBuffer()->lines(), buffer);
        QCOMPARE(bytesOf(report), file);
        QCOMPARE(buffer.at(53), "Модуль долбяка__________________ m = 5");
        // a new run writes the example again, not what this window now shows
        app::ReportWindow *second = calculate(QStringLiteral("standard"));
        QVERIFY(second);
        QCOMPARE(edit(second, "Bm0")->text(), "5");
        QCOMPARE(bytesOf(report), file);
        QCOMPARE(edit(w, "Bm0")->text(), "99");
    }
};

TORKAN_TEST_MAIN(TestVivodWnuGeom)
#include "tst_vivod_wnugeom.moc"
