// The help file a viewer shows: the location it was asked for, the file's pages, pictures and style
// sheets, its contents tree, and where each link leads. Written against Qt Core alone.
//
// Pages are addressed by URLs of the scheme "chm" whose path is the object's path inside the file
// ("chm:/Kon_Geom.htm#anchor"), so that a text browser resolves a page's relative links by itself.
#pragma once

#include "ChmFile.h"
#include "Contents.h"

#include <QUrl>

namespace helpviewer {

class HelpBook
{
public:
    struct Link
    {
        enum Kind { Page, OtherFile, External, Ignored };
        Kind kind = Ignored;
        QUrl url;         // Page: the page in this file; External: the address as written
        QString location; // OtherFile: what a new viewer is to be started with
    };

    // `location`: "mk:@MSITStore:<file>::/<page>", "ms-its:<file>::/<page>" or a bare file name; a
    // relative file name is taken from the working directory. Throws platform::Error naming the file.
    explicit HelpBook(const QString &location);
    // The same for a file already read; `page` as a location names it, empty for the start page.
    HelpBook(ChmFile file, const QString &page);

    QString filePath() const { return m_file.path(); }
    const ChmFile &file() const { return m_file; }
    int codePage() const { return m_codePage; }
    // The title the help compiler recorded, or the file's base name.
    QString title() const;
    const QList<ContentsEntry> &contents() const { return m_contents; }

    // The page the location asked for; the file's own start page when it named none.
    QUrl startUrl() const { return m_start; }
    // The file's own start page: its default topic, else the first page of the contents.
    QUrl homeUrl() const { return m_home; }
    // A page as a sitemap, a location or a link writes it: relative to the file's root, with '\' or
    // '/', "mk:@MSITStore:…::/" before it or not, with or without "#anchor".
    QUrl urlOf(const QString &reference) const;

    bool contains(const QUrl &url) const;
    // The page's text; for an address the file lacks, a page it cannot read or a page beyond
    // `PageBounds`, a notice page that says so and leads home.
    QString page(const QUrl &url) const;
    // A style sheet's text, in the file's code page; empty when missing.
    QString text(const QUrl &url) const;
    // A picture or any other object, as stored; empty when missing.
    QByteArray data(const QUrl &url) const;

    // Where a link that the user followed leads; `url` as the browser resolved it against the page.
    Link follow(const QUrl &url) const;

private:
    QUrl findHome() const;
    QString notice(const QString &title, const QString &text) const;

    ChmFile m_file;
    int m_codePage;
    QList<ContentsEntry> m_contents;
    QUrl m_home;
    QUrl m_start;
};

// The scheme of the pages' URLs.
QString pageScheme();

} // namespace helpviewer
