// One compiled HTML help file, read through libchm. Nothing here needs a window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct chmFile;

namespace helpviewer {

class ChmFile
{
public:
    // What the help compiler recorded about the file (its #SYSTEM object), in the file's code page.
    struct System
    {
        QByteArray contentsFile;
        QByteArray defaultTopic;
        QByteArray title;
        quint32 lcid = 0;
    };

    // Throws platform::Error naming the file when it is missing, cannot be read or is no help file.
    explicit ChmFile(const QString &path);
    ~ChmFile();
    ChmFile(const ChmFile &) = delete;
    ChmFile &operator=(const ChmFile &) = delete;

    QString path() const { return m_path; }
    const System &system() const { return m_system; }

    // Whether the file's directory lists `objectPath` ("/index.htm"; libchm matches names without
    // regard to case).
    bool has(const QString &objectPath) const;
    // The object at `objectPath`, or nothing when the file holds no such object or it cannot be read
    // whole (a damaged file).
    std::optional<QByteArray> read(const QString &objectPath) const;
    // The ordinary files inside ("/index.htm", "/pictures/a.png"), in the file's own order.
    QStringList files() const;

private:
    void readSystem();

    struct Close
    {
        void operator()(chmFile *file) const;
    };

    QString m_path;
    std::unique_ptr<chmFile, Close> m_file; // closed also when the constructor gives up
    System m_system;
};

} // namespace helpviewer
