// The program directory: a folder set by a test, the executable's own folder, and an error instead of
// a guess where the system cannot tell. Where the program was started from shows only in a fresh
// process, so those cases run a copy of this binary as the "program" (argument --as-program): it
// asks for its folder and writes a report there, as a result window does. The copy is started from
// a chain of folders built step by step, since beyond PATH_MAX no path names the deepest one.
#include "Child.h"
#include "platform/Error.h"
#include "platform/ProgramDir.h"
#include "platform/TextFile.h"
#include "platform/testing/ProgramDirOverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const kProgramName = "tst_programdir";

// The "program": one line on stdout, "folder <dir>" or "error <message>".
int runAsProgram(int argc, char **argv)
{
    const QString reportName = QString::fromLocal8Bit(argv[2]);
    std::optional<QCoreApplication> app;
    if (qstrcmp(argv[3], "with-application") == 0)
        app.emplace(argc, argv);
    QByteArray line;
    int status = 0;
    try {
        const QString dir = platform::programDir();
        platform::writeLines(dir + reportName, {QStringLiteral("Отчёт")});
        line = "folder " + dir.toUtf8();
    } catch (const platform::Error &e) {
        line = "error " + e.message().toUtf8();
        status = 3;
    }
    line += '\n';
    return ::write(STDOUT_FILENO, line.constData(), size_t(line.size())) == line.size() ? status : 4;
}

