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

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace testsupport
