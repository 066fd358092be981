// A widget test whose cases open dialogs that no answer expects, run by tst_unanswered_dialog: each
// must fail at once naming the dialog, and the program must go on to the next case.
#include "ModalAnswer.h"
#include "TestMain.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

class UnansweredDialogs : public QObject
{
    Q_OBJECT
private slots:
    void errorBox()
    {
        QMessageBox::critical(nullptr, QStringLiteral("Торкан"), QStringLiteral("Не удалось открыть файл «a.txt»"));
    }
    void ownDialog()
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Ввод данных"));
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Число зубьев шестерни"), &dialog));
        dialog.exec();
    }
    // An answered box is left to its answer.
    void answeredBox()
    {
        QList<testsupport::MessageBoxSeen> seen;
        testsupport::answerMessageBox(QStringLiteral("OK"), &seen);
        QMessageBox::information(nullptr, QStringLiteral("Торкан"), QStringLiteral("ожидаемое сообщение"));
        QCOMPARE(seen.size(), 1);
    }
};

TORKAN_TEST_MAIN(UnansweredDialogs)
#include "unanswered_dialogs.moc"
