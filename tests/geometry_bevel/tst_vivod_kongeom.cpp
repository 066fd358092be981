// The bevel gear result window: frame, fonts and pictures, every field's and label's text as the
// example gives it. What every report shares (bytes against the fixture, the lines where faults hide,
// rewriting, a second run beside the first, failures) is in tests/program/tst_report_windows.
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "app/ResultWindow.h"
#include "geometry_bevel/Startup.h"
#include "platform/Image.h"
#include "platform/RichEdit.h"

#include <QGroupBox>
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

const Texts kFields = {
    {"BModul", "5"},
    {"Bz1", "15"},
    {"Bz2", "30"},
    {"Bbw", "25"},
    {"BAlfa", "20"},
    {"Bha", "1"},
    {"Bc", "0,2"},
    {"Bu", "2"},
    {"BGrad", "0"},
    {"Bmin", "0"},
    {"BSec", "0"},
    {"BEgrad", "90"},
    {"BEmin", "0"},
    {"BEsec", "0"},
    {"Bdae1", "87,52198"},
    {"Bdae2", "152,6832"},
    {"Bde1", "75"},
    {"Bde2", "150"},
    {"Bd_srez1", "82"},
    {"Bd_srez2", "150"},
    {"Bdfe1", "67,84458"},
    {"Bdfe2", "142,8445"},
    {"Bx1", "0,4"},
    {"Bx2", "-0,4"},
    {"Bbw_gol1", "251,2060"},
    {"Bbw_gol2", "276,3774"},
    {"Bb1", "300"},
    {"Bb2", "300"},
    {"Bba1_grad", "32"},
    {"Bba1_min", "0"},
    {"Bba1_sec", "53"},
    {"Bba2_grad", "66"},
    {"Bba2_min", "9"},
    {"Bba2_sec", "57"},
    {"edtf1_grad", "26"},
    {"edtf1_min", "33"},
    {"edtf1_sec", "54"},
    {"edtf2_grad", "63"},
    {"edtf2_min", "26"},
    {"edtf2_sec", "5"},
    {"Bbf1_grad", "23"},
    {"Bbf1_min", "50"},
    {"Bbf1_sec", "2"},
    {"Bbf2_grad", "57"},
    {"Bbf2_min", "59"},
    {"Bbf2_sec", "6"},
    {"BRe", "83,8525491562"},
    {"BTip_rad_zazora", "постоянный по всей длине зуба"},
    {"Bsy1_0", "2,317622"},
    {"Bhay1_0", "0,014649"},
    {"Bsy2_0", "4,089686"},
    {"Bhay2_0", "0,012466"},
    {"Bsy1_1", "4,257997"},
    {"Bhay1_1", "1,516538"},
    {"Bsy2_1", "5,288197"},
    {"Bhay2_1", "1,562515"},
    {"Bsy1_2", "5,922026"},
    {"Bhay1_2", "3,033160"},
    {"Bsy2_2", "6,390847"},
    {"Bhay2_2", "3,113969"},
    {"Bsy1_3", "7,295922"},
    {"Bhay1_3", "4,557174"},
    {"Bsy2_3", "7,392520"},
    {"Bhay2_3", "4,666324"},
    {"Bsy1_4", "8,357818"},
    {"Bhay1_4", "6,080758"},
    {"Bsy2_4", "8,286541"},
    {"Bhay2_4", "6,219051"},
    {"Bsy1_5", "9,066329"},
    {"Bhay1_5", "7,594905"},
    {"Bsy2_5", "9,063773"},
    {"Bhay2_5", "7,771579"},
    {"Bsy1_6", "9,298411"},
    {"Bhay1_6", "9,085503"},
    {"Bsy2_6", "9,710774"},
    {"Bhay2_6", "9,323267"},
    {"Bsy1_7", "8,937917"},
    {"Bhay1_7", "10,53981"},
    {"Bsy2_7", "10,20516"},
    {"Bhay2_7", "10,87332"},
};

