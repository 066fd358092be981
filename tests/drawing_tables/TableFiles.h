// What the drawing tables' window suites share: a table file as the program reads it, and a memo of
// the window by its name.
#pragma once

#include "Cp1251Chart.h"
#include "drawing_tables/TableMemo.h"

#include <QByteArray>
#include <QStringList>

namespace tabletest {

// The lines in code page 1251 (from the chart, not the program's table), CR LF after every line.
inline QByteArray cp1251File(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return testsupport::toCp1251(text);
}

inline drawing_tables::TableMemo *memo(QWidget *window, const char *name)
{
    return window->findChild<drawing_tables::TableMemo *>(QString::fromLatin1(name));
}

} // namespace tabletest
