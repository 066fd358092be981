// The external gear check calculation: the choice and input dialogs, the result window, and the
// report file "NarGeomPoverka.txt" with its failures.
#include "FakeViewer.h"
#include "Files.h"
#include "Fixture.h"
#include "GeometryFlow.h"
#include "TestMain.h"
#include "app/StartupTable.h"
#include "platform/Cp1251.h"
#include "platform/RichEdit.h"
#include "platform/testing/ProgramDirOverride.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace testsupport;

namespace {

// The report as it must be: typed from the table of the report's 50 lines in UTF-8 with LF ends,
// then `sed 's/$/\r/' | iconv -f UTF-8 -t CP1251`. `iconv -f CP1251` shows it readably.
QByteArray expectedReport()
{
    return bytesOf(sourceDir() + QStringLiteral("/tests/geometry_external/fixtures/NarGeomPoverka.txt"));
}

QStringList expectedLines()
{
    QStringList lines = QString::fromLatin1(expectedReport()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (QString &l : lines) // back from the fixture's bytes through our own table
        l = platform::cp1251::decode(l.toLatin1());
    return lines;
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
    void initTestCase()
    {
        app::createStartupWindows(app::startupTable());
        Main_Menu->resize(1100, 800);
        Main_Menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main_Menu));
        QCOMPARE(expectedReport().size(), 2027);
    }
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
            focused = d->focusWidget();
            for (const char *b : {"ButtonNarGeomProekt", "ButtonNarGeomProverka", "ButtonVixod"})
                buttons << d->findChild<QPushButton *>(QString::fromLatin1(b))->text();
            d->close(); // the title bar's close button acts as "Выход"
        });
        Main_Menu->entry("Geom_Nar")->trigger();
        QCOMPARE(title, "  РАСЧЕТ ГЕОМЕТРИИ ВНЕШНЕГО ЗУБЧАТОГО ЗАЦЕПЛЕНИЯ");
        QCOMPARE(buttons, (QStringList{"Проектный", "Проверочный", "Выход"}));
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
            focused = input->focusWidget()->objectName();
            QWidget *w = input->focusWidget();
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

    void reportFileByteForByte()
    {
        TformVivodNarGeomProverka *w = runCheckCalculation();
        QVERIFY(w);
        QVERIFY(!formVvodNarGeomProverka->isVisible());
        QVERIFY(!formViborNarGeom->isVisible());
        QVERIFY(!QApplication::activeModalWidget()); // back in the main window
        QCOMPARE(bytesOf(m_dir->file("NarGeomPoverka.txt")), expectedReport());
        QCOMPARE(w->reportBuffer()->lines(), expectedLines());
        QCOMPARE(Main_Menu->mdiArea()->activeSubWindow(), w);
    }

    void resultWindow()
    {
        TformVivodNarGeomProverka *w = runCheckCalculation();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), "Результаты расчета геометрии цилиндрической передачи внешнего зацепления");
        QCOMPARE(w->widget()->size(), QSize(635, 459));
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

    void olderLongerFileFullyReplaced()
    {
        QFile old(m_dir->file("NarGeomPoverka.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'x') + "\r\nстарый отчёт\r\n");
        old.close();
        QVERIFY(runCheckCalculation());
        QCOMPARE(bytesOf(m_dir->file("NarGeomPoverka.txt")), expectedReport());
    }

    void windowsKeepTheirOwnBuffers()
    {
        TformVivodNarGeomProverka *first = runCheckCalculation();
        TformVivodNarGeomProverka *second = runCheckCalculation();
        QVERIFY(first && second && first != second);
        QCOMPARE(Main_Menu->mdiArea()->subWindowList().size(), 2);
        QPointer<TformVivodNarGeomProverka> gone = first;
        first->close();
        QTRY_VERIFY(!gone);
        QCOMPARE(second->reportBuffer()->lines(), expectedLines());

        // the file is read once: what happens to it later does not reach the window
        QVERIFY(QFile::remove(m_dir->file("NarGeomPoverka.txt")));
        QCOMPARE(second->reportBuffer()->lines(), expectedLines());
        QFile edited(m_dir->file("NarGeomPoverka.txt"));
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write("changed\r\n");
        edited.close();
        QCOMPARE(second->reportBuffer()->lines(), expectedLines());
        QCOMPARE(bytesOf(m_dir->file("NarGeomPoverka.txt")), QByteArray("changed\r\n"));
    }

    void unwritableReportShowsErrorAndKeepsWindow_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("a folder where the report should be") << false;
        QTest::newRow("read-only program folder") << true;
    }
    void unwritableReportShowsErrorAndKeepsWindow()
    {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("permissions do not bind root");
        const QString report = m_dir->file("NarGeomPoverka.txt");
        if (readOnlyFolder)
            QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        else
            QVERIFY(QDir().mkdir(report));

        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            TformVivodNarGeomProverka *w = runCheckCalculation();
            QVERIFY(w);
            QVERIFY(w->isVisible());
            QCOMPARE(w->reportBuffer()->lines(), QStringList{"RichEdit1"});
        }
        if (readOnlyFolder)
            QFile::setPermissions(m_dir->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QCOMPARE(seen.at(0).title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QVERIFY2(seen.at(0).text.contains(report), qPrintable(seen.at(0).text));
        QVERIFY(!formVvodNarGeomProverka->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void helpButtons()
    {
        testsupport::FakeViewer viewer;
        const QString location =
            QStringLiteral("mk:@MSITStore:") + m_dir->path() + QStringLiteral("Torkan.chm::/Nar_Geom_Proverka.htm");
        runExternalGeometry("ButtonNarGeomProverka", [](QDialog *input) {
            clickIn(input, "btnHelp");
            QVERIFY(input->isVisible()); // the dialog stays open and modal
            input->close();
        });
        QTRY_COMPARE(viewer.arguments(), QStringList{location});
        QFile::remove(viewer.folder() + QStringLiteral("/hh.exe.args"));
        TformVivodNarGeomProverka *w = runCheckCalculation();
        QVERIFY(w);
        clickIn(w, "btnHelp");
        QTRY_COMPARE(viewer.arguments(), QStringList{location});
    }
};

TORKAN_TEST_MAIN(TestNarGeomProverka)
#include "tst_nargeom_proverka.moc"