const Texts kLabels = {
    {"Label_Mod", "Внешний модуль Me="},
    {"Label_z1", "z1="},
    {"Label_z2", "z2="},
    {"Label1", "Ширина зацепления bw="},
    {"Label_Alfa", "Alfa="},
    {"Label_ha", "ha="},
    {"Label_c", "c="},
    {"Label5", "Передаточное"},
    {"Label_grad", "Град."},
    {"Label_min", "Мин."},
    {"Label_sec", "Сек."},
    {"Label8", "Град."},
    {"Label10", "Мин."},
    {"Label12", "Сек."},
    {"Label51", "Шестерни"},
    {"Label52", "Колеса"},
    {"Label53", "Внешний диам. вершин    dae="},
    {"Label54", "Внешний делит. диаметр   de="},
    {"Label55", "Диаметр среза зубьев          ="},
    {"Label56", "Внешний диаметр впадин dfe="},
    {"Label27", "Коэффициент коррекции     x="},
    {"Label28", "Расстояние от базового торца до торца малого конуса"},
    {"Label50", "Растояние от вершины конуса до базового торца"},
    {"Label48", "Шестерни"},
    {"Label49", "Колеса"},
    {"Label24", "град"},
    {"Label25", "мин"},
    {"Label26", "сек"},
    {"Label38", "град"},
    {"Label30", "мин"},
    {"Label29", "сек"},
    {"Label19", "Конуса вершин"},
    {"Label20", "Делительного конуса"},
    {"Label21", "Конуса впадин"},
    {"Label22", "Внешнее конусное расстояние  Re="},
    {"Label23", "Радиальный зазор"},
    {"Label7", "Сечен."},
    {"Label32", "Толщина"},
    {"Label33", "Высота"},
    {"Label39", "Сечен."},
    {"Label35", "Толщина"},
    {"Label36", "Высота"},
    {"Label11", "№ 1=da1"},
    {"Label14", "№ 2"},
    {"Label15", "№ 3"},
    {"Label18", "№ 4"},
    {"Label17", "№ 5"},
    {"Label16", "№ 6"},
    {"Label37", "№ 7"},
    {"Label13", "№ 8=df1"},
    {"Label40", "№ 1=da2"},
    {"Label41", "№ 2"},
    {"Label42", "№ 3"},
    {"Label43", "№ 4"},
    {"Label44", "№ 5"},
    {"Label45", "№ 6"},
    {"Label46", "№ 7"},
    {"Label47", "№ 8=df2"},
};

app::ReportWindow *calculate()
{
    return qobject_cast<app::ReportWindow *>(runToNewWindow(QStringLiteral("Geom_Kon"), {QStringLiteral("Vvod")}));
}

template <class T = QWidget> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}

// The texts of a panel's bold or plain labels that stand above all else in it: its heading.
QString headingOf(QWidget *panel)
{
    QLabel *top = nullptr;
    for (QLabel *l : panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (!top || l->y() < top->y())
            top = l;
    return top ? top->text() : QString();
}

} // namespace

class TestVivodKonGeom : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;
    QPointer<app::ReportWindow> m_shown; // the field and label rows look at one window

    app::ReportWindow *shown()
    {
        if (!m_shown)
            m_shown = calculate();
        return m_shown;
    }

