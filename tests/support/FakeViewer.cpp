#include "FakeViewer.h"

#include <QFile>

namespace testsupport {

FakeViewer::FakeViewer(const QString &name) : m_oldPath(qgetenv("PATH"))
{
    if (!name.isEmpty())
        alsoInstall(name);
    qputenv("PATH", m_dir.path().toLocal8Bit());
}

FakeViewer::~FakeViewer()
{
    qputenv("PATH", m_oldPath);
}

void FakeViewer::alsoInstall(const QString &name)
{
    const QByteArray record = (m_dir.path() + QLatin1Char('/') + name + QStringLiteral(".args")).toUtf8();
    const QString path = m_dir.path() + QLatin1Char('/') + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Written whole, then renamed, so that a reader never sees half of it.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record + ".tmp\"\n/bin/mv \"" +
                 record + ".tmp\" \"" + record + "\"\n");
    script.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList FakeViewer::arguments(const QString &name) const
{
    QFile f(m_dir.path() + QLatin1Char('/') + name + QStringLiteral(".args"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace testsupport
