// The worked examples against gear theory: every field of a result window (and every value of the
// drawing tables) that a closed formula gives, read from the real window and held against that
// formula evaluated on the example's inputs. A field passes when its text is the formula's value
// rounded or truncated in its last digit. A difference we keep is a row too: it names the text the
// field keeps and the reason, and fails when the difference goes away, so that the table always
// shows the whole picture.
//
// Not rows, because no closed formula gives them: allowable and bending stresses, safety factors and
// tolerances (the standards' tables), the shaper cutter's choice (a table of cutters; the rows use
// the cutter the window names), the internal wheels' tip diameters (the standard's rule against
// interference; the rows take them as the windows give them), the bevel pair's cut and face
// distances and its tooth-shape tables (cut on a virtual gear whose tooth thickness the example
// does not give), and the tooth-shape sections inside the base circle, where the flank is the
// fillet that the cutter's tip leaves rather than an involute.
#include "Fixture.h"
#include "Flow.h"
#include "GearFormulas.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"
#include "drawing_tables/TableMemo.h"

#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace testsupport;
using namespace gearformulas;

namespace {

// How a field is read: one edit; the degrees, minutes and seconds of an angle in three edits; the value
// cell of a drawing table's line, found by the memo and the symbol; the number in a picture's caption.
enum class Reading { Edit, Angle, TableCell, Caption };

struct Row
{
    QByteArray tag;
    QString window;
    Reading reading;
    QStringList names;
    double formula;
    QString keptText = {}; // a known difference: the text the field keeps against the formula
    QByteArray reason = {};
};

// The rows of one window, tagged "window, field: what it is".
class Rows
{
public:
    Rows(QList<Row> &rows, const char *window) : m_rows(rows), m_window(QString::fromUtf8(window)) {}

    void edit(const QByteArray &name, const QByteArray &what, double value) { add(Reading::Edit, {name}, what, value); }
    void angle(const QByteArray &degreesEdit, const QByteArray &minutesEdit, const QByteArray &secondsEdit,
               const QByteArray &what, double angleInDegrees)
    {
        add(Reading::Angle, {degreesEdit, minutesEdit, secondsEdit}, what, angleInDegrees);
    }
    void cell(const QByteArray &memo, const QByteArray &symbol, const QByteArray &what, double value)
    {
        add(Reading::TableCell, {memo, symbol}, what, value);
    }
    void caption(const QByteArray &picture, const QByteArray &what, double value)
    {
        add(Reading::Caption, {picture}, what, value);
    }

    // The row of this window that reads `name` (first) keeps `text` although the formula differs.
    void keep(const char *name, const char *text, const char *reason)
    {
        for (Row &row : m_rows)
            if (row.window == m_window && row.names.constFirst() == QString::fromUtf8(name)) {
                row.keptText = QString::fromUtf8(text);
                row.reason = reason;
                return;
            }
        qFatal("no row for %s in %s", name, qPrintable(m_window));
    }

private:
    void add(Reading reading, const QList<QByteArray> &fields, const QByteArray &what, double value)
    {
        QStringList names;
        for (const QByteArray &field : fields)
            names << QString::fromUtf8(field);
        const QByteArray tag = m_window.toUtf8() + ", " + names.join(u' ').toUtf8() + ": " + what;
        for (const Row &row : m_rows)
            if (row.tag == tag)
                qFatal("two rows tagged %s", tag.constData());
        m_rows.append({tag, m_window, reading, names, value});
    }

