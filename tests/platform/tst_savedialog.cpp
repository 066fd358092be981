// The save dialog's filter: "RTF files (*.rtf)" as its description, files of either case shown.
#include "platform/PrintSave.h"

#include "TestMain.h"
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>

#include <QTest>

class TestSaveDialog : public QObject
{
    Q_OBJECT
private slots:
    void filterShowsDescriptionAndBothCases()
    {
        const QString filter = platform::SaveDialog::qtNameFilter(QStringLiteral("RTF files (*.rtf)|*.RTF"));
        QCOMPARE(filter, QStringLiteral("RTF files (*.rtf) (*.RTF *.rtf)"));

        // The file dialog as the program sets it up: one filter, shown by its description, and the
        // files of both cases listed.
        QTemporaryDir dir;
        for (const char *name : {"a.rtf", "B.RTF", "c.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog(nullptr, QStringLiteral("Печать в файл: "), dir.path());
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(filter);
        QCOMPARE(dialog.nameFilters(), QStringList{filter});
        auto *model = dialog.findChild<QFileSystemModel *>();
        QVERIFY(model);
        QCOMPARE(model->nameFilters(), (QStringList{"*.RTF", "*.rtf"}));
    }

    void nameWithoutExtensionReceivesDefault_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "/tmp/отчёт"
                                      << "/tmp/отчёт.rtf";
        QTest::newRow("rtf kept") << "/tmp/a.rtf"
                                  << "/tmp/a.rtf";
        QTest::newRow("other extension kept") << "/tmp/a.txt"
                                              << "/tmp/a.txt";
        QTest::newRow("folder with a dot") << "/tmp/v1.2/report"
                                           << "/tmp/v1.2/report.rtf";
    }
    void nameWithoutExtensionReceivesDefault();
};

#include "platform/testing/DialogAnswers.h"

void TestSaveDialog::nameWithoutExtensionReceivesDefault()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    platform::testing::answerSaveDialog([answer](const platform::SaveDialog &) { return answer; });
    platform::SaveDialog dialog;
    dialog.defaultExt = QStringLiteral("rtf");
    QVERIFY(dialog.execute(nullptr));
    QCOMPARE(dialog.fileName, expected);
    platform::testing::answerSaveDialog({});
}

TORKAN_TEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