private slots:
    void initTestCase() { startWindows(geometry_bevel::startupWindows()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup() { m_dir.reset(); }

    void frame()
    {
        closeAllResultWindows();
        app::ReportWindow *w = calculate();
        QVERIFY(w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), "TformVivodKonGeomProverka");
        QCOMPARE(w->windowTitle(), "Результаты расчета геометрии конической передачи");
        QCOMPARE(w->widget()->size(), QSize(687, 485));
        const QSize client = Main_Menu->mdiArea()->viewport()->size();
        QCOMPARE(w->pos(),
                 QPoint(qMax(0, (client.width() - w->width()) / 2), qMax(0, (client.height() - w->height()) / 2)));
        QCOMPARE(w->widget()->font().pixelSize(), 11);
        QLineEdit *modul = child<QLineEdit>(w, "BModul");
        QCOMPARE(modul->font().family(), "Arial");
        QCOMPARE(modul->font().pixelSize(), 11);
        QCOMPARE(modul->height(), child<QLineEdit>(w, "Bz1")->height() + 1);

        // the angle panels' headings are plain, the tooth-shape panels' bold, all 9 pixels high
        const QList<std::tuple<const char *, const char *, bool>> headings = {
            {"Panel1", "Внешний угол наклона зубьев  (Beta)", false},
            {"Panel2", "Межосевой угол", false},
            {"PanelRightShest", "ФОРМА ЗУБА ШЕСТЕРНИ", true},
            {"PanelRightKoleso", "ФОРМА ЗУБА КОЛЕСА", true},
        };
        for (const auto &[panel, text, bold] : headings) {
            QWidget *p = child(w, panel);
            QVERIFY2(p, panel);
            QCOMPARE(headingOf(p), QString::fromUtf8(text));
            QLabel *top = nullptr;
            for (QLabel *l : p->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (l->text() == QString::fromUtf8(text))
                    top = l;
            QCOMPARE(top->font().bold(), bold);
            QCOMPARE(top->font().pixelSize(), 9);
        }
        QCOMPARE(child<QGroupBox>(w, "GroupBox1")->title(), "ПОЛОВИНЫ УГЛОВ");
        QVERIFY(child<QGroupBox>(w, "GroupBox2")->title().isEmpty());
        QVERIFY(child<QGroupBox>(w, "GroupBox3")->title().isEmpty());
        for (const char *name : {"Bba1_grad", "edtf1_min", "Bbf1_sec"})
            QCOMPARE(child(w, name)->parentWidget(), child(w, "GroupBox2"));
        for (const char *name : {"Bba2_grad", "edtf2_min", "Bbf2_sec"})
            QCOMPARE(child(w, name)->parentWidget(), child(w, "GroupBox3"));
        for (const char *name : {"BRe", "BTip_rad_zazora", "Bdae1", "Bb2"})
            QCOMPARE(child(w, name)->parentWidget(), child(w, "PanelLeft"));

        // the report buffer, out of sight, lies between the two angle panels
        QWidget *buffer = child(w, "RichEdit1");
        QVERIFY(!buffer->isVisible());
        QVERIFY(child(w, "Panel1")->geometry().right() < buffer->x());
        QVERIFY(buffer->geometry().right() < child(w, "Panel2")->x());

        const QList<std::tuple<const char *, const char *, QSize>> pictures = {
            {"Image1", ":/pictures/kon_pinion.svg", {235, 193}},
            {"Image2", ":/pictures/kon_wheel.svg", {234, 192}},
        };
        for (const auto &[name, picture, size] : pictures) {
            auto *image = child<platform::Image>(w, name);
            QVERIFY2(image, name);
            QCOMPARE(image->picture(), QString::fromLatin1(picture));
            QCOMPARE(image->size(), size);
            QCOMPARE(image->sizeHint(), size);
        }
        auto *print = child<QPushButton>(w, "BitBtn1");
        auto *help = child<QPushButton>(w, "btnHelp");
        QCOMPARE(print->text(), "Печатать");
        QCOMPARE(print->size(), QSize(96, 25));
        QVERIFY(print->font().bold());
        QCOMPARE(help->text(), "Помощь");
        QVERIFY(print->geometry().right() < help->x());
    }

    // Every edit and label with its text; every edit read-only, showing its text from the beginning.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const Texts *texts : {&kFields, &kLabels})
            for (const auto &[name, text] : *texts)
                QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget *w = shown()->findChild<QWidget *>(name);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            QCOMPARE(label->text(), text);
            if (label->wordWrap()) // the two long distance labels wrap over two lines, all of it in sight
                QVERIFY(label->heightForWidth(label->width()) <= label->height());
            return;
        }
        auto *e = qobject_cast<QLineEdit *>(w);
        QVERIFY(e);
        QCOMPARE(e->text(), text);
        QVERIFY(e->isReadOnly());
        QCOMPARE(e->cursorPosition(), 0);
    }

    void everyFieldIsListed()
    {
        QStringList shownNames;
        for (QLineEdit *e : shown()->findChildren<QLineEdit *>())
            shownNames << e->objectName();
        QStringList listed;
        for (const auto &[field, text] : kFields)
            listed << QString::fromLatin1(field);
        shownNames.sort();
        listed.sort();
        QCOMPARE(shownNames, listed);
    }
};

TORKAN_TEST_MAIN(TestVivodKonGeom)
#include "tst_vivod_kongeom.moc"
