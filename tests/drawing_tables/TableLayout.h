// The layout that every drawing table is drawn in, read back from a line: frame, separator, or a data
// line's three cells. The tests check the program's tables and the shipped files against it.
#pragma once

#include <QString>
#include <optional>

namespace tabletest {

inline const QString kFrame = QStringLiteral("+----------------------------------------------");
inline const QString kSeparator = QStringLiteral("¦-------------------------+----+---------------");

struct Cells
{
    QString name;   // 25 characters
    QString symbol; // 4 characters
    QString value;  // the rest, up to 16 characters
};

// The cells of a data line; nothing when the line is not one.
inline std::optional<Cells> dataCells(const QString &line)
{
    const QChar bar(0x00A6);
    if (line.size() < 32 || line.at(0) != bar || line.at(26) != bar || line.at(31) != bar || line.size() > 48)
        return std::nullopt;
    return Cells{line.mid(1, 25), line.mid(27, 4), line.mid(32)};
}

// A name cell as the layout draws it: a blank, the text, blanks up to 25 characters.
inline QString nameCell(const QString &name)
{
    return (QLatin1Char(' ') + name).leftJustified(25);
}

// What is wrong with a data line's cells by the layout's rules; empty when nothing is.
inline QString cellFault(const Cells &c)
{
    if (!c.name.startsWith(QLatin1Char(' ')) || c.name != nameCell(c.name.mid(1).trimmed()))
        return QStringLiteral("name cell «%1»").arg(c.name);
    const QString symbol = c.symbol.trimmed();
    const bool symbolDrawn = symbol.isEmpty()     ? c.symbol == QStringLiteral("    ")
                             : symbol.size() == 3 ? c.symbol == symbol + QLatin1Char(' ')
                                                  : c.symbol == (QLatin1Char(' ') + symbol).leftJustified(4);
    if (!symbolDrawn || symbol.contains(QLatin1Char(' ')))
        return QStringLiteral("symbol cell «%1»").arg(c.symbol);
    if (c.value.size() > 16)
        return QStringLiteral("value cell «%1» longer than 16").arg(c.value);
    return {};
}

} // namespace tabletest
