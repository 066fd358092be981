// The steel grade boxes of both strength input dialogs as the user works them: the dialog created as
// at start-up over real list files in a program directory and a working directory of the test's
// own, names typed and chosen in the box, the plus and minus buttons clicked. Every case checks the
// file byte for byte, the box's entries in their order, its text, and that the dialog's other list
// stayed as it was.
#include "Child.h"
#include "Cp1251Chart.h"
#include "FileSizeLimit.h"
#include "Files.h"
#include "Fixture.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "Unprivileged.h"
#include "app/Menu_red.h"
#include "strength/Startup.h"
#include "strength/SteelGradeBox.h"
#include "strength/VvodEvolvProchObchiiForm.h"
#include "strength/VvodEvolvProchStandForm.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;
using strength::SteelGradeBox;

namespace {

QByteArray cp(const char *utf8)
{
    return testsupport::toCp1251(utf8); // the chart's bytes, not the program's table
}

// One steel box of one dialog: where its file lies and its buttons.
struct BoxCase
{
    bool refined;
    bool wheel;

    QString fileName() const
    {
        return QStringLiteral("cbSteelName%1%2.txt")
            .arg(wheel ? QStringLiteral("Kolesa") : QStringLiteral("Shest"),
                 refined ? QStringLiteral("Obch") : QStringLiteral("Stand"));
    }
    BoxCase other() const { return {refined, !wheel}; }
    QString box() const { return wheel ? QStringLiteral("CBStalKolesa") : QStringLiteral("CBStalShest"); }
    QString addButton() const { return wheel ? "btnAddNameSteelKoleso" : "btnAddNameSteelShest"; }
    QString delButton() const { return wheel ? "btnDelNameSteelKoleso" : "btnDelNameSteelShest"; }
};

} // namespace

Q_DECLARE_METATYPE(BoxCase)

