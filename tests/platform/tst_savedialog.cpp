// The save dialog: "RTF files (*.rtf)" as its filter's description, files of either case shown, the
// details in Russian, and nothing remembered in a settings file.
#include "platform/SaveDialog.h"

#include "ModalAnswer.h"
#include "TestMain.h"
#include <QAbstractProxyModel>
#include <QDateTime>
#include <QDir>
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

    // The real dialog, shown and cancelled: it speaks Russian in its details and leaves no
    // QtProject.conf behind (the test's configuration folder is its own, see main()).
    void realDialogSpeaksRussianAndRemembersNothing()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Расчёты")));
        QFile file(dir.filePath(QStringLiteral("отчёт.rtf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
        file.close();

        QStringList folderRow, fileRow;
        QString fileDate;
        testsupport::answerModal<QFileDialog>([&](QFileDialog *d) {
            auto *files = d->findChild<QFileSystemModel *>();
            QAbstractProxyModel *details = d->proxyModel();
            if (files && details) {
                QTRY_VERIFY(files->rowCount(files->index(dir.path())) == 2);
                for (const QString &name : {QStringLiteral("Расчёты"), QStringLiteral("отчёт.rtf")}) {
                    const QModelIndex source = files->index(dir.filePath(name));
                    QStringList &row = name.endsWith(QLatin1String(".rtf")) ? fileRow : folderRow;
                    for (int column = 1; column <= 3; ++column)
                        row << details->mapFromSource(source.siblingAtColumn(column)).data().toString();
                }
            }
            d->reject();
        });
        platform::SaveDialog dialog;
        dialog.filter = QStringLiteral("RTF files (*.rtf)|*.RTF");
        dialog.fileName = dir.filePath(QStringLiteral("новый.rtf"));
        QVERIFY(!dialog.execute(nullptr));

        const QString modified =
            QLocale(QLocale::Russian, QLocale::Russia)
                .toString(QFileInfo(dir.filePath(QStringLiteral("отчёт.rtf"))).lastModified(), QLocale::ShortFormat);
        QCOMPARE(folderRow.value(1), "Папка");
        QCOMPARE(fileRow.value(0), "4,9 кБ");
        QCOMPARE(fileRow.value(2), modified);
        QVERIFY2(fileRow.value(2).contains(QLatin1Char('.')), qPrintable(fileRow.value(2)));
        QVERIFY(!QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/QtProject.conf")));
        QVERIFY(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).isEmpty());
    }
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

// A configuration folder of the test's own, where Qt would leave QtProject.conf.
int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    platform::Application app(argc, argv);
    TestSaveDialog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_savedialog.moc"
