// Starting the help viewer: how a location splits into file and page, the order in which viewers
// are tried (hh.exe, the program's own beside it, kchmviewer, xchm), what each one receives, a viewer
// that is found but cannot start, and the errors that name the help file when nothing can show it.
#include "Child.h"
#include "FakeViewer.h"
#include "platform/HelpViewer.h"
#include "platform/testing/ProgramDirOverride.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using testsupport::FakeViewer;

namespace {

// A program found on PATH or beside the program whose start fails: its interpreter is missing.
void installBroken(const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    script.write("#!/nonexistent/interpreter\n");
    script.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

    // The program's folder, with blanks and Cyrillic letters, holding a help file; also the working
    // directory, where the bare file name is looked for.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startDir;

    QString expand(QString text) const { return text.replace(QStringLiteral("%dir"), m_dir->path()); }
    QStringList expand(QStringList list) const
    {
        for (QString &s : list)
            s = expand(s);
        return list;
    }

    // The location that a viewer argument of the table names, with %dir expanded.
    platform::HelpLocation at(const QString &argument) const { return platform::parseHelpLocation(expand(argument)); }

private slots:
    void initTestCase() { m_startDir = QDir::currentPath(); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Мои расчёты XXXXXX"));
        QVERIFY(m_dir->isValid());
        QFile help(m_dir->filePath(QStringLiteral("Torkan.chm")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("Расчёты::"))));
        QVERIFY(QFile::copy(help.fileName(), m_dir->filePath(QStringLiteral("Расчёты::/Torkan.chm"))));
        QVERIFY(QDir::setCurrent(m_dir->path()));
        platform::testing::setProgramDir(m_dir->path());
    }
    void cleanup()
    {
        platform::testing::setProgramDir(QString());
        QDir::setCurrent(m_startDir);
        m_dir.reset();
    }

