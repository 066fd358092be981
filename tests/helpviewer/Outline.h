// A contents tree written on one line, to compare with a table row: "name=page" for an entry,
// "name" for a heading, children in braces, siblings after "; ".
#pragma once

#include "helpviewer/Contents.h"

#include <QStringList>

inline QString outline(const QList<helpviewer::ContentsEntry> &entries)
{
    QStringList parts;
    for (const helpviewer::ContentsEntry &e : entries) {
        QString part = e.name;
        if (!e.local.isEmpty())
            part += QLatin1Char('=') + e.local;
        if (!e.children.isEmpty())
            part += QLatin1Char('{') + outline(e.children) + QLatin1Char('}');
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}
