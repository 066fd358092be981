// Qt's own texts in Russian, with Qt's translation read only once one of them is wanted: the whole
// start-up (every start-up window made, each form's texts looked up) leaves the file unread, and Qt's
// buttons, a text field's edit menu and its shortcuts then come in Russian all the same.
#include "Fixture.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Whether Qt's Russian translation is in this process's memory (Qt maps the file it reads).
bool qtTranslationRead()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/qtbase_ru.qm");
}

} // namespace

class TestQtTexts : public QObject
{
    Q_OBJECT
private slots:
    // First: once any of Qt's texts has been looked up, the file stays read for the run.
    void startUpLeavesQtTranslationUnread()
    {
        testsupport::startWindowsInTemporaryFolders(app::startupTable());
        QVERIFY(Main_Menu);
        QVERIFY(!qtTranslationRead());
        // A form's own text is its own.
        QCOMPARE(QCoreApplication::translate("TformAbout", "О программе"), QString::fromUtf8("О программе"));
        QCOMPARE(QCoreApplication::translate("PrintDialogForm", "Печать"), QString::fromUtf8("Печать"));
        QVERIFY(!qtTranslationRead());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void buttonsOfQtsBoxesInRussian_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "Отмена";
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << "&Да";
        QTest::newRow("No") << int(QDialogButtonBox::No) << "&Нет";
        QTest::newRow("Close") << int(QDialogButtonBox::Close) << "Закрыть";
    }

    void buttonsOfQtsBoxesInRussian()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QDialogButtonBox box;
        QPushButton *made = box.addButton(QDialogButtonBox::StandardButton(button));
        QCOMPARE(made->text(), text);
        QVERIFY(qtTranslationRead());
    }

    void messageBoxInRussian()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Торкан"), QStringLiteral("Текст"),
                        QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), "&Да");
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), "Отмена");
    }

    void editMenuOfATextFieldInRussian_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("undo") << "&Отменить действие";
        QTest::newRow("redo") << "&Повторить действие";
        QTest::newRow("cut") << "&Вырезать";
        QTest::newRow("copy") << "&Копировать";
        QTest::newRow("paste") << "В&ставить";
        QTest::newRow("delete") << "Удалить";
        QTest::newRow("select all") << "Выделить всё";
    }

    void editMenuOfATextFieldInRussian()
    {
        QFETCH(QString, entry);
        QLineEdit edit(QStringLiteral("12,5"));
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(entry), qPrintable(texts.join(QStringLiteral(" | "))));
    }
};

TORKAN_TEST_MAIN(TestQtTexts)
#include "tst_qt_texts.moc"