    void parseLocation_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("page");
        QTest::newRow("one page") << "mk:@MSITStore:/opt/calc/Torkan.chm::/Tab_Kon.htm"
                                  << "/opt/calc/Torkan.chm"
                                  << "Tab_Kon.htm";
        QTest::newRow("a Windows folder") << "mk:@MSITStore:C:\\Calc\\Torkan.chm::/Tab_Kon.htm"
                                          << "C:\\Calc\\Torkan.chm"
                                          << "Tab_Kon.htm";
        QTest::newRow("the page mark inside a folder name: the last one is the page's")
            << "mk:@MSITStore:/home/инженер/Расчёты::/Torkan.chm::/Tab_Kon.htm"
            << "/home/инженер/Расчёты::/Torkan.chm"
            << "Tab_Kon.htm";
        QTest::newRow("a page in a folder, with an anchor") << "mk:@MSITStore:/opt/Torkan.chm::/sub/page.htm#part2"
                                                            << "/opt/Torkan.chm"
                                                            << "sub/page.htm#part2";
        QTest::newRow("the ms-its form") << "ms-its:/opt/Torkan.chm::/Kon_Geom.htm"
                                         << "/opt/Torkan.chm"
                                         << "Kon_Geom.htm";
        QTest::newRow("the prefix in another case") << "MK:@MSITSTORE:/opt/Torkan.chm::/Kon_Geom.htm"
                                                    << "/opt/Torkan.chm"
                                                    << "Kon_Geom.htm";
        QTest::newRow("a location without a page") << "mk:@MSITStore:/opt/Torkan.chm"
                                                   << "/opt/Torkan.chm"
                                                   << "";
        QTest::newRow("a bare file name") << "Torkan.chm"
                                          << "Torkan.chm"
                                          << "";
        QTest::newRow("a bare name is never split") << "/home/a::/Torkan.chm"
                                                    << "/home/a::/Torkan.chm"
                                                    << "";
    }
    void parseLocation()
    {
        QFETCH(QString, location);
        QFETCH(QString, file);
        QFETCH(QString, page);
        const platform::HelpLocation parsed = platform::parseHelpLocation(location);
        QCOMPARE(parsed.file, file);
        QCOMPARE(parsed.page, page);
    }

    void viewerArgument_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("argument");
        QTest::newRow("one page") << "/opt/calc/Torkan.chm"
                                  << "Tab_Kon.htm"
                                  << "mk:@MSITStore:/opt/calc/Torkan.chm::/Tab_Kon.htm";
        QTest::newRow("blanks and cyrillic") << "/home/инженер/Мои расчёты/Torkan.chm"
                                             << "Kon_Geom.htm#top"
                                             << "mk:@MSITStore:/home/инженер/Мои расчёты/Torkan.chm::/Kon_Geom.htm#top";
        QTest::newRow("the whole file: its bare name") << "Torkan.chm"
                                                       << ""
                                                       << "Torkan.chm";
    }
    // What crosses to the viewer's process: hh.exe takes any location, found or not.
    void viewerArgument()
    {
        QFETCH(QString, file);
        QFETCH(QString, page);
        QFETCH(QString, argument);
        FakeViewer fake;
        platform::startHelpViewer({file, page});
        QTRY_COMPARE(fake.arguments(), QStringList{argument});
    }

    void viewerReceivesArgument_data()
    {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("expected");
        const QString page = QStringLiteral("mk:@MSITStore:%dir/Torkan.chm::/Tab_Kon.htm");
        const QString markInFolder = QStringLiteral("mk:@MSITStore:%dir/Расчёты::/Torkan.chm::/Tab_Kon.htm");
        QTest::newRow("hh.exe, one page") << "hh.exe" << page << QStringList{page};
        QTest::newRow("hh.exe, contents") << "hh.exe"
                                          << "Torkan.chm" << QStringList{"Torkan.chm"};
        QTest::newRow("hh.exe, page mark inside a folder name")
            << "hh.exe" << markInFolder << QStringList{markInFolder};
        QTest::newRow("kchmviewer, one page")
            << "kchmviewer" << page << QStringList{"-showPage", "Tab_Kon.htm", "%dir/Torkan.chm"};
        QTest::newRow("kchmviewer, contents") << "kchmviewer"
                                              << "Torkan.chm" << QStringList{"Torkan.chm"};
        QTest::newRow("kchmviewer, page mark inside a folder name")
            << "kchmviewer" << markInFolder << QStringList{"-showPage", "Tab_Kon.htm", "%dir/Расчёты::/Torkan.chm"};
        QTest::newRow("xchm, one page") << "xchm" << page << QStringList{"file:%dir/Torkan.chm#xchm:/Tab_Kon.htm"};
        QTest::newRow("xchm, contents") << "xchm"
                                        << "Torkan.chm" << QStringList{"Torkan.chm"};
        QTest::newRow("xchm, page mark inside a folder name")
            << "xchm" << markInFolder << QStringList{"file:%dir/Расчёты::/Torkan.chm#xchm:/Tab_Kon.htm"};
    }
    void viewerReceivesArgument()
    {
        QFETCH(QString, viewer);
        QFETCH(QString, argument);
        QFETCH(QStringList, expected);
        FakeViewer fake(viewer);
        platform::startHelpViewer(at(argument));
        QTRY_COMPARE(fake.arguments(viewer), expand(expected));
    }

    void ownViewerBesideTheProgram_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("one page, unchanged") << "mk:@MSITStore:%dir/Torkan.chm::/Kon_Geom.htm";
        QTest::newRow("page mark inside a folder name, unchanged")
            << "mk:@MSITStore:%dir/Расчёты::/Torkan.chm::/Kon_Geom.htm";
        QTest::newRow("contents, unchanged") << "Torkan.chm";
    }
    void ownViewerBesideTheProgram()
    {
        QFETCH(QString, argument);
        FakeViewer beside(platform::ownHelpViewerName());
        FakeViewer onPath(QStringLiteral("kchmviewer"));
        onPath.alsoInstall(QStringLiteral("xchm"));
        platform::testing::setProgramDir(beside.folder());
        platform::startHelpViewer(at(argument));
        QVERIFY(onPath.waitForStartedProgramsToEnd());
        QCOMPARE(beside.arguments(platform::ownHelpViewerName()), QStringList{expand(argument)});
        QVERIFY(onPath.arguments(QStringLiteral("kchmviewer")).isEmpty());
        QVERIFY(onPath.arguments(QStringLiteral("xchm")).isEmpty());
    }

    void order_data()
    {
        QTest::addColumn<QStringList>("onPath");
        QTest::addColumn<QStringList>("beside");
        QTest::addColumn<QStringList>("broken");
        QTest::addColumn<QString>("starts");
        QTest::newRow("hh.exe before all others")
            << QStringList{"hh.exe", "kchmviewer", "xchm"} << QStringList{"torkan-help"} << QStringList{} << "hh.exe";
        QTest::newRow("our viewer before kchmviewer and xchm")
            << QStringList{"kchmviewer", "xchm"} << QStringList{"torkan-help"} << QStringList{} << "torkan-help";
        QTest::newRow("kchmviewer before xchm")
            << QStringList{"kchmviewer", "xchm"} << QStringList{} << QStringList{} << "kchmviewer";
        QTest::newRow("xchm last") << QStringList{"xchm"} << QStringList{} << QStringList{} << "xchm";
        QTest::newRow("our viewer counts only beside the program")
            << QStringList{"torkan-help", "xchm"} << QStringList{} << QStringList{} << "xchm";
        QTest::newRow("an hh.exe that cannot start is passed over")
            << QStringList{"kchmviewer"} << QStringList{} << QStringList{"hh.exe"} << "kchmviewer";
        QTest::newRow("our viewer that cannot start is passed over")
            << QStringList{"xchm"} << QStringList{} << QStringList{"torkan-help"} << "xchm";
        QTest::newRow("a kchmviewer that cannot start is passed over")
            << QStringList{"xchm"} << QStringList{} << QStringList{"kchmviewer"} << "xchm";
    }
    void order()
    {
        QFETCH(QStringList, onPath);
        QFETCH(QStringList, beside);
        QFETCH(QStringList, broken);
        QFETCH(QString, starts);
        FakeViewer programFolder{QString()};
        FakeViewer path{QString()};
        for (const QString &name : beside)
            programFolder.alsoInstall(name);
        for (const QString &name : onPath)
            path.alsoInstall(name);
        for (const QString &name : broken)
            installBroken(name == platform::ownHelpViewerName() ? programFolder.folder() : path.folder(), name);
        platform::testing::setProgramDir(programFolder.folder());

        platform::startHelpViewer({expand(QStringLiteral("%dir/Torkan.chm")), QStringLiteral("Proch_Stand.htm")});
        const FakeViewer &started = beside.contains(starts) ? programFolder : path;
        QVERIFY(path.waitForStartedProgramsToEnd());
        QVERIFY(!started.arguments(starts).isEmpty());
        for (const QString &name : onPath + beside)
            if (name != starts) {
                QVERIFY2(path.arguments(name).isEmpty(), qPrintable(name));
                QVERIFY2(programFolder.arguments(name).isEmpty(), qPrintable(name));
            }
    }

    void nothingCanShowTheFile_data()
    {
        QTest::addColumn<QStringList>("onPath");
        QTest::addColumn<QStringList>("broken");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("error");
        const QString noViewer = QStringLiteral(
            "Не удалось открыть файл справки «%dir/Torkan.chm»: не удалось запустить ни одну программу просмотра "
            "справки (torkan-help в папке программы, kchmviewer, xchm)");
        QTest::newRow("no viewer, one page")
            << QStringList{} << QStringList{} << "mk:@MSITStore:%dir/Torkan.chm::/Kon_Geom.htm" << noViewer;
        QTest::newRow("no viewer, contents from the working directory")
            << QStringList{} << QStringList{} << "Torkan.chm" << noViewer;
        QTest::newRow("only viewers that cannot start") << QStringList{} << QStringList{"hh.exe", "kchmviewer", "xchm"}
                                                        << "mk:@MSITStore:%dir/Torkan.chm::/Kon_Geom.htm" << noViewer;
        QTest::newRow("no help file, one page")
            << QStringList{"kchmviewer", "xchm"} << QStringList{} << "mk:@MSITStore:%dir/Нет/Torkan.chm::/Kon_Geom.htm"
            << "Файл справки «%dir/Нет/Torkan.chm» не найден";
        QTest::newRow("no help file in the working directory")
            << QStringList{"kchmviewer"} << QStringList{} << "Torkan2.chm"
            << "Файл справки «%dir/Torkan2.chm» не найден";
        QTest::newRow("a folder where the help file should be")
            << QStringList{"kchmviewer"} << QStringList{} << "mk:@MSITStore:%dir/Расчёты::::/Kon_Geom.htm"
            << "Файл справки «%dir/Расчёты::» не найден";
    }
    void nothingCanShowTheFile()
    {
        QFETCH(QStringList, onPath);
        QFETCH(QStringList, broken);
        QFETCH(QString, argument);
        QFETCH(QString, error);
        FakeViewer path{QString()};
        for (const QString &name : onPath)
            path.alsoInstall(name);
        for (const QString &name : broken)
            installBroken(path.folder(), name);
        QCOMPARE(testsupport::errorOf([&] { platform::startHelpViewer(at(argument)); }), expand(error));
        QVERIFY(path.waitForStartedProgramsToEnd());
        for (const QString &name : onPath)
            QVERIFY2(path.arguments(name).isEmpty(), qPrintable(name));
    }

    // hh.exe reports a missing file itself, as it always has.
    void hhExeGetsEvenAMissingFile()
    {
        FakeViewer fake;
        const QString argument = expand(QStringLiteral("mk:@MSITStore:%dir/Нет/Torkan.chm::/Kon_Geom.htm"));
        platform::startHelpViewer(platform::parseHelpLocation(argument));
        QTRY_COMPARE(fake.arguments(), QStringList{argument});
    }
};

QTEST_GUILESS_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
