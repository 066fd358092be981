// The tables a drawing-table window holds before it reads its files, line by line against the
// cylindrical example's table, and the four table files that the build puts beside the program.
#include "Cp1251Chart.h"
#include "TableLayout.h"
#include "drawing_tables/BuiltInTables.h"

#include <QFile>
#include <QTest>

using namespace tabletest;

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString angle(const char *dms)
{
    return QStringLiteral("   %1 \" ").arg(QString::fromUtf8(dms));
}

QString programDir()
{
    return QStringLiteral(TORKAN_PROGRAM_DIR "/");
}

QByteArray shipped(const QString &name)
{
    QFile f(programDir() + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList linesOf(const QByteArray &cp1251)
{
    QStringList lines = testsupport::fromCp1251(cp1251).split(QStringLiteral("\r\n"));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestBuiltInTables : public QObject
{
    Q_OBJECT
private slots:
    void bothTablesHave56Lines()
    {
        QCOMPARE(drawing_tables::builtInPinionTable().size(), 56);
        QCOMPARE(drawing_tables::builtInWheelTable().size(), 56);
    }

    void line_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("name");   // of a data line; null for a frame or a separator
        QTest::addColumn<QString>("symbol"); // the whole symbol cell
        QTest::addColumn<QString>("pinion");
        QTest::addColumn<QString>("wheel");

        for (int line : {1, 56})
            QTest::addRow("line %d: frame", line) << line << QString() << QString() << kFrame << kFrame;
        for (int line : {3, 5, 7, 9, 12, 14, 17, 21, 24, 27, 30, 33, 36, 38, 40, 43, 47, 51, 53})
            QTest::addRow("line %d: separator", line) << line << QString() << QString() << kSeparator << kSeparator;

        struct Row
        {
            int line;
            const char *name;
            const char *symbol;
            QString pinion;
            QString wheel;
        };
        const Row rows[] = {
            {2, "Модуль", " M  ", "   6.000", {}},
            {4, "Число зубьев", " Z  ", "   30", "   40"},
            {6, "Угол наклона", " b  ", angle("0  0  0"), {}},
            {8, "Направление линии зуба", " -  ", blanks(15), {}},
            {10, "Нормальный исходный", "    ", blanks(15), {}},
            {11, "контур", "    ", " ГОСТ 13755-81 ", {}},
            {13, "Коэффициент смещения", " X  ", "    0.000", {}},
            {15, "", "    ", "    8-8-7-B", {}},
            {16, "Степень точности", " -  ", " ГОСТ 1643-81  ", {}},
            {18, "", "    ", "       -0.140", {}},
            {19, "Длина общей нормали", " W  ", " 64.516", " 83.069"},
            {20, "", "    ", "       -0.280", {}},
            {22, "Допуск на колебание", "    ", blanks(15), {}},
            {23, "длины общей нормали", "Fvw ", "   0.050", {}},
            {25, "Допуск на радиальное", "    ", blanks(15), {}},
            {26, "биение зубчатого венца", " Fr ", "   0.071", {}},
            {28, "Предельные отклонения", "    ", " +             ", {}},
            {29, "шага зацепления", "fpb ", " - 0.026", {}},
            {31, "Допуск на направление", "    ", blanks(15), {}},
            {32, "зуба", " Fb ", "   0.025", {}},
            {34, "Допуск на погрешность", "    ", blanks(15), {}},
            {35, "профиля зуба", " ff ", "   0.022", {}},
            {37, "Делительный диаметр", " d  ", "   180.000", "   240.000"},
            {39, "Постоянная хорда", " Sc ", "   8.322", {}},
            {41, "Высота до", "    ", blanks(15), {}},
            {42, "постоянной хорды", " hc ", "   4.485", {}},
            {44, "Угол развернутости ак -", "    ", blanks(15), {}},
            {45, "тивного профиля зуба в", " Vr ", angle("10  34  22"), angle("13  24  47")},
            {46, "нижней точке", "    ", blanks(16), {}},
            {48, "Радиус кривизны активно-", "    ", blanks(15), {}},
            {49, "го профиля зуба в нижней", " pr ", "   15.606", "   26.398"},
            {50, "точке", "    ", blanks(16), {}},
            {52, "Основной диаметр", " db ", "   169.145", "   225.526"},
            {54, "Число зубев в длине", "    ", blanks(15), {}},
            {55, "общей нормали", " zn ", "    4", "    5"},
        };
        for (const Row &r : rows) {
            const QString name = QString::fromUtf8(r.name);
            QTest::addRow("line %d: %s", r.line, *r.name ? r.name : "(no name)")
                << r.line << name << QString::fromUtf8(r.symbol) << r.pinion << (r.wheel.isNull() ? r.pinion : r.wheel);
        }
    }
    void line()
    {
        QFETCH(int, line);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, pinion);
        QFETCH(QString, wheel);
        const QStringList pinionTable = drawing_tables::builtInPinionTable();
        const QStringList wheelTable = drawing_tables::builtInWheelTable();
        QVERIFY(line <= pinionTable.size() && line <= wheelTable.size());

        const std::pair<QString, QString> tables[] = {{pinionTable.at(line - 1), pinion},
                                                      {wheelTable.at(line - 1), wheel}};
        for (const auto &[actual, value] : tables) {
            if (name.isNull()) {
                QCOMPARE(actual, value);
                continue;
            }
            const std::optional<Cells> cells = dataCells(actual);
            QVERIFY2(cells, qPrintable(actual));
            QCOMPARE(cells->name, nameCell(name));
            QCOMPARE(cells->symbol, symbol);
            QCOMPARE(cells->value, value);
        }
    }

    // Every line is one the layout knows, so the window's columns line up whatever the row.
    void shippedFileFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"Nar_Tab1.txt", "Nar_Tab2.txt", "Kon_Tab1.txt", "Kon_Tab2.txt"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void shippedFileFollowsTheLayout()
    {
        QFETCH(QString, file);
        const QByteArray bytes = shipped(file);
        QVERIFY2(bytes.endsWith("\r\n"), "every line ends in CR LF, the last one too");
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));
        const QStringList lines = linesOf(bytes);
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.constFirst(), kFrame);
        QCOMPARE(lines.constLast(), kFrame);
        QString previous = kFrame;
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const QString &line = lines.at(i);
            const QByteArray where = file.toUtf8() + " line " + QByteArray::number(i + 1) + ": " + line.toUtf8();
            if (line == kSeparator) {
                QVERIFY2(previous != kSeparator && previous != kFrame, where.constData());
            } else {
                const std::optional<Cells> cells = dataCells(line);
                QVERIFY2(cells, where.constData());
                const QString fault = cellFault(*cells);
                QVERIFY2(fault.isEmpty(), (where + " — " + fault.toUtf8()).constData());
            }
            previous = line;
        }
        QVERIFY(previous != kSeparator);
    }

    // The cylindrical files are the built-in tables, byte for byte, so the two cannot drift apart.
    void cylindricalFileIsTheBuiltInTable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("table");
        QTest::newRow("Nar_Tab1.txt, pinion") << "Nar_Tab1.txt" << drawing_tables::builtInPinionTable();
        QTest::newRow("Nar_Tab2.txt, wheel") << "Nar_Tab2.txt" << drawing_tables::builtInWheelTable();
    }
    void cylindricalFileIsTheBuiltInTable()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, table);
        const QByteArray bytes = shipped(file);
        QCOMPARE(linesOf(bytes), table);
        QCOMPARE(bytes, testsupport::toCp1251(table.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        QVERIFY2(bytes.contains('\xA6'), "the broken bar is 0xA6 in code page 1251");
    }

    // The bevel tables carry the bevel example's values as its result window shows them and the
    // accuracy grades that its dialog proposes.
    void bevelFileHoldsTheExample_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        struct Row
        {
            const char *what;
            const char *name;
            const char *pinion;
            const char *wheel;
        };
        const Row rows[] = {
            {"module", "Внешний окружной модуль", "   5", "   5"},
            {"teeth", "Число зубьев", "   15", "   30"},
            {"shift", "Коэффициент смещения", "   0,4", "   -0,4"},
            {"spiral angle", "Угол наклона", "   0  0  0 \" ", "   0  0  0 \" "},
            {"accuracy grades", "", "    9-8-7-Х", "    9-8-7-Х"},
            {"accuracy standard", "Степень точности", " ГОСТ 1758-81  ", " ГОСТ 1758-81  "},
            {"shaft angle", "Межосевой угол передачи", "   90  0  0 \" ", "   90  0  0 \" "},
            {"mating teeth", "ного колеса", "   30", "   15"},
            {"pitch cone", "Угол делительного конуса", "   26  33  54 \" ", "   63  26  5 \" "},
            {"tip cone", "Угол конуса вершин", "   32  0  53 \" ", "   66  9  57 \" "},
            {"root cone", "Угол конуса впадин", "   23  50  2 \" ", "   57  59  6 \" "},
            {"cone distance", "расстояние", "   83,8525491562", "   83,8525491562"},
            {"face width", "Ширина зубчатого венца", "   25", "   25"},
            {"reference diameter", "диаметр", "   75", "   150"},
            {"tip diameter", "Внешний диаметр вершин", "   87,52198", "   152,6832"},
            {"root diameter", "Внешний диаметр впадин", "   67,84458", "   142,8445"},
            {"cut diameter", "Диаметр среза зубьев", "   82", "   150"},
            {"apex to base", "конуса до базового торца", "   300", "   300"},
            {"base to small end", "торца до торца малого", "   251,2060", "   276,3774"},
        };
        for (const Row &r : rows) {
            QTest::addRow("Kon_Tab1.txt, %s", r.what)
                << "Kon_Tab1.txt" << QString::fromUtf8(r.name) << QString::fromUtf8(r.pinion);
            QTest::addRow("Kon_Tab2.txt, %s", r.what)
                << "Kon_Tab2.txt" << QString::fromUtf8(r.name) << QString::fromUtf8(r.wheel);
        }
    }
    void bevelFileHoldsTheExample()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QStringList found;
        for (const QString &line : linesOf(shipped(file)))
            if (const std::optional<Cells> cells = dataCells(line); cells && cells->value == value)
                found << cells->name;
        QVERIFY2(found.contains(nameCell(name)),
                 qPrintable(QStringLiteral("«%1» beside «%2»: %3").arg(value, name, found.join(u'|'))));
    }
};

QTEST_GUILESS_MAIN(TestBuiltInTables)
#include "tst_builtin_tables.moc"
