// One compiled HTML help file, read through libmspack. Nothing here needs a window.
//
// A help file may come from anywhere (a bare name is taken from the working directory), so it is
// read as hostile: the file itself is read whole once, within a size bound, and every object the
// viewer can ask for is unpacked at once, within bounds of its own; nothing of the file is parsed
// after the constructor returns.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace helpviewer {

class ChmFile
{
public:
    // What the help compiler recorded about the file (its #SYSTEM object), in the file's code page.
    struct System
    {
        QByteArray contentsFile;
        QByteArray indexFile;
        QByteArray defaultTopic;
        QByteArray title;
        quint32 lcid = 0;
    };

    // The largest help file taken; the program's own is a few hundred kilobytes.
    static constexpr qint64 largestFile = 64 * 1024 * 1024;
    // How much the objects inside may unpack to, all together.
    static constexpr qint64 largestContent = 128 * 1024 * 1024;

    // Throws platform::Error naming the file when it is missing, cannot be read, is no regular file,
    // is larger than `largestFile` or is no help file.
    explicit ChmFile(const QString &path);
    // The same from the file's bytes, read elsewhere; `path` only names it.
    ChmFile(const QString &path, const QByteArray &bytes);

    QString path() const { return m_path; }
    const System &system() const { return m_system; }

    // Whether the file's directory lists `objectPath` ("/index.htm"; names match without regard to
    // case).
    bool has(const QString &objectPath) const;
    // The object at `objectPath`, or nothing when the file holds no such object or it cannot be read
    // whole (a damaged file).
    std::optional<QByteArray> read(const QString &objectPath) const;
    // The ordinary files inside ("/index.htm", "/pictures/a.png"), in the file's own order.
    QStringList files() const { return m_files; }

private:
    void load(const QByteArray &bytes);
    void readSystem();

    QString m_path;
    QStringList m_files;
    // Every object the directory lists, by its case-folded name; no value: listed but unreadable.
    QHash<QString, std::optional<QByteArray>> m_objects;
    System m_system;
};

} // namespace helpviewer