    QList<Row> &m_rows;
    QString m_window;
};

const double kAlpha = radians(20);

// The examples' inputs, as their input dialogs give them.
const Pair kExternal{{6, 30, 0, kAlpha, 1, 0.25}, {6, 40, 0, kAlpha, 1, 0.25}};
const Pair kDesign{{5, 20, 0, kAlpha, 1, 0.25}, {5, 20, 0, kAlpha, 1, 0.25}};
constexpr double kDesignCentreDistance = 102;
constexpr double kDesignShiftSum = 1;
const Pair kInternalStandard{{5, 20, 0, kAlpha, 1, 0.25}, {5, 100, 0, kAlpha, 1, 0.25, true}};
const Pair kInternalGeneral{{6, 20, 0, kAlpha, 1, 0.25}, {6, 100, 0, kAlpha, 1, 0.25, true}};
const BevelPair kBevel{5, 15, 30, 0.4, -0.4, kAlpha, 1, 0.2};
constexpr double kBevelWidth = 25;
constexpr double kTorque = 1000; // N·m on the pinion
constexpr double kSpeed = 150;   // revolutions per minute of the pinion
constexpr double kPinionWidth = 60;
constexpr double kWheelWidth = 65;

void inputs(Rows &r, const Pair &p)
{
    r.edit("BModul", "module", p.pinion.m);
    r.edit("Bz1", "pinion's teeth", p.pinion.z);
    r.edit("Bz2", "wheel's teeth", p.wheel.z);
    r.edit("Bx1", "pinion's shift", p.pinion.x);
    r.edit("Bx2", "wheel's shift", p.wheel.x);
    r.edit("BAlfa", "profile angle", degrees(p.pinion.alpha));
    r.edit("Bha", "addendum coefficient", p.pinion.ha);
    r.edit("Bc", "clearance coefficient", p.pinion.c);
    r.angle("BGrad", "Bmin", "BSec", "helix angle", degrees(p.pinion.beta));
}

void pairParameters(Rows &r, const Pair &p, double tip1, double tip2)
{
    r.edit("BAw", "centre distance", workingCentreDistance(p));
    r.edit("Bu", "gear ratio", gearRatio(p));
    r.edit("Be", "contact ratio", contactRatio(p, tip1, tip2));
    r.edit("Balfatw", "working pressure angle", degrees(workingPressureAngle(p)));
}

// Diameters and gauge dimensions of the pinion (fields ending in 1) or the wheel (2); an internal
// wheel's tip diameter is no row.
void gearBlock(Rows &r, const Pair &p, bool wheel, double tip, double root)
{
    const Gear &g = wheel ? p.wheel : p.pinion;
    const QByteArray n = wheel ? "2" : "1";
    const QByteArray who = wheel ? "wheel's " : "pinion's ";
    const auto name = [&n](const char *field) { return QByteArray(field + n); };
    const auto what = [&who](const char *quantity) { return QByteArray(who + quantity); };
    if (!g.internal)
        r.edit(name("Bda"), what("tip diameter"), tip);
    r.edit(name("Bd"), what("reference diameter"), referenceDiameter(g));
    r.edit(name("Bdb"), what("base diameter"), baseDiameter(g));
    r.edit(name("Bdw"), what("working diameter"), workingDiameter(p, wheel));
    r.edit(name("Bdf"), what("root diameter"), root);
    const int spanned = teethSpanned(g);
    r.edit(name("Bw"), what("base tangent length"), baseTangentLength(g, spanned));
    r.edit(name("Bzn"), what("teeth spanned"), spanned);
    const Chord chord = toothChord(g, tip, referenceDiameter(g) / 2);
    r.edit(name("Bsy"), what("chordal thickness"), chord.thickness);
    r.edit(name("Bhay"), what("height to the chord"), chord.height);
}

// The tooth-shape table: eight sections from the tip circle to the root circle; those inside the base
// circle are no rows.
void toothShape(Rows &r, const Gear &g, bool wheel, double tip, double root)
{
    const QByteArray n = wheel ? "2_" : "1_";
    const QByteArray who = wheel ? "wheel's section " : "pinion's section ";
    for (int k = 0; k < 8; ++k) {
        const double radius = sectionRadius(tip, root, k);
        if (radius < baseDiameter(g) / 2)
            continue;
        const Chord chord = toothChord(g, tip, radius);
        const QByteArray section = who + QByteArray::number(k + 1);
        r.edit("Bsy" + n + QByteArray::number(k), section + " thickness", chord.thickness);
        r.edit("Bhay" + n + QByteArray::number(k), section + " height", chord.height);
    }
}

const QList<Row> &exampleRows()
{
    static const QList<Row> rows = [] {
        QList<Row> all;
        const char *const noUndercut = "no undercut: the rack's tip line stays above the base circle's tangent "
                                       "point; the caption gives the zone below the base circle";
        {
            Rows r(all, "external check");
            const Pair &p = kExternal;
            const double tip1 = tipDiameter(p.pinion);
            const double tip2 = tipDiameter(p.wheel);
            inputs(r, p);
            pairParameters(r, p, tip1, tip2);
            gearBlock(r, p, false, tip1, rootDiameter(p.pinion));
            gearBlock(r, p, true, tip2, rootDiameter(p.wheel));
            toothShape(r, p.pinion, false, tip1, rootDiameter(p.pinion));
            toothShape(r, p.wheel, true, tip2, rootDiameter(p.wheel));
            r.caption("Image1", "pinion's undercut", rackUndercut(p.pinion));
            r.caption("Image2", "wheel's undercut", rackUndercut(p.wheel));
            r.keep("Bsy1_2", "7,9167951013713",
                   "fourteen digits of a single-precision value: it agrees with the involute to seven decimals");
            r.keep("Image1", "1.98", noUndercut);
            r.keep("Image2", "0.21", noUndercut);
        }
        {
            Rows r(all, "design, helix angle");
            r.edit("BModul", "module", kDesign.pinion.m);
            r.edit("Bz1", "pinion's teeth", kDesign.pinion.z);
            r.edit("Bz2", "wheel's teeth", kDesign.wheel.z);
            r.edit("Baw", "centre distance", kDesignCentreDistance);
            r.angle("BGrad", "Bmin", "BSec", "helix angle for that centre distance",
                    degrees(helixAngleFor(kDesign.pinion.m, kDesign.pinion.z, kDesign.wheel.z, kDesignCentreDistance)));
        }
        {
            Rows r(all, "design, sum of shifts");
            r.edit("Baw", "centre distance", kDesignCentreDistance);
            r.edit("Bx1x2", "sum of shifts for that centre distance", shiftSumFor(kDesign, kDesignCentreDistance));
        }
        {
            Rows r(all, "design, centre distance");
            r.edit("Bx1x2", "sum of shifts", kDesignShiftSum);
            r.edit("Baw", "centre distance for that sum", centreDistanceFor(kDesign, kDesignShiftSum));
        }
        {
            Rows r(all, "internal standard");
            const Pair &p = kInternalStandard;
            const Cutter cutter{5, 25, 0.15, 139};
            const double root2 = cutRootDiameter(p.wheel, cutter);
            const double tip1 = tipAgainstMateRoot(p, root2);
            const double tip2 = 490; // as the window gives it
            inputs(r, p);
            r.edit("Bm0", "cutter's module", cutter.m);
            r.edit("Bz_dol", "cutter's teeth", cutter.z);
            r.edit("Bx_dol", "cutter's shift", cutter.x);
            r.edit("Bd_dol", "cutter's tip diameter", cutter.tip);
            pairParameters(r, p, tip1, tip2);
            gearBlock(r, p, false, tip1, rootDiameter(p.pinion));
            gearBlock(r, p, true, tip2, root2);
            toothShape(r, p.pinion, false, tip1, rootDiameter(p.pinion));
            r.caption("Image1", "pinion's undercut", rackUndercut(p.pinion));
            r.keep("Be", "1.886",
                   "kept as the example gives it: 1.5 % above what its own tips give, and above 1.2 either way");
            r.keep("Bsy1", "7,852642", "kept: 0.007 mm thicker than no shift gives, far inside a thickness tolerance");
            r.keep("Bhay1", "5,154435",
                   "kept with Bsy1: from the tip d1 + 2m, not the shortened tip Bda1, 0.012 mm higher");
            r.keep("Image1", "3.16", noUndercut);
        }
        {
            Rows r(all, "internal general");
            const Pair &p = kInternalGeneral;
            const double tip1 = tipDiameter(p.pinion);
            const double tip2 = 590.4; // as the window gives it
            inputs(r, p);
            pairParameters(r, p, tip1, tip2);
            gearBlock(r, p, false, tip1, rootDiameter(p.pinion));
            gearBlock(r, p, true, tip2, rootDiameter(p.wheel));
            toothShape(r, p.pinion, false, tip1, rootDiameter(p.pinion));
            toothShape(r, p.wheel, true, tip2, rootDiameter(p.wheel));
            r.caption("Image1", "pinion's undercut", rackUndercut(p.pinion));
            r.keep("Image1", "3.79", noUndercut);
        }
        {
            Rows r(all, "bevel");
            const BevelPair &p = kBevel;
            r.edit("BModul", "outer module", p.m);
            r.edit("Bz1", "pinion's teeth", p.z1);
            r.edit("Bz2", "wheel's teeth", p.z2);
            r.edit("Bbw", "face width", kBevelWidth);
            r.edit("BAlfa", "profile angle", degrees(p.alpha));
            r.edit("Bha", "addendum coefficient", p.ha);
            r.edit("Bc", "clearance coefficient", p.c);
            r.edit("Bu", "gear ratio", p.z2 / p.z1);
            r.angle("BGrad", "Bmin", "BSec", "spiral angle", 0);
            r.angle("BEgrad", "BEmin", "BEsec", "shaft angle", 90);
            r.edit("Bx1", "pinion's shift", p.x1);
            r.edit("Bx2", "wheel's shift", p.x2);
            r.edit("Bdae1", "pinion's outer tip diameter", outerTipDiameter(p, false));
            r.edit("Bdae2", "wheel's outer tip diameter", outerTipDiameter(p, true));
            r.edit("Bde1", "pinion's outer reference diameter", outerReferenceDiameter(p, false));
            r.edit("Bde2", "wheel's outer reference diameter", outerReferenceDiameter(p, true));
            r.edit("Bdfe1", "pinion's outer root diameter", outerRootDiameter(p, false));
            r.edit("Bdfe2", "wheel's outer root diameter", outerRootDiameter(p, true));
            r.angle("Bba1_grad", "Bba1_min", "Bba1_sec", "pinion's tip cone", degrees(tipConeAngle(p, false)));
            r.angle("edtf1_grad", "edtf1_min", "edtf1_sec", "pinion's pitch cone", degrees(pitchConeAngle(p, false)));
            r.angle("Bbf1_grad", "Bbf1_min", "Bbf1_sec", "pinion's root cone", degrees(rootConeAngle(p, false)));
            r.angle("Bba2_grad", "Bba2_min", "Bba2_sec", "wheel's tip cone", degrees(tipConeAngle(p, true)));
            r.angle("edtf2_grad", "edtf2_min", "edtf2_sec", "wheel's pitch cone", degrees(pitchConeAngle(p, true)));
            r.angle("Bbf2_grad", "Bbf2_min", "Bbf2_sec", "wheel's root cone", degrees(rootConeAngle(p, true)));
            r.edit("BRe", "outer cone distance", outerConeDistance(p));
            r.caption("Image1", "pinion's undercut", rackUndercut(virtualGear(p, false)));
            r.keep("Image1", "1.30", noUndercut);
        }
        {
            Rows r(all, "strength");
            const Pair &p = kExternal;
            r.edit("EdtModul", "module", p.pinion.m);
            r.edit("Edtz1", "pinion's teeth", p.pinion.z);
            r.edit("Edtz2", "wheel's teeth", p.wheel.z);
            r.edit("Edtx1", "pinion's shift", p.pinion.x);
            r.edit("Edtx2", "wheel's shift", p.wheel.x);
            r.angle("EdtGrad", "EdtMin", "EdtSec", "helix angle", degrees(p.pinion.beta));
            r.edit("EdtAw", "centre distance", workingCentreDistance(p));
            r.edit("Edtalfatw", "working pressure angle", degrees(workingPressureAngle(p)));
            r.edit("EdtEa", "contact ratio", contactRatio(p, tipDiameter(p.pinion), tipDiameter(p.wheel)));
            r.edit("EdtVzac", "pitch line speed", pitchLineSpeed(p, kSpeed));
            r.edit("EdtWidth1", "pinion's width", kPinionWidth);
            r.edit("EdtWidth2", "wheel's width", kWheelWidth);
            r.edit("EdtOborot1", "pinion's speed", kSpeed);
            r.edit("EdtOborot2", "wheel's speed", kSpeed / gearRatio(p));
            r.edit("EdtMk1", "pinion's torque", kTorque);
            r.edit("EdtMk2", "wheel's torque", kTorque * gearRatio(p));
            r.edit("EdtGh", "contact stress, every load factor 1",
                   contactStressWithoutLoadFactors(p, kTorque, std::min(kPinionWidth, kWheelWidth)));
            r.keep("EdtGh", "247,424188701362",
                   "kept: far below the stress without load factors, but the true value needs the standard's "
                   "load factor tables");
        }
        {
            Rows r(all, "cylindrical tables");
            const Pair &p = kExternal;
            for (const bool wheel : {false, true}) {
                const Gear &g = wheel ? p.wheel : p.pinion;
                const char *memo = wheel ? "Memo2" : "Memo1";
                const double mateTip = tipDiameter(wheel ? p.pinion : p.wheel);
                r.cell(memo, "M", "module", g.m);
                r.cell(memo, "Z", "teeth", g.z);
                r.cell(memo, "X", "shift", g.x);
                r.cell(memo, "W", "base tangent length", baseTangentLength(g, teethSpanned(g)));
                r.cell(memo, "zn", "teeth spanned", teethSpanned(g));
                r.cell(memo, "d", "reference diameter", referenceDiameter(g));
                r.cell(memo, "db", "base diameter", baseDiameter(g));
                r.cell(memo, "Sc", "constant chord", constantChord(g, tipDiameter(g)).thickness);
                r.cell(memo, "hc", "height to the constant chord", constantChord(g, tipDiameter(g)).height);
                r.cell(memo, "Vr", "roll angle at the lowest active point",
                       degrees(lowestActiveRollAngle(p, wheel, mateTip)));
                r.cell(memo, "pr", "curvature radius at the lowest active point",
                       lowestActiveCurvature(p, wheel, mateTip));
            }
        }
        {
            Rows r(all, "bevel tables");
            const BevelPair &p = kBevel;
            for (const bool wheel : {false, true}) {
                const char *memo = wheel ? "Memo2" : "Memo1";
                r.cell(memo, "Me", "outer module", p.m);
                r.cell(memo, "Z", "teeth", wheel ? p.z2 : p.z1);
                r.cell(memo, "xe", "shift", wheel ? p.x2 : p.x1);
                r.cell(memo, "E", "shaft angle", 90);
                r.cell(memo, "d", "pitch cone", degrees(pitchConeAngle(p, wheel)));
                r.cell(memo, "da", "tip cone", degrees(tipConeAngle(p, wheel)));
                r.cell(memo, "df", "root cone", degrees(rootConeAngle(p, wheel)));
                r.cell(memo, "Re", "outer cone distance", outerConeDistance(p));
                r.cell(memo, "bw", "face width", kBevelWidth);
                r.cell(memo, "de", "outer reference diameter", outerReferenceDiameter(p, wheel));
                r.cell(memo, "dae", "outer tip diameter", outerTipDiameter(p, wheel));
                r.cell(memo, "dfe", "outer root diameter", outerRootDiameter(p, wheel));
            }
        }
        return all;
    }();
    return rows;
}

// A field's text as a whole number of the units of its last digit.
struct Shown
{
    QString text;
    qint64 units = 0;
    double unit = 0;
    bool ok = false;
};

// "210", "1,41371", "0.25", "-0,015531".
Shown decimal(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return {text};
    const qsizetype separator = t.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    const int decimals = separator < 0 ? 0 : int(t.size() - separator - 1);
    QString digits = t;
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    bool ok = false;
    const qint64 units = digits.toLongLong(&ok);
    return {text, units, std::pow(10.0, -decimals), ok};
}

// Whole degrees, minutes and seconds; the unit is one second, in degrees.
Shown angle(const QStringList &parts)
{
    Shown shown{parts.join(u' ')};
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    if (parts.size() != 3)
        return shown;
    for (const QString &part : parts)
        if (!whole.match(part).hasMatch())
            return shown;
    shown.units = parts.at(0).toLongLong() * 3600 + parts.at(1).toLongLong() * 60 + parts.at(2).toLongLong();
    shown.unit = 1.0 / 3600;
    shown.ok = true;
    return shown;
}

// A value cell: a number, or an angle written `   degrees  minutes  seconds " `.
Shown valueCell(const QString &cell)
{
    if (!cell.contains(QLatin1Char('"')))
        return decimal(cell);
    QString numbers = cell;
    numbers.remove(QLatin1Char('"'));
    return angle(numbers.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

bool agrees(double value, const Shown &shown)
{
    if (!shown.ok)
        return false;
    const double units = value / shown.unit;
    // what the arithmetic of the formulas may lose, so that 210 computed as 209.99999999999997
    // still truncates to 210
    const double slack = 1e-6 + std::abs(units) * 1e-15;
    const qint64 rounded = std::llround(units);
    const auto truncated = qint64(std::trunc(units + std::copysign(slack, units)));
    return shown.units == rounded || shown.units == truncated;
}

QString editText(QWidget *window, const QString &name)
{
    auto *edit = window->findChild<QLineEdit *>(name);
    return edit ? edit->text() : QStringLiteral("<no edit %1>").arg(name);
}

// The value cell of the memo's data line whose symbol cell holds `symbol`: "¦ name ¦ W  ¦ 64.516".
QString tableCell(QWidget *window, const QString &memoName, const QString &symbol)
{
    auto *memo = window->findChild<drawing_tables::TableMemo *>(memoName);
    if (!memo)
        return QStringLiteral("<no memo %1>").arg(memoName);
    QStringList found;
    for (const QString &line : memo->lines()) {
        const QStringList cells = line.split(u'¦');
        if (cells.size() == 4 && cells.at(2).trimmed() == symbol)
            found << cells.at(3);
    }
    return found.size() == 1 ? found.constFirst() : QStringLiteral("<%1 lines with %2>").arg(found.size()).arg(symbol);
}

// The number before "мм" in the text of the picture's SVG source.
QString caption(QWidget *window, const QString &picture)
{
    QWidget *image = window->findChild<QWidget *>(picture);
    if (!image)
        return QStringLiteral("<no picture %1>").arg(picture);
    QFile source(image->property("picture").toString());
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable %1>").arg(source.fileName());
    static const QRegularExpression millimetres(QStringLiteral("([0-9]+[.,][0-9]+) мм"));
    const QRegularExpressionMatch match = millimetres.match(QString::fromUtf8(source.readAll()));
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<no caption in %1>").arg(source.fileName());
}

Shown read(QWidget *window, const Row &row)
{
    switch (row.reading) {
    case Reading::Edit:
        return decimal(editText(window, row.names.at(0)));
    case Reading::Angle: {
        QStringList parts;
        for (const QString &name : row.names)
            parts << editText(window, name);
        return angle(parts);
    }
    case Reading::TableCell:
        return valueCell(tableCell(window, row.names.at(0), row.names.at(1)));
    case Reading::Caption:
        return decimal(caption(window, row.names.at(0)));
    }
    return {};
}

} // namespace

class TestWorkedExamples : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;
    QHash<QString, QPointer<QMdiSubWindow>> m_windows;

    void calculate(const char *window, const char *entry, const QStringList &clicks)
    {
        m_windows.insert(QString::fromUtf8(window), runToNewWindow(QString::fromLatin1(entry), clicks));
    }
    // The design calculation with the item of "ЧТО ВЫ ХОТИТЕ ОПРЕДЕЛИТЬ ?" chosen.
    void design(const char *window, int item)
    {
        const QList<QMdiSubWindow *> before = Main_Menu->mdiArea()->subWindowList();
        runMenuPath(QStringLiteral("Geom_Nar"), {QStringLiteral("ButtonNarGeomProekt")}, [item](QDialog *input) {
            const QList<QRadioButton *> items =
                input->findChild<QWidget *>(QStringLiteral("rgChoose"))->findChildren<QRadioButton *>();
            items.at(item)->click();
            clickIn(input, QStringLiteral("Vvod"));
        });
        const QList<QMdiSubWindow *> after = Main_Menu->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        m_windows.insert(QString::fromUtf8(window), after.size() == before.size() + 1 ? after.last() : nullptr);
    }

private slots:
    void initTestCase()
    {
        startWindowsInTemporaryFolders(app::startupTable());
        m_dir = std::make_unique<ProgramDirFixture>();
        for (const char *file : {"Nar_Tab1.txt", "Nar_Tab2.txt", "Kon_Tab1.txt", "Kon_Tab2.txt"})
            QVERIFY(QFile::copy(QStringLiteral(TORKAN_PROGRAM_DIR "/") + QLatin1String(file), m_dir->file(file)));
        calculate("external check", "Geom_Nar", {"ButtonNarGeomProverka", "Vvod"});
        design("design, helix angle", 0);
        design("design, sum of shifts", 1);
        design("design, centre distance", 2);
        calculate("internal standard", "Geom_Wnu", {"btnWnuGeomStand", "Vvod"});
        calculate("internal general", "Geom_Wnu", {"btnWnuGeomObchii", "Vvod"});
        calculate("bevel", "Geom_Kon", {"Vvod"});
        calculate("strength", "Proch_evolventa", {"ButtonProchStandart", "Vvod"});
        calculate("cylindrical tables", "Tab_Cilindr", {"Vvod", "BtnPutToScreen"});
        calculate("bevel tables", "Tab_Konich", {"Vvod", "BtnPutToScreen"});
    }
    void cleanupTestCase()
    {
        closeAllResultWindows();
        m_dir.reset();
    }

    void fieldAgreesWithGearTheory_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < exampleRows().size(); ++i)
            QTest::newRow(exampleRows().at(i).tag.constData()) << i;
    }
    void fieldAgreesWithGearTheory()
    {
        QFETCH(int, row);
        const Row &r = exampleRows().at(row);
        QMdiSubWindow *window = m_windows.value(r.window);
        QVERIFY2(window, qPrintable(r.window + QStringLiteral(" did not open")));
        const Shown shown = read(window, r);
        const QString verdict = QStringLiteral("the field shows «%1», the formula gives %2")
                                    .arg(shown.text, QString::number(r.formula, 'f', 9));
        QVERIFY2(shown.ok, qPrintable(verdict));
        if (r.keptText.isNull()) {
            QVERIFY2(agrees(r.formula, shown), qPrintable(verdict));
            return;
        }
        QCOMPARE(shown.text.trimmed(), r.keptText);
        QVERIFY2(!agrees(r.formula, shown),
                 qPrintable(verdict + QStringLiteral(": the difference kept (%1) is gone, so is the row's reason")
                                          .arg(QString::fromUtf8(r.reason))));
    }

    // The rule itself: the last digit rounded or truncated, nothing more.
    void agreementRule_data()
    {
        QTest::addColumn<QStringList>("texts"); // one number, or degrees, minutes and seconds
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("agreeing");
        QTest::newRow("last digit rounded") << QStringList{"1,41372"} << 1.4137167 << true;
        QTest::newRow("last digit truncated") << QStringList{"1,41371"} << 1.4137167 << true;
        QTest::newRow("last digit one below the truncation") << QStringList{"1,41370"} << 1.4137167 << false;
        QTest::newRow("last digit one above the rounding") << QStringList{"1,41373"} << 1.4137167 << false;
        QTest::newRow("negative, truncated towards zero") << QStringList{"-0,015531"} << -0.0155315 << true;
        QTest::newRow("negative, one beyond the rounding") << QStringList{"-0,015533"} << -0.0155315 << false;
        QTest::newRow("whole number a hair below") << QStringList{"210"} << 209.99999999999997 << true;
        QTest::newRow("decimal point") << QStringList{"20.000"} << 20.0 << true;
        QTest::newRow("gear ratio where the contact ratio belongs") << QStringList{"1,3333"} << 1.6835238 << false;
        QTest::newRow("fourteen digits, wrong in the eighth")
            << QStringList{"7,9167951013713"} << 7.9167951361833 << false;
        QTest::newRow("not a number") << QStringList{"1,2,3"} << 1.0 << false;
        QTest::newRow("empty") << QStringList{""} << 0.0 << false;
        QTest::newRow("seconds rounded") << QStringList{"11", "21", "54"} << 11.364877 << true;
        QTest::newRow("seconds truncated") << QStringList{"11", "21", "53"} << 11.364877 << true;
        QTest::newRow("a second off") << QStringList{"11", "21", "52"} << 11.364877 << false;
        QTest::newRow("minutes off") << QStringList{"11", "20", "54"} << 11.364877 << false;
    }
    void agreementRule()
    {
        QFETCH(QStringList, texts);
        QFETCH(double, value);
        QFETCH(bool, agreeing);
        QCOMPARE(agrees(value, texts.size() == 1 ? decimal(texts.at(0)) : angle(texts)), agreeing);
    }

    // The formulas against the involute and base tangent tables of the textbooks.
    void formulaAgreesWithTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<double>("value");
        const Gear unit20{1, 20, 0, radians(20), 1, 0.25};
        const Gear unit30{1, 30, 0, radians(20), 1, 0.25};
        QTest::newRow("inv 14.5°") << "0.005545" << involute(radians(14.5));
        QTest::newRow("inv 20°") << "0.014904" << involute(radians(20));
        QTest::newRow("inv 25°") << "0.029975" << involute(radians(25));
        QTest::newRow("inv 30°") << "0.053751" << involute(radians(30));
        QTest::newRow("angle of inv 0.053751") << "30.000" << degrees(inverseInvolute(0.053751));
        QTest::newRow("angle of inv 0.014904") << "20.000" << degrees(inverseInvolute(0.014904));
        QTest::newRow("m = 1, z = 20: teeth spanned") << "3" << double(teethSpanned(unit20));
        QTest::newRow("m = 1, z = 20: base tangent length") << "7.6604" << baseTangentLength(unit20, 3);
        QTest::newRow("m = 1, z = 30: teeth spanned") << "4" << double(teethSpanned(unit30));
        QTest::newRow("m = 1, z = 30: base tangent length") << "10.7526" << baseTangentLength(unit30, 4);
        QTest::newRow("m = 1, x = 0: constant chord") << "1.3870" << constantChord(unit20, 22).thickness;
        QTest::newRow("m = 1, x = 0: height to the constant chord") << "0.7476" << constantChord(unit20, 22).height;
    }
    void formulaAgreesWithTables()
    {
        QFETCH(QString, table);
        QFETCH(double, value);
        QVERIFY2(agrees(value, decimal(table)), qPrintable(QString::number(value, 'f', 9)));
    }
};

TORKAN_TEST_MAIN(TestWorkedExamples)
#include "tst_worked_examples.moc"
