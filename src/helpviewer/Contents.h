// The contents tree of a help file, read from its sitemap (.hhc): nested lists of entries, each with
// the name it shows and the page it opens.
#pragma once

#include <QList>
#include <QString>

namespace helpviewer {

struct ContentsEntry
{
    QString name;
    QString local; // the page as the sitemap writes it; empty for a heading that opens nothing
    QList<ContentsEntry> children;

    bool operator==(const ContentsEntry &other) const
    {
        return name == other.name && local == other.local && children == other.children;
    }
};

// Reads what help compilers write and tolerates what they do not check: tags and parameter names
// in any case, quoted or bare attribute values, character references, a list without its end tag,
// an entry left open. Objects other than "text/sitemap" (the site's properties) are skipped.
QList<ContentsEntry> parseContents(const QString &sitemap);

} // namespace helpviewer
