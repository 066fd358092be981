// Help files made by a test: pages, contents and keyword index written in code page 1251 into a
// temporary folder and compiled by chmcmd there, mended as the help build mends chmcmd's output,
// for crafted indexes and pages that no fixture in the repository should carry.
#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>

namespace books {

class CraftedBook
{
public:
    // `files`: name → text (pages end in .htm; "Crafted.hhk" is the index); the contents list every page.
    explicit CraftedBook(const QMap<QString, QByteArray> &files)
    {
        QStringEncoder cp1251("windows-1251");
        QString list, contents;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile out(m_dir.filePath(it.key()));
            if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
                qFatal("cannot write %s", qPrintable(out.fileName()));
            if (it.key().endsWith(".htm")) {
                list += it.key() + '\n';
                contents += QStringLiteral("<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"%1\">"
                                           "<param name=\"Local\" value=\"%1\"></OBJECT>\n")
                                .arg(it.key());
            }
        }
        write("Crafted.hhc", cp1251.encode("<HTML><BODY><UL>\n" + contents + "</UL></BODY></HTML>\n"));
        write("Crafted.hhp",
              cp1251.encode(QStringLiteral("[OPTIONS]\nCompiled file=Crafted.chm\nContents file=Crafted.hhc\n"
                                           "Index file=Crafted.hhk\nDefault topic=index.htm\n"
                                           "Language=0x419 Russian\nTitle=Подделка\nFull-text search=No\n"
                                           "Binary TOC=No\nBinary Index=No\n\n[FILES]\n") +
                            list));
        QProcess chmcmd;
        chmcmd.setWorkingDirectory(m_dir.path());
        chmcmd.start(QStringLiteral(TORKAN_CHMCMD), {QStringLiteral("Crafted.hhp")});
        if (!chmcmd.waitForFinished(120000) || !QFile::exists(path()))
            qFatal("chmcmd made no help file: %s", chmcmd.readAll().constData());
        // The header's second GUID, and the first listing chunk of a directory of several chunks,
        // both of which chmcmd writes wrong (data/help/compile_chm.cmake).
        QFile chm(path());
        if (!chm.open(QIODevice::ReadWrite))
            qFatal("cannot mend %s", qPrintable(path()));
        QByteArray bytes = chm.readAll();
        bytes[40] = char(0x11);
        const qsizetype directory = qFromLittleEndian<qint64>(bytes.constData() + 0x48);
        if (bytes.mid(directory + 0x54, 4) == "PMGL")
            qToLittleEndian<qint32>(0, bytes.data() + directory + 0x20);
        chm.seek(0);
        chm.write(bytes);
    }

    QString path() const { return m_dir.filePath(QStringLiteral("Crafted.chm")); }

private:
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile out(m_dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(out.fileName()));
    }

    QTemporaryDir m_dir;
};

// A page in code page 1251 with `body` as its body.
inline QByteArray page(const QString &title, const QByteArray &body)
{
    QStringEncoder cp1251("windows-1251");
    return cp1251.encode(QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                        "charset=windows-1251\"><title>%1</title></head><body>")
                             .arg(title)) +
           body + "</body></html>\n";
}

inline QByteArray cp1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

} // namespace books