class TestSteelBoxes : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_programDir;
    std::unique_ptr<QTemporaryDir> m_workingDir;
    QString m_startDir;
    std::unique_ptr<strength::StrengthInputDialog> m_dialog;

    QString folderOf(const BoxCase &c) const
    {
        return c.refined ? m_workingDir->path() + QLatin1Char('/') : m_programDir->path();
    }
    QString pathOf(const BoxCase &c) const { return folderOf(c) + c.fileName(); }
    QString wrongPathOf(const BoxCase &c) const
    {
        return (c.refined ? m_programDir->path() : m_workingDir->path() + QLatin1Char('/')) + c.fileName();
    }

    // The dialog as start-up creates it, reading its two files.
    strength::StrengthInputDialog *create(const BoxCase &c)
    {
        if (c.refined)
            m_dialog = std::make_unique<TFormVvodEvolvProchObchii>(Main_Menu->mdiArea());
        else
            m_dialog = std::make_unique<TformVvodProchStand>(Main_Menu->mdiArea());
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog.get()))
            qWarning("the dialog was not exposed");
        return m_dialog.get();
    }
    SteelGradeBox *boxOf(const BoxCase &c) const { return m_dialog->findChild<SteelGradeBox *>(c.box()); }

    // "type:<text>", "select:<entry>", "add", "del", "rm" (the file goes away).
    void act(const BoxCase &c, const QString &step)
    {
        SteelGradeBox *box = boxOf(c);
        if (step.startsWith("type:")) {
            box->lineEdit()->clear();
            box->lineEdit()->setFocus();
            // QTest::keyClicks knows only Latin-1 characters; a key press carries the text itself.
            for (const QChar ch : step.mid(5))
                QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        } else if (step.startsWith("paste:")) {
            box->lineEdit()->clear();
            box->lineEdit()->insert(step.mid(6)); // what a paste does with the clipboard's text
        } else if (step.startsWith("select:")) {
            const int index = box->findText(step.mid(7));
            QVERIFY2(index >= 0, qPrintable(step));
            box->setCurrentIndex(index);
        } else if (step == "add") {
            m_dialog->findChild<QPushButton *>(c.addButton())->click();
        } else if (step == "del") {
            m_dialog->findChild<QPushButton *>(c.delButton())->click();
        } else if (step == "rm") {
            QVERIFY(QFile::remove(pathOf(c)));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    void initTestCase()
    {
        m_startDir = QDir::currentPath();
        m_programDir = std::make_unique<ProgramDirFixture>();
        m_workingDir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_workingDir->path()));
        startWindows(strength::startupWindows());
    }
    void init()
    {
        m_programDir.reset(); // before the next one takes over the program directory
        m_programDir = std::make_unique<ProgramDirFixture>();
        m_workingDir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_workingDir->path()));
    }
    void cleanup()
    {
        m_dialog.reset();
        QFile::setPermissions(m_programDir->path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir::setCurrent(m_startDir);
        m_workingDir.reset();
        m_programDir.reset();
    }

    void listCase_data()
    {
        QTest::addColumn<BoxCase>("box");
        QTest::addColumn<QVariant>("initial"); // null: neither of the dialog's two files exists
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        const BoxCase standardPinion{false, false}, standardWheel{false, true};
        const BoxCase refinedPinion{true, false}, refinedWheel{true, true};
        const QStringList none;

        QTest::newRow("first start, standard pinion: Cyrillic Х")
            << standardPinion << QVariant() << none << QByteArray() << none << "40 Х";
        QTest::newRow("first start, standard wheel: Latin X")
            << standardWheel << QVariant() << none << QByteArray() << none << "40 X";
        QTest::newRow("first start, refined pinion: Latin X")
            << refinedPinion << QVariant() << none << QByteArray() << none << "40 X";
        QTest::newRow("first start, refined wheel: Latin X")
            << refinedWheel << QVariant() << none << QByteArray() << none << "40 X";
        QTest::newRow("plus with the file gone only creates it")
            << standardPinion << QVariant(cp("45\r\n")) << QStringList{"rm", "type:20Х", "add"} << QByteArray()
            << QStringList{"45"} << "20Х";
        QTest::newRow("plus again then adds the name")
            << standardPinion << QVariant(cp("45\r\n")) << QStringList{"rm", "type:20Х", "add", "add"} << cp("20Х\r\n")
            << QStringList{"20Х"} << "";
        QTest::newRow("added with surrounding blanks")
            << refinedPinion << QVariant(cp("45\r\n")) << QStringList{"type:   20Х  ", "add"} << cp("45\r\n20Х\r\n")
            << QStringList{"20Х", "45"} << "";
        QTest::newRow("blanks only add nothing, text cleared")
            << standardWheel << QVariant(cp("45\r\n")) << QStringList{"type:    ", "add"} << cp("45\r\n")
            << QStringList{"45"} << "";
        QTest::newRow("added twice, listed twice")
            << refinedWheel << QVariant(QByteArray()) << QStringList{"type:40Х", "add", "type:40Х", "add"}
            << cp("40Х\r\n40Х\r\n") << QStringList{"40Х", "40Х"} << "";
        QTest::newRow("added last in the file, sorted in the box")
            << standardPinion << QVariant(cp("Ст5\r\n45\r\n")) << QStringList{"type:12ХН3А", "add"}
            << cp("Ст5\r\n45\r\n12ХН3А\r\n") << QStringList{"12ХН3А", "45", "Ст5"} << "";
        QTest::newRow("45, 20Х, 40Х: 40Х deleted")
            << standardPinion << QVariant(cp("45\r\n20Х\r\n40Х\r\n")) << QStringList{"select:40Х", "del"}
            << cp("45\r\n20Х\r\n") << QStringList{"20Х", "45"} << "";
        QTest::newRow("a duplicate line deleted once")
            << refinedPinion << QVariant(cp("40Х\r\n45\r\n40Х\r\n")) << QStringList{"select:40Х", "del"}
            << cp("45\r\n40Х\r\n") << QStringList{"40Х", "45"} << "";
        QTest::newRow("typed text, no selection: nothing deleted")
            << standardWheel << QVariant(cp("45\r\n20Х\r\n")) << QStringList{"select:45", "type:20Х", "del"}
            << cp("45\r\n20Х\r\n") << QStringList{"20Х", "45"} << "";
        QTest::newRow("minus with nothing chosen") << refinedWheel << QVariant(cp("45\n20Х")) << QStringList{"del"}
                                                   << cp("45\r\n20Х\r\n") << QStringList{"20Х", "45"} << "";
        QTest::newRow("an empty line shown first") << standardPinion << QVariant(cp("45\r\n\r\n20Х\r\n")) << none
                                                   << cp("45\r\n\r\n20Х\r\n") << QStringList{"", "20Х", "45"} << "";
        QTest::newRow("LF-only file read")
            << refinedPinion << QVariant(cp("45\n20Х\n")) << none << cp("45\n20Х\n") << QStringList{"20Х", "45"} << "";
        QTest::newRow("unterminated file read")
            << standardWheel << QVariant(cp("45\r\n20Х")) << none << cp("45\r\n20Х") << QStringList{"20Х", "45"} << "";
        QTest::newRow("empty standard list: plus then minus deletes nothing")
            << standardPinion << QVariant(QByteArray()) << QStringList{"type:40Х", "add", "del"} << cp("40Х\r\n")
            << QStringList{"40Х"} << "";
        QTest::newRow("empty refined list: plus then minus deletes nothing")
            << refinedWheel << QVariant(QByteArray()) << QStringList{"type:40Х", "add", "del"} << cp("40Х\r\n")
            << QStringList{"40Х"} << "";
        QTest::newRow("the empty entry deleted")
            << refinedWheel << QVariant(cp("45\r\n\r\n")) << QStringList{"select:", "del"} << cp("45\r\n")
            << QStringList{"45"} << "";
    }
    void listCase()
    {
        QFETCH(BoxCase, box);
        QFETCH(QVariant, initial);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        const QByteArray otherList = cp("Ст3\r\n");
        if (!initial.isNull()) {
            QVERIFY(writeBytes(pathOf(box), initial.toByteArray()));
            QVERIFY(writeBytes(pathOf(box.other()), otherList));
        }
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok("OK", &seen);
            create(box);
            for (const QString &step : steps)
                act(box, step);
        }
        QCOMPARE(seen.size(), 0);
        SteelGradeBox *b = boxOf(box);
        QVERIFY(QFile::exists(pathOf(box)));
        QCOMPARE(bytesOf(pathOf(box)), after);
        QCOMPARE(b->names(), entries);
        QCOMPARE(b->currentText(), text);
        QCOMPARE(strength::selectedEntry(b), -1);
        // the list buttons work on their own box and file only; nothing lands in the other folder
        QCOMPARE(bytesOf(pathOf(box.other())), initial.isNull() ? QByteArray() : otherList);
        QCOMPARE(boxOf(box.other())->names(), initial.isNull() ? QStringList() : QStringList{"Ст3"});
        QVERIFY(!QFile::exists(wrongPathOf(box)));
        // the two lists, and the lock file of one that was changed; no temporary
        bool exists = !initial.isNull();
        bool changed = false;
        for (const QString &step : steps) {
            if (step == "rm")
                exists = false;
            else if (step == "add" || step == "del") {
                changed = changed || exists;
                exists = true; // an add on a missing file only creates it
            }
        }
        QStringList expected{box.fileName(), box.other().fileName()};
        if (changed)
            expected << "." + box.fileName() + ".lock";
        expected.sort();
        QStringList there = entriesOf(folderOf(box));
        there.sort();
        QCOMPARE(there, expected);
    }

    // The refined dialog's files are those of the working directory at each operation; the standard
    // dialog's stay beside the program.
    void workingDirectoryIsFollowed()
    {
        QVERIFY(writeBytes(pathOf({true, false}), cp("45\r\n")));
        create({true, false});
        QCOMPARE(boxOf({true, false})->names(), QStringList{"45"});
        QTemporaryDir later;
        QVERIFY(QDir::setCurrent(later.path()));

        act({true, false}, "type:20Х");
        act({true, false}, "add"); // no file there yet: created empty, the name is kept in the box
        QCOMPARE(bytesOf(later.filePath("cbSteelNameShestObch.txt")), QByteArray());
        QCOMPARE(boxOf({true, false})->currentText(), "20Х");
        act({true, false}, "add");
        QCOMPARE(bytesOf(later.filePath("cbSteelNameShestObch.txt")), cp("20Х\r\n"));
        QCOMPARE(boxOf({true, false})->names(), QStringList{"20Х"});
        QCOMPARE(bytesOf(pathOf({true, false})), cp("45\r\n"));

        QVERIFY(writeBytes(pathOf({false, true}), cp("Ст3\r\n")));
        create({false, true});
        act({false, true}, "type:Ст5");
        act({false, true}, "add");
        QCOMPARE(bytesOf(pathOf({false, true})), cp("Ст3\r\nСт5\r\n"));
        // only the file the refined dialog worked on after the change, with its lock file
        QStringList there = entriesOf(later.path());
        there.sort();
        QCOMPARE(there, (QStringList{".cbSteelNameShestObch.txt.lock", "cbSteelNameShestObch.txt"}));
    }

    // The box follows each add and delete by the one entry; it must then hold what filling it from
    // the file anew gives, in the same order, and when another running copy changed the file
    // meanwhile, what the file holds now.
    void boxFollowsItsFileInPlace()
    {
        const BoxCase c{false, false};
        QVERIFY(writeBytes(pathOf(c), cp("Ст5\r\n40х\r\n45\r\n\r\n40Х\r\nст3\r\n")));
        QVERIFY(writeBytes(pathOf(c.other()), cp("Ст3\r\n")));
        create(c);
        const QStringList steps{"type:Ст3",  "add", "type:40Х", "add", "type:ё",     "add", "type:Е", "add",
                                "select:45", "del", "select:",  "del", "select:40Х", "del", "type:A", "add"};
        for (const QString &step : steps) {
            act(c, step);
            if (step != "add" && step != "del")
                continue;
            QCOMPARE(boxOf(c)->names(), *strength::loadList(pathOf(c)));
            QCOMPARE(boxOf(c)->currentText(), QString());
            QCOMPARE(boxOf(c)->currentIndex(), -1);
        }
        QCOMPARE(bytesOf(pathOf(c)), cp("Ст5\r\n40х\r\nст3\r\nСт3\r\n40Х\r\nё\r\nЕ\r\nA\r\n"));

        QVERIFY(writeBytes(pathOf(c), bytesOf(pathOf(c)) + cp("12ХН3А\r\n"))); // another copy's name
        act(c, "type:20Х");
        act(c, "add");
        QCOMPARE(boxOf(c)->names(), (QStringList{"12ХН3А", "20Х", "40Х", "40х", "A", "Е", "Ст3", "ст3", "Ст5", "ё"}));
        QVERIFY(writeBytes(pathOf(c), cp("45\r\n"))); // and another copy's list anew
        act(c, "select:20Х");
        act(c, "del");
        QCOMPARE(boxOf(c)->names(), QStringList{"45"});
        QCOMPARE(bytesOf(pathOf(c)), cp("45\r\n"));
    }

    // Deleting from a file that is gone: the error for a missing file, no file created, box as it was.
    void deletingFromMissingFile()
    {
        const BoxCase c{false, false};
        QVERIFY(writeBytes(pathOf(c), cp("45\r\n20Х\r\n")));
        QVERIFY(writeBytes(pathOf(c.other()), cp("Ст3\r\n")));
        create(c);
        act(c, "select:45");
        act(c, "rm");
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok("OK", &seen);
            act(c, "del");
        }
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QCOMPARE(seen.at(0).text, "Не удалось открыть файл для чтения «" + pathOf(c) + "»: нет такого файла или папки");
        QVERIFY(!QFile::exists(pathOf(c)));
        QCOMPARE(boxOf(c)->names(), (QStringList{"20Х", "45"}));
        QCOMPARE(boxOf(c)->currentText(), "45");
    }

    // A failure at start-up: shown once, the dialog is there all the same, and the rest of its
    // creation step is skipped: the wheel's box stays unloaded though its file is fine.
    void startUpFailureSkipsTheWheel_data()
    {
        QTest::addColumn<bool>("refined");
        QTest::newRow("standard") << false;
        QTest::newRow("refined") << true;
    }
    void startUpFailureSkipsTheWheel()
    {
        QFETCH(bool, refined);
        const BoxCase pinion{refined, false};
        QVERIFY(QDir().mkdir(pathOf(pinion)));
        QVERIFY(writeBytes(pathOf(pinion.other()), cp("Ст3\r\n")));
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok("OK", &seen);
            create(pinion);
        }
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).text, "Не удалось открыть файл для чтения «" + pathOf(pinion) + "»: это папка, а не файл");
        QVERIFY(boxOf(pinion)->names().isEmpty());
        QVERIFY(boxOf(pinion.other())->names().isEmpty());
        QCOMPARE(boxOf(pinion.other())->currentText(), "40 X");
        QCOMPARE(bytesOf(pathOf(pinion.other())), cp("Ст3\r\n"));
    }

    // Each failure leaves the old file byte for byte and the box as it was, the typed name or the
    // chosen entry included, so nothing the user typed is lost; the error names the file and why.
    void failureLeavesFileAndBox_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("reason");
        for (const bool adding : {true, false}) {
            const char *op = adding ? "add" : "delete";
            QTest::addRow("read-only folder, %s", op) << "read-only folder" << adding << "нет прав доступа";
            QTest::addRow("read-only file, %s", op) << "read-only file" << adding << "нет прав доступа";
            QTest::addRow("a folder in the way, %s", op) << "folder" << adding << "это папка, а не файл";
            QTest::addRow("full disk, %s", op) << "full disk" << adding << "файл превысил допустимый размер";
            // The limit alone, the signal left as the program set it up.
            QTest::addRow("file-size limit, %s", op) << "size limit" << adding << "файл превысил допустимый размер";
        }
        QTest::newRow("line feed inside the name, add")
            << "control" << true << "в названии есть управляющий символ U+000A (перевод строки)";
        QTest::newRow("unencodable name, add")
            << "unencodable" << true << "символ «ā» (U+0101) нельзя записать в кодировке Windows-1251";
    }
    void failureLeavesFileAndBox()
    {
        QFETCH(QString, fault);
        QFETCH(bool, adding);
        QFETCH(QString, reason);
        TESTSUPPORT_UNPRIVILEGED(asUser, fault.startsWith("read-only"), {m_programDir->path(), m_workingDir->path()});
        const BoxCase c{false, false};
        const QByteArray old = cp("45\r\n20Х\r\n40Х\r\n");
        QVERIFY(writeBytes(pathOf(c), old));
        QVERIFY(writeBytes(pathOf(c.other()), cp("Ст3\r\n")));
        create(c);
        const QString typed = fault == "unencodable" ? "Stāl 45" : fault == "control" ? "40Х\n45" : "12ХН3А";
        act(c, adding ? (fault == "control" ? "paste:" : "type:") + typed : "select:20Х");
        const QStringList entries = boxOf(c)->names();
        const QString text = boxOf(c)->currentText();

        const QFileDevice::Permissions folderMode = QFile::permissions(m_programDir->path());
        if (fault == "read-only folder")
            QVERIFY(QFile::setPermissions(m_programDir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (fault == "read-only file")
            QVERIFY(QFile::setPermissions(pathOf(c), QFileDevice::ReadOwner));
        if (fault == "folder") {
            QVERIFY(QFile::rename(pathOf(c), m_programDir->file("kept.txt")));
            QVERIFY(QDir().mkdir(pathOf(c)));
        }

        // What the user sees: the error boxes, the box's entries, text and selection.
        const auto press = [this, c, adding] {
            QList<MessageBoxSeen> seen;
            {
                MessageBoxAnswerer ok("OK", &seen);
                act(c, adding ? "add" : "del");
            }
            QStringList report;
            for (const MessageBoxSeen &s : seen)
                report << s.text;
            report << "entries: " + boxOf(c)->names().join('|') << "text: " + boxOf(c)->currentText()
                   << "selected: " + QString::number(strength::selectedEntry(boxOf(c)));
            return report;
        };
        QStringList report;
        if (fault == "full disk") {
            // Only a child process may be given the file-size limit; it reports what it saw.
            const ChildResult child = runInChild([&press](int out) {
                const testsupport::FileSizeLimit limit(4);
                if (!limit.isSet() || !testsupport::sendAll(out, press().join('\n').toUtf8()))
                    ::_exit(2);
            });
            QVERIFY(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0);
            report = QString::fromUtf8(child.output).split('\n');
        } else if (fault == "size limit") {
            const ChildResult child = runInChild([&press](int out) {
                rlimit limit = {};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = 4;
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || !testsupport::sendAll(out, press().join('\n').toUtf8()))
                    ::_exit(2);
            });
            QVERIFY2(WIFEXITED(child.status), "the write past the limit ended the program");
            QCOMPARE(WEXITSTATUS(child.status), 0);
            report = QString::fromUtf8(child.output).split('\n');
        } else {
            report = press();
        }
        QFile::setPermissions(m_programDir->path(), folderMode);
        if (fault == "read-only file")
            QFile::setPermissions(pathOf(c), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        QCOMPARE(report.size(), 4); // one error box
        QVERIFY2(report.at(0).contains("«" + pathOf(c) + "»"), qPrintable(report.at(0)));
        QVERIFY2(report.at(0).endsWith(reason), qPrintable(report.at(0)));
        QCOMPARE(report.at(1), "entries: " + entries.join('|'));
        QCOMPARE(report.at(2), "text: " + text);
        QCOMPARE(report.at(3), QString("selected: ") + (adding ? "-1" : "0"));
        if (fault == "folder") {
            QVERIFY(QFileInfo(pathOf(c)).isDir());
            QCOMPARE(bytesOf(m_programDir->file("kept.txt")), old);
        } else {
            QCOMPARE(bytesOf(pathOf(c)), old);
        }
        // no temporary file left; the lock file only where the list could be read and the folder written
        const bool locked =
            fault != "read-only folder" && fault != "folder" && fault != "unencodable" && fault != "control";
        QCOMPARE(entriesOf(m_programDir->path()).size(), 2 + (fault == "folder" ? 1 : 0) + (locked ? 1 : 0));
    }
};

TORKAN_TEST_MAIN(TestSteelBoxes)
#include "tst_steel_boxes.moc"
