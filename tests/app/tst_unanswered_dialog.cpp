// A dialog that no answer expects fails its test at once with the dialog's title and text, is
// closed, and the program goes on; an answered one is not touched.
#include <QProcess>
#include <QTest>

class TestUnansweredDialog : public QObject
{
    Q_OBJECT
private slots:
    void failsNamingTheDialog()
    {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(UNANSWERED_DIALOGS), {QStringLiteral("-o"), QStringLiteral("-,txt")});
        // far below the suite's limit of 120 s, which a hanging dialog would reach
        QVERIFY(probe.waitForFinished(60000));
        const QString log = QString::fromUtf8(probe.readAll());
        QCOMPARE(probe.exitCode(), 2); // two failed cases
        QVERIFY2(log.contains(QStringLiteral("FAIL!  : UnansweredDialogs::errorBox() a dialog that no answer expected: "
                                             "«Торкан» | Не удалось открыть файл «a.txt»")),
                 qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("FAIL!  : UnansweredDialogs::ownDialog() a dialog that no answer "
                                             "expected: «Ввод данных» | QDialog | Число зубьев шестерни")),
                 qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("PASS   : UnansweredDialogs::answeredBox()")), qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(TestUnansweredDialog)
#include "tst_unanswered_dialog.moc"
