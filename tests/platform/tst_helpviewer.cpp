// Starting the help viewer: the argument reaches "hh.exe" whole, and with no viewer nothing happens.
#include "platform/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A viewer on PATH that writes its arguments, one a line, into `record`.
void installFakeViewer(const QString &dir, const QString &name, const QString &record)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record.toUtf8() + ".tmp\"\n/bin/mv \"" +
                 record.toUtf8() + ".tmp\" \"" + record.toUtf8() + "\"\n");
    script.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList recorded(const QString &record)
{
    QFile f(record);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT
private:
    QByteArray m_path;

private slots:
    void init() { m_path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_path); }

    void viewerReceivesArgument_data()
    {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("expected");
        const QString page = QStringLiteral("mk:@MSITStore:/home/инженер/Мои расчёты/Torkan.chm::/Tab_Kon.htm");
        QTest::newRow("hh.exe, one page") << "hh.exe" << page << QStringList{page};
        QTest::newRow("hh.exe, contents") << "hh.exe" << QStringLiteral("Torkan.chm") << QStringList{"Torkan.chm"};
        QTest::newRow("kchmviewer, one page")
            << "kchmviewer" << page
            << QStringList{"-showPage", "Tab_Kon.htm", QStringLiteral("/home/инженер/Мои расчёты/Torkan.chm")};
        QTest::newRow("kchmviewer, contents") << "kchmviewer" << QStringLiteral("Torkan.chm") << QStringList{"Torkan.chm"};
        QTest::newRow("xchm, one page")
            << "xchm" << page << QStringList{QStringLiteral("file:/home/инженер/Мои расчёты/Torkan.chm#xchm:/Tab_Kon.htm")};
    }
    void viewerReceivesArgument()
    {
        QFETCH(QString, viewer);
        QFETCH(QString, argument);
        QFETCH(QStringList, expected);
        QTemporaryDir bin;
        const QString record = bin.filePath(QStringLiteral("args.txt"));
        installFakeViewer(bin.path(), viewer, record);
        qputenv("PATH", bin.path().toLocal8Bit());

        platform::startHelpViewer(argument);
        QTRY_COMPARE(recorded(record), expected);
    }

    void hhExeComesFirst()
    {
        QTemporaryDir bin;
        installFakeViewer(bin.path(), QStringLiteral("kchmviewer"), bin.filePath(QStringLiteral("k.txt")));
        installFakeViewer(bin.path(), QStringLiteral("hh.exe"), bin.filePath(QStringLiteral("hh.txt")));
        qputenv("PATH", bin.path().toLocal8Bit());
        platform::startHelpViewer(QStringLiteral("Torkan.chm"));
        QTRY_COMPARE(recorded(bin.filePath(QStringLiteral("hh.txt"))), QStringList{"Torkan.chm"});
        QVERIFY(!QFile::exists(bin.filePath(QStringLiteral("k.txt"))));
    }

    void noViewerDoesNothing()
    {
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        platform::startHelpViewer(QStringLiteral("mk:@MSITStore:/nowhere/Torkan.chm::/Kon_Geom.htm"));
        platform::startHelpViewer(QStringLiteral("Torkan.chm"));
        QVERIFY(QDir(empty.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
