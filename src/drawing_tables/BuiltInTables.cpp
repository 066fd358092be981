#include "BuiltInTables.h"

#include <QString>
#include <vector>

namespace drawing_tables {
namespace {

constexpr QChar kBar = u'¦';

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// An angle's value cell: degrees, minutes and seconds, then the seconds sign.
QString angle(const QString &degreesMinutesSeconds)
{
    return blanks(3) + degreesMinutesSeconds + QStringLiteral(" \" ");
}

// One data line; the wheel's value is null where it is the pinion's.
struct DataLine
{
    QString name;
    QString symbol;
    QString pinion;
    QString wheel = QString();
};
// A parameter: one to three data lines.
using Parameter = std::vector<DataLine>;

const std::vector<Parameter> &parameters()
{
    static const std::vector<Parameter> table = {
        {{QStringLiteral("Модуль"), QStringLiteral("M"), QStringLiteral("   6.000")}},
        {{QStringLiteral("Число зубьев"), QStringLiteral("Z"), QStringLiteral("   30"), QStringLiteral("   40")}},
        {{QStringLiteral("Угол наклона"), QStringLiteral("b"), angle(QStringLiteral("0  0  0"))}},
        {{QStringLiteral("Направление линии зуба"), QStringLiteral("-"), blanks(15)}},
        {{QStringLiteral("Нормальный исходный"), {}, blanks(15)},
         {QStringLiteral("контур"), {}, QStringLiteral(" ГОСТ 13755-81 ")}},
        {{QStringLiteral("Коэффициент смещения"), QStringLiteral("X"), QStringLiteral("    0.000")}},
        {{{}, {}, QStringLiteral("    8-8-7-B")},
         {QStringLiteral("Степень точности"), QStringLiteral("-"), QStringLiteral(" ГОСТ 1643-81  ")}},
        {{{}, {}, QStringLiteral("       -0.140")},
         {QStringLiteral("Длина общей нормали"), QStringLiteral("W"), QStringLiteral(" 64.516"),
          QStringLiteral(" 83.069")},
         {{}, {}, QStringLiteral("       -0.280")}},
        {{QStringLiteral("Допуск на колебание"), {}, blanks(15)},
         {QStringLiteral("длины общей нормали"), QStringLiteral("Fvw"), QStringLiteral("   0.050")}},
        {{QStringLiteral("Допуск на радиальное"), {}, blanks(15)},
         {QStringLiteral("биение зубчатого венца"), QStringLiteral("Fr"), QStringLiteral("   0.071")}},
        {{QStringLiteral("Предельные отклонения"), {}, QStringLiteral(" +             ")},
         {QStringLiteral("шага зацепления"), QStringLiteral("fpb"), QStringLiteral(" - 0.026")}},
        {{QStringLiteral("Допуск на направление"), {}, blanks(15)},
         {QStringLiteral("зуба"), QStringLiteral("Fb"), QStringLiteral("   0.025")}},
        {{QStringLiteral("Допуск на погрешность"), {}, blanks(15)},
         {QStringLiteral("профиля зуба"), QStringLiteral("ff"), QStringLiteral("   0.022")}},
        {{QStringLiteral("Делительный диаметр"), QStringLiteral("d"), QStringLiteral("   180.000"),
          QStringLiteral("   240.000")}},
        {{QStringLiteral("Постоянная хорда"), QStringLiteral("Sc"), QStringLiteral("   8.322")}},
        {{QStringLiteral("Высота до"), {}, blanks(15)},
         {QStringLiteral("постоянной хорды"), QStringLiteral("hc"), QStringLiteral("   4.485")}},
        {{QStringLiteral("Угол развернутости ак -"), {}, blanks(15)},
         {QStringLiteral("тивного профиля зуба в"), QStringLiteral("Vr"), angle(QStringLiteral("10  34  22")),
          angle(QStringLiteral("13  24  47"))},
         {QStringLiteral("нижней точке"), {}, blanks(16)}},
        {{QStringLiteral("Радиус кривизны активно-"), {}, blanks(15)},
         {QStringLiteral("го профиля зуба в нижней"), QStringLiteral("pr"), QStringLiteral("   15.606"),
          QStringLiteral("   26.398")},
         {QStringLiteral("точке"), {}, blanks(16)}},
        {{QStringLiteral("Основной диаметр"), QStringLiteral("db"), QStringLiteral("   169.145"),
          QStringLiteral("   225.526")}},
        {{QStringLiteral("Число зубев в длине"), {}, blanks(15)},
         {QStringLiteral("общей нормали"), QStringLiteral("zn"), QStringLiteral("    4"), QStringLiteral("    5")}},
    };
    return table;
}

QString frameLine()
{
    return QStringLiteral("+") + QString(46, QLatin1Char('-'));
}

QString separatorLine()
{
    return kBar + QString(25, QLatin1Char('-')) + QStringLiteral("+") + QString(4, QLatin1Char('-')) +
           QStringLiteral("+") + QString(15, QLatin1Char('-'));
}

// " M  ", " Sc ", "Fvw ", or four blanks.
QString symbolCell(const QString &symbol)
{
    if (symbol.size() >= 3)
        return symbol + QStringLiteral(" ");
    return (QStringLiteral(" ") + symbol).leftJustified(4);
}

QString dataLine(const QString &name, const QString &symbol, const QString &value)
{
    Q_ASSERT(name.size() <= 24 && symbol.size() <= 3);
    return kBar + (QStringLiteral(" ") + name).leftJustified(25) + kBar + symbolCell(symbol) + kBar + value;
}

QStringList table(bool wheel)
{
    QStringList lines{frameLine()};
    for (const Parameter &parameter : parameters()) {
        if (lines.size() > 1)
            lines << separatorLine();
        for (const DataLine &line : parameter)
            lines << dataLine(line.name, line.symbol, wheel && !line.wheel.isNull() ? line.wheel : line.pinion);
    }
    lines << frameLine();
    return lines;
}

} // namespace

QStringList builtInPinionTable()
{
    return table(false);
}

QStringList builtInWheelTable()
{
    return table(true);
}

} // namespace drawing_tables