// Folders below `base` whose full path is `length` bytes long, made and removed through descriptors,
// so that their depth never matters.
class FolderChain
{
public:
    FolderChain(const QString &base, int length) : m_base(QFile::encodeName(base))
    {
        const int remaining = length - int(m_base.size());
        const int count = (remaining + 250) / 251; // each level: '/' and up to 250 bytes of name
        m_fds.append(::open(m_base.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        for (int level = 0; level < count && m_fds.last() >= 0; ++level) {
            const int size = (remaining - count) / count + (level < (remaining - count) % count ? 1 : 0);
            const QByteArray name = QByteArray("level") + QByteArray::number(level).rightJustified(2, '0');
            m_names.append(name + QByteArray(size - name.size(), '-'));
            if (::mkdirat(m_fds.last(), m_names.last().constData(), 0700) != 0)
                m_fds.append(-1);
            else
                m_fds.append(::openat(m_fds.last(), m_names.last().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
    }
    ~FolderChain()
    {
        if (deepest() >= 0) {
            for (const QString &entry : entriesOfDeepest())
                ::unlinkat(deepest(), QFile::encodeName(entry).constData(), 0);
        }
        for (qsizetype i = m_fds.size() - 1; i >= 0; --i) {
            if (m_fds[i] >= 0)
                ::close(m_fds[i]);
            if (i > 0 && m_fds[i - 1] >= 0)
                ::unlinkat(m_fds[i - 1], m_names[i - 1].constData(), AT_REMOVEDIR);
        }
    }

    bool isValid() const { return m_fds.size() == m_names.size() + 1 && deepest() >= 0; }
    QString path() const
    {
        QByteArray path = m_base;
        for (const QByteArray &name : m_names)
            path += '/' + name;
        return QFile::decodeName(path);
    }
    QString firstName() const { return QFile::decodeName(m_names.value(0)); }

    QStringList entriesOfDeepest() const
    {
        QStringList entries;
        DIR *dir = ::fdopendir(::dup(deepest()));
        if (!dir)
            return {QStringLiteral("(folder unreadable)")};
        ::rewinddir(dir);
        while (const dirent *entry = ::readdir(dir)) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                entries.append(QFile::decodeName(entry->d_name));
        }
        ::closedir(dir);
        entries.sort();
        return entries;
    }

    QByteArray readFromDeepest(const QString &name) const
    {
        const int fd = ::openat(deepest(), QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
        QByteArray bytes;
        char chunk[4096];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, n);
        if (fd >= 0)
            ::close(fd);
        return bytes;
    }

    bool copyIntoDeepest(const QByteArray &bytes, const char *name) const
    {
        const int fd = ::openat(deepest(), name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
        if (fd < 0)
            return false;
        const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        return ::close(fd) == 0 && written;
    }

    // Starts ./<name> from the deepest folder, reached one step at a time; gives its stdout and its
    // exit status.
    std::pair<QByteArray, int> run(const char *name, const QList<QByteArray> &arguments) const
    {
        QList<QByteArray> args{QByteArray("./") + name};
        args += arguments;
        QList<char *> argv;
        for (QByteArray &arg : args)
            argv.append(arg.data());
        argv.append(nullptr);
        const QByteArray program = args.first();
        const testsupport::ChildResult child = testsupport::runInChild([&](int out) {
            ::dup2(out, STDOUT_FILENO);
            bool there = ::chdir(m_base.constData()) == 0;
            for (const QByteArray &step : m_names)
                there = there && ::chdir(step.constData()) == 0;
            if (there)
                ::execv(program.constData(), argv.data());
            static const char failed[] = "could not start the program\n";
            (void)!::write(STDOUT_FILENO, failed, sizeof failed - 1);
            ::_exit(127);
        });
        const QByteArray &output = child.output;
        const int status = child.status;
        return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

private:
    int deepest() const { return m_fds.isEmpty() ? -1 : m_fds.last(); }

    QByteArray m_base;
    QList<QByteArray> m_names;
    QList<int> m_fds;
};

QString folderOfThisExecutable()
{
    char *resolved = ::realpath("/proc/self/exe", nullptr);
    const QString path = QFile::decodeName(resolved);
    std::free(resolved);
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

class TestProgramDir : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { platform::testing::setProgramDir(QString()); }

    void folderSetByATestEndsWithASlash_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("without a slash") << "/home/инженер/Торкан"
                                         << "/home/инженер/Торкан/";
        QTest::newRow("with a slash") << "/home/инженер/Торкан/"
                                      << "/home/инженер/Торкан/";
        QTest::newRow("root folder") << "/"
                                     << "/";
    }
    void folderSetByATestEndsWithASlash()
    {
        QFETCH(QString, dir);
        QFETCH(QString, expected);
        platform::testing::setProgramDir(dir);
        QCOMPARE(platform::programDir(), expected);
    }

    void withoutAFolderSetItIsTheExecutablesOwn()
    {
        platform::testing::setProgramDir(QStringLiteral("/elsewhere"));
        platform::testing::setProgramDir(QString());
        const QString expected = folderOfThisExecutable();
        QVERIFY(expected.size() > 1);
        QCOMPARE(platform::programDir(), expected);
    }

    // `pathLength`: of the folder the program lies in. The report name is 100 bytes, so a folder of
    // 4040 bytes is found (the executable's path stays under PATH_MAX) but its report's path is not
    // writable; at 5000 bytes even the folder is unknown. Whatever fails, no report may appear: not
    // in that folder, and above all not in the root folder, where an unknown folder used to send it.
    void executableFolder_data()
    {
        QTest::addColumn<int>("pathLength");
        QTest::addColumn<bool>("withApplication");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("started from its own folder") << 0 << true << "folder";
        QTest::newRow("folder near PATH_MAX, report path beyond it") << 4040 << true << "report path too long";
        QTest::newRow("folder deeper than PATH_MAX") << 5000 << true << "folder unknown: ENAMETOOLONG";
        QTest::newRow("no application object yet") << 0 << false << "folder unknown";
    }
    void executableFolder()
    {
        QFETCH(int, pathLength);
        QFETCH(bool, withApplication);
        QFETCH(QString, outcome);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const FolderChain chain(base.path(), pathLength ? pathLength : int(base.path().toUtf8().size()) + 12);
        QVERIFY(chain.isValid());
        QFile self(QStringLiteral("/proc/self/exe"));
        QVERIFY(self.open(QIODevice::ReadOnly));
        QVERIFY(chain.copyIntoDeepest(self.readAll(), kProgramName));

        QString reportName = QStringLiteral("torkan-report-%1-%2")
                                 .arg(::getpid())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        reportName = reportName.leftJustified(96, QLatin1Char('x')) + QStringLiteral(".txt");
        QCOMPARE(reportName.toUtf8().size(), 100);
        const QString folder = chain.path() + QLatin1Char('/');
        QCOMPARE(folder.toUtf8().size(), pathLength ? pathLength + 1 : int(base.path().toUtf8().size()) + 13);

        const auto [output, status] =
            chain.run(kProgramName, {"--as-program", reportName.toLocal8Bit(),
                                     withApplication ? "with-application" : "without-application"});

        // Checked first, and taken away again, so that a failing run does not litter the root folder.
        const QString inRoot = QStringLiteral("/") + reportName;
        const bool landedInRoot = QFile::exists(inRoot);
        if (landedInRoot)
            QFile::remove(inRoot);
        QVERIFY2(!landedInRoot, "a report landed in the root folder");

        QString expected;
        if (outcome == QLatin1String("folder"))
            expected = QStringLiteral("folder ") + folder;
        else if (outcome == QLatin1String("report path too long"))
            expected =
                QStringLiteral("error Не удалось открыть файл для записи «%1»: слишком длинное имя файла или пути")
                    .arg(folder + reportName);
        else if (outcome == QLatin1String("folder unknown: ENAMETOOLONG"))
            expected =
                QStringLiteral("error Не удалось определить папку программы: слишком длинное имя файла или пути");
        else
            expected = QStringLiteral("error Не удалось определить папку программы");
        QCOMPARE(QString::fromUtf8(output).trimmed(), expected);
        QCOMPARE(status, outcome == QLatin1String("folder") ? 0 : 3);

        QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{chain.firstName()});
        if (outcome == QLatin1String("folder")) {
            QStringList expectedEntries{QString::fromLatin1(kProgramName), reportName};
            expectedEntries.sort();
            QCOMPARE(chain.entriesOfDeepest(), expectedEntries);
            QCOMPARE(chain.readFromDeepest(reportName), QByteArray("\xCE\xF2\xF7\xB8\xF2\r\n"));
        } else {
            QCOMPARE(chain.entriesOfDeepest(), QStringList{QString::fromLatin1(kProgramName)});
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--as-program") == 0)
        return runAsProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TestProgramDir test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programdir.moc"
