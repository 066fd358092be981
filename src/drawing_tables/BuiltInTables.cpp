#include "BuiltInTables.h"

#include <QString>
#include <vector>

using namespace Qt::StringLiterals;

namespace drawing_tables {
namespace {

const QString kBar = u"¦"_s;

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// An angle's value cell: degrees, minutes and seconds, then the seconds sign.
QString angle(const QString &degreesMinutesSeconds)
{
    return blanks(3) + degreesMinutesSeconds + u" \" "_s;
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
        {{u"Модуль"_s, u"M"_s, u"   6.000"_s}},
        {{u"Число зубьев"_s, u"Z"_s, u"   30"_s, u"   40"_s}},
        {{u"Угол наклона"_s, u"b"_s, angle(u"0  0  0"_s)}},
        {{u"Направление линии зуба"_s, u"-"_s, blanks(15)}},
        {{u"Нормальный исходный"_s, {}, blanks(15)}, {u"контур"_s, {}, u" ГОСТ 13755-81 "_s}},
        {{u"Коэффициент смещения"_s, u"X"_s, u"    0.000"_s}},
        {{{}, {}, u"    8-8-7-B"_s}, {u"Степень точности"_s, u"-"_s, u" ГОСТ 1643-81  "_s}},
        {{{}, {}, u"       -0.140"_s},
         {u"Длина общей нормали"_s, u"W"_s, u" 64.516"_s, u" 83.069"_s},
         {{}, {}, u"       -0.280"_s}},
        {{u"Допуск на колебание"_s, {}, blanks(15)}, {u"длины общей нормали"_s, u"Fvw"_s, u"   0.050"_s}},
        {{u"Допуск на радиальное"_s, {}, blanks(15)}, {u"биение зубчатого венца"_s, u"Fr"_s, u"   0.071"_s}},
        {{u"Предельные отклонения"_s, {}, u" +             "_s}, {u"шага зацепления"_s, u"fpb"_s, u" - 0.026"_s}},
        {{u"Допуск на направление"_s, {}, blanks(15)}, {u"зуба"_s, u"Fb"_s, u"   0.025"_s}},
        {{u"Допуск на погрешность"_s, {}, blanks(15)}, {u"профиля зуба"_s, u"ff"_s, u"   0.022"_s}},
        {{u"Делительный диаметр"_s, u"d"_s, u"   180.000"_s, u"   240.000"_s}},
        {{u"Постоянная хорда"_s, u"Sc"_s, u"   8.322"_s}},
        {{u"Высота до"_s, {}, blanks(15)}, {u"постоянной хорды"_s, u"hc"_s, u"   4.485"_s}},
        {{u"Угол развернутости ак -"_s, {}, blanks(15)},
         {u"тивного профиля зуба в"_s, u"Vr"_s, angle(u"10  34  22"_s), angle(u"13  24  47"_s)},
         {u"нижней точке"_s, {}, blanks(16)}},
        {{u"Радиус кривизны активно-"_s, {}, blanks(15)},
         {u"го профиля зуба в нижней"_s, u"pr"_s, u"   15.606"_s, u"   26.398"_s},
         {u"точке"_s, {}, blanks(16)}},
        {{u"Основной диаметр"_s, u"db"_s, u"   169.145"_s, u"   225.526"_s}},
        {{u"Число зубев в длине"_s, {}, blanks(15)}, {u"общей нормали"_s, u"zn"_s, u"    4"_s, u"    5"_s}},
    };
    return table;
}

QString frameLine()
{
    return u"+"_s + QString(46, QLatin1Char('-'));
}

QString separatorLine()
{
    return kBar + QString(25, QLatin1Char('-')) + u"+"_s + QString(4, QLatin1Char('-')) + u"+"_s +
           QString(15, QLatin1Char('-'));
}

// " M  ", " Sc ", "Fvw ", or four blanks.
QString symbolCell(const QString &symbol)
{
    if (symbol.size() >= 3)
        return symbol + u" "_s;
    return (u" "_s + symbol).leftJustified(4);
}

QString dataLine(const QString &name, const QString &symbol, const QString &value)
{
    Q_ASSERT(name.size() <= 24 && symbol.size() <= 3);
    return kBar + (u" "_s + name).leftJustified(25) + kBar + symbolCell(symbol) + kBar + value;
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
