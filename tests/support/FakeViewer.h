// A help viewer of the test's own, first on PATH, that records the arguments it was started with.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class FakeViewer
{
public:
    // `name` is the program the viewer stands in for: "hh.exe", "kchmviewer", "xchm". With an empty
    // name PATH holds no viewer at all.
    explicit FakeViewer(const QString &name = QStringLiteral("hh.exe"));
    ~FakeViewer();

    void alsoInstall(const QString &name);
    // The arguments of the last start, one per entry; empty until the viewer has run.
    QStringList arguments(const QString &name = QStringLiteral("hh.exe")) const;
    QString folder() const { return m_dir.path(); }

    // Waits until every program started since this fake was made, or since the last wait, has ended
    // (each inherits the write end of a pipe, and the pipe reads its end when the last of them is
    // gone), so that the records are final: an empty one then means that this viewer was not
    // started, not that it has not run yet. False when one still runs after `timeoutMs`.
    bool waitForStartedProgramsToEnd(int timeoutMs = 20000);

private:
    void watchStarts();
    static bool waitForTheEnd(int startsRead, int timeoutMs);

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    int m_startsRead = -1;
    int m_startsWrite = -1;
};

} // namespace testsupport
