// The worked examples against gear theory: the fields of the result windows (and the values of the
// drawing tables) that a closed formula gives from the example's inputs, read from the real window
// and held against that formula. A field passes when its text is the formula's value rounded or
// truncated in its last digit; a ratio of two fields passes when it is the formula's ratio within what
// the two fields' last digits leave open. A difference we keep is a row too: it names the text the
// field keeps and the reason, and fails when the difference goes away, so that the table always
// shows the whole picture.
//
// The inputs are listed once, below, as the formulas read them; their display is no row here (the
// report-window suite holds every report, inputs and all, against its fixture, the drawing-table
// suites every line of the table files, and each window's own suite every field). Values the formulas
// take from a window although the program derives them are rows of their own where we know their
// rule, or say that the rule is unknown and what rests on the value.
//
// Not rows, because no closed formula gives them or the example lacks what they need:
// - the levels of the bending stresses σF and σFP and the endurance limit σFlim 580: they need the load
//   factors KF and the factor YR, which the example does not give (their ratios pinion to wheel are
//   rows);
// - the safety factors and the tolerances (the standards' tables);
// - the shaper cutter's choice (a table of cutters: the rows use the cutter the window names);
// - the bevel pair's distances 251,2060 / 276,3774 (a construction of the blank gives 249.425 /
//   275.297, but the blank's rule is not given), its "Диаметр среза" 82 / 150 and its tooth-shape
//   tables (cut on a virtual gear whose tooth thickness the example does not give).
// Differences kept without a row, since without the standards' tables at hand there is no value to
// hold them against:
// - Fβ 0.025 in both cylindrical drawing tables: recollection says 0.016 for contact grade 7 at a face
//   width of 40 to 100 mm (GOST 1643-81), but the table is not at hand;
// - the W deviations −0.140 / −0.280, the same on both gears (GOST 1643-81's tables, not at hand).
#include "Calculations.h"
#include "Fixture.h"
#include "Flow.h"
#include "GearFormulas.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "drawing_tables/TableMemo.h"
#include "program/StartupTable.h"

#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace testsupport;
using namespace gearformulas;

namespace {

// How a field is read: one edit; the degrees, minutes and seconds of an angle in three edits; the value
// cell of a drawing table's line, found by the memo and the symbol; the number in a picture's caption;
// the quotient of two edits.
enum class Reading { Edit, Angle, TableCell, Caption, Ratio };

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
    // The ratio of two edits of the window, the first over the second.
    void ratio(const QByteArray &numerator, const QByteArray &denominator, const QByteArray &what, double value)
    {
        add(Reading::Ratio, {numerator, denominator}, what, value);
    }

    // The first row of this window that reads `name` keeps `text` although the formula differs.
    void keep(const char *name, const char *text, const QByteArray &reason)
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
        const QByteArray fieldNames =
            names.join(reading == Reading::Ratio ? QStringLiteral(" / ") : QStringLiteral(" ")).toUtf8();
        const QByteArray tag = m_window.toUtf8() + ", " + fieldNames + ": " + what;
        for (const Row &row : m_rows)
            if (row.tag == tag)
                qFatal("two rows tagged %s", tag.constData());
        m_rows.append({tag, m_window, reading, names, value});
    }

    QList<Row> &m_rows;
    QString m_window;
};

const double kAlpha = radians(20);

// The examples' inputs, as their input dialogs and result windows give them; the formulas read these
// and nothing else.
const Pair kExternal{{6, 30, 0, kAlpha, 1, 0.25}, {6, 40, 0, kAlpha, 1, 0.25}};
const Pair kDesign{{5, 20, 0, kAlpha, 1, 0.25}, {5, 20, 0, kAlpha, 1, 0.25}};
constexpr double kDesignCentreDistance = 102; // the first two variants' given centre distance
constexpr double kDesignShiftSum = 1;         // the third variant's given sum of shifts
const Pair kInternalStandard{{5, 20, 0, kAlpha, 1, 0.25}, {5, 100, 0, kAlpha, 1, 0.25, true}};
constexpr double kCutterModule = 5; // the shaper cutter that the window names
constexpr double kCutterTeeth = 25;
constexpr double kCutterShift = 0.15;
const Pair kInternalGeneral{{6, 20, 0, kAlpha, 1, 0.25}, {6, 100, 0, kAlpha, 1, 0.25, true}};
// Module, teeth, profile angle and coefficients of the bevel input; its shifts are the program's own
// choice (the input has no shift field), as the window and the bevel drawing tables show them (their
// texts are held by the report's fixture and the drawing-table suite).
constexpr double kBevelShift = 0.4;
// Face width 25 and no spiral; the formulas take the shaft angle of 90° for granted.
const BevelPair kBevel{5, 15, 30, kBevelShift, -kBevelShift, kAlpha, 1, 0.2};
// The strength example: the pair kExternal with
constexpr double kTorque = 1000; // N·m on the pinion
constexpr double kSpeed = 150;   // revolutions per minute of the pinion
constexpr double kPinionWidth = 60;
constexpr double kWheelWidth = 65;
constexpr double kWorkingHours = 1000;
constexpr double kWheelsInMesh = 1; // with the pinion: one load cycle of each gear a revolution
// accuracy grade 7, 54 HRC on both gears (harder than 350 HV), one steel, spur teeth without tip relief.

// What GOST 21354-87 needs for the calculated contact stress and the example does not give, assumed so
// (the help page of the standard strength calculation says the same): a uniform load, KA = 1, and the
// gears between two bearings placed symmetrically, for which the standard's chart gives KHβ = 1.02 at
// ψbd = bw/d1 = 0.33 when both surfaces are harder than 350 HV. The shown σH takes that value as it
// stands; the standard's running-in factor (KHw 0.78 at 577 HV and 1.41 m/s) would make it 1.0157 and
// σH about 582.9 MPa, which is why the help page gives σH as known to about ±2 MPa. A spur pair has
// KHα = 1.
constexpr double kApplicationFactor = 1;
constexpr double kFaceLoadFactor = 1.02;
constexpr double kTransverseLoadFactor = 1;
// The standard's table values for the dynamic load: δH = 0.014 for spur teeth without tip relief, both
// harder than 350 HV; g0 = 53 and the limit of wHv 310 N/mm for a module over 3.55 up to 10 and grade 7.
const DynamicLoad kDynamicLoad{0.014, 53, 310};
constexpr double kSteelElasticity = 190; // ZE, √MPa
// The allowable contact stresses: 54 HRC gives σHlim = 17·54 + 200 = 1118 MPa, the window's value; the
// base number of cycles is taken at HB 530 (the standard's conversion of 54 HRC), SH = 1.2 as the window
// shows, and ZR = 0.95, the standard's factor for the roughness the example does not give. The speed
// factor takes the pair's one pitch line speed, computed with π = 3.14159 as the program's numbers are.
constexpr double kHardness = 54; // HRC
const ContactEndurance kContactEndurance{contactEnduranceLimit(kHardness), 1.2, 530, 0.95};
constexpr double kProgramPi = 3.14159;

// Diameters and gauge dimensions of the pinion (fields ending in 1) or the wheel (2).
void gearBlock(Rows &r, const Pair &p, bool wheel, double tip, double root, const QByteArray &tipRule = "tip diameter")
{
    const Gear &g = wheel ? p.wheel : p.pinion;
    const QByteArray n = wheel ? "2" : "1";
    const QByteArray who = wheel ? "wheel's " : "pinion's ";
    const auto name = [&n](const char *field) { return QByteArray(field + n); };
    const auto what = [&who](const char *quantity) { return QByteArray(who + quantity); };
    r.edit(name("Bda"), who + tipRule, tip);
    r.edit(name("Bd"), what("reference diameter"), referenceDiameter(g));
    r.edit(name("Bdb"), what("base diameter"), baseDiameter(g));
    r.edit(name("Bdw"), what("working diameter"), workingDiameter(p, wheel));
    r.edit(name("Bdf"), what("root diameter"), root);
    const int spanned = teethSpanned(g);
    r.edit(name("Bw"), what("base tangent length"), baseTangentLength(g, spanned));
    r.edit(name("Bzn"), what("teeth spanned"), spanned);
    const Chord chord = gaugeChord(g, tip);
    r.edit(name("Bsy"), what("chordal thickness, one module from the tip"), chord.thickness);
    r.edit(name("Bhay"), what("height to the chord, one module from the tip"), chord.height);
}

void pairParameters(Rows &r, const Pair &p, double tip1, double tip2)
{
    r.edit("BAw", "centre distance", workingCentreDistance(p));
    r.edit("Bu", "gear ratio", gearRatio(p));
    r.edit("Be", "contact ratio", contactRatio(p, tip1, tip2));
    r.edit("Balfatw", "working pressure angle", degrees(workingPressureAngle(p)));
}

// The tooth-shape table: eight sections from the tip circle to the root circle; those inside the base
// circle by the radial rule, which is not the cut tooth's fillet (see radialChord).
void toothShape(Rows &r, const Gear &g, bool wheel, double tip, double root)
{
    const QByteArray n = wheel ? "2_" : "1_";
    const QByteArray who = wheel ? "wheel's section " : "pinion's section ";
    for (int k = 0; k < 8; ++k) {
        const double radius = sectionRadius(tip, root, k);
        const bool involute = radius >= baseDiameter(g) / 2;
        const Chord chord = involute ? toothChord(g, tip, radius) : radialChord(g, tip, radius);
        const QByteArray section = who + QByteArray::number(k + 1);
        const QByteArray rule = involute ? "" : ", inside the base circle: the radial rule, not the cut fillet";
        r.edit("Bsy" + n + QByteArray::number(k), section + " thickness" + rule, chord.thickness);
        r.edit("Bhay" + n + QByteArray::number(k), section + " height" + rule, chord.height);
    }
}

// Why a picture's "Подрез … мм" caption is kept: none of these gears is undercut (a gear without shift
// needs fewer than z_min = 2·ha*/sin²α = 17.1 teeth for that, and the one gear with fewer, the bevel
// pinion's virtual gear, has its shift), and the number matches no quantity, not even the height of
// the flank below the base circle.
QByteArray noUndercut(const Gear &g)
{
    const double belowBase = (baseDiameter(g) - rootDiameter(g)) / 2;
    const double fewestTeeth = 2 * g.ha / std::pow(std::sin(g.alpha), 2);
    return "kept, though no quantity gives it: the gear is not undercut (z_min = 2 ha*/sin² α = " +
           QByteArray::number(fewestTeeth, 'f', 1) +
           " without shift; the rack's tip line stays above the base "
           "circle's tangent point), and the flank reaches " +
           QByteArray::number(belowBase, 'f', 3) + " mm, not the caption's, below the base circle";
}

const QList<Row> &exampleRows()
{
    static const QList<Row> rows = [] {
        QList<Row> all;
        {
            Rows r(all, "external gear check");
            const Pair &p = kExternal;
            const double tip1 = tipDiameter(p.pinion);
            const double tip2 = tipDiameter(p.wheel);
            pairParameters(r, p, tip1, tip2);
            gearBlock(r, p, false, tip1, rootDiameter(p.pinion));
            gearBlock(r, p, true, tip2, rootDiameter(p.wheel));
            toothShape(r, p.pinion, false, tip1, rootDiameter(p.pinion));
            toothShape(r, p.wheel, true, tip2, rootDiameter(p.wheel));
            r.caption("Image1", "pinion's undercut", rackUndercut(p.pinion));
            r.caption("Image2", "wheel's undercut", rackUndercut(p.wheel));
            r.keep("Bsy1_2", "7,9167951013713",
                   "fourteen digits of a single-precision value: it agrees with the involute to seven decimals");
            r.keep("Image1", "1.98", noUndercut(p.pinion));
            r.keep("Image2", "0.21", noUndercut(p.wheel));
        }
        {
            Rows r(all, "external gear design, helix angle");
            r.angle("BGrad", "Bmin", "BSec", "helix angle for the centre distance",
                    degrees(helixAngleFor(kDesign.pinion.m, kDesign.pinion.z, kDesign.wheel.z, kDesignCentreDistance)));
        }
        {
            Rows r(all, "external gear design, sum of shifts");
            r.edit("Bx1x2", "sum of shifts for the centre distance", shiftSumFor(kDesign, kDesignCentreDistance));
        }
        {
            Rows r(all, "external gear design, centre distance");
            r.edit("Baw", "centre distance for the sum of shifts", centreDistanceFor(kDesign, kDesignShiftSum));
        }
        {
            Rows r(all, "internal gear standard");
            const Pair &p = kInternalStandard;
            const Cutter cutter{kCutterModule, kCutterTeeth, kCutterShift,
                                cutterTipDiameter(kCutterModule, kCutterTeeth, kCutterShift)};
            const double root2 = cutRootDiameter(p.wheel, cutter);
            const double tip1 = tipAgainstMateRoot(p, root2);
            // This window's wheel keeps the rack's full addendum, d2 − 2 (ha* − x2) m; the general
            // calculation's window shortens its wheel's tip (see there).
            const double tip2 = tipDiameter(p.wheel);
            r.edit("Bd_dol", "cutter's tip diameter", cutter.tip);
            pairParameters(r, p, tip1, tip2);
            gearBlock(r, p, false, tip1, rootDiameter(p.pinion), "tip diameter, keeping c·m against the cut root");
            gearBlock(r, p, true, tip2, root2, "tip diameter, the rack's full addendum");
            toothShape(r, p.pinion, false, tip1, rootDiameter(p.pinion));
            r.caption("Image1", "pinion's undercut", rackUndercut(p.pinion));
            r.keep("Image1", "3.16", noUndercut(p.pinion));
        }
        {
            Rows r(all, "internal gear general");
            const Pair &p = kInternalGeneral;
            const double tip1 = tipDiameter(p.pinion);
            // 590,4 = d2 − 2 (ha* − x2 − 0.2) m: the wheel's tip drawn back by 0.2 m from the rack's
            // addendum line, unlike the standard calculation's wheel. Which rule of the standard asks for
            // that shortening is not known to us; on it rest the contact ratio Be, the wheel's gauge chord
            // and its height (one module outside that tip) and its whole tooth-shape table.
            const double tip2 = shortenedTipDiameter(p.wheel, 0.2);
            pairParameters(r, p, tip1, tip2);
            gearBlock(r, p, false, tip1, rootDiameter(p.pinion));
            gearBlock(r, p, true, tip2, rootDiameter(p.wheel),
                      "tip diameter, the rack's addendum less 0.2m by a rule not known to us");
            toothShape(r, p.pinion, false, tip1, rootDiameter(p.pinion));
            toothShape(r, p.wheel, true, tip2, rootDiameter(p.wheel));
            r.caption("Image1", "pinion's undercut", rackUndercut(p.pinion));
            r.keep("Image1", "3.79", noUndercut(p.pinion));
        }
        {
            Rows r(all, "bevel gear");
            const BevelPair &p = kBevel;
            r.edit("Bu", "gear ratio", p.z2 / p.z1);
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
            r.keep("Image1", "1.30", noUndercut(virtualGear(p, false)));
        }
        // The refined calculation's example is the standard one's: the same window, the same rows.
        for (const char *window : {"strength standard", "strength refined"}) {
            Rows r(all, window);
            const Pair &p = kExternal;
            const double width = std::min(kPinionWidth, kWheelWidth);
            r.edit("EdtAw", "centre distance", workingCentreDistance(p));
            r.edit("Edtalfatw", "working pressure angle", degrees(workingPressureAngle(p)));
            r.edit("EdtEa", "contact ratio", contactRatio(p, tipDiameter(p.pinion), tipDiameter(p.wheel)));
            r.edit("EdtVzac", "pitch line speed", pitchLineSpeed(p, kSpeed));
            r.edit("EdtOborot2", "wheel's speed", kSpeed / gearRatio(p));
            r.edit("EdtMk2", "wheel's torque", kTorque * gearRatio(p));
            const double dynamic = contactDynamicFactor(p, kTorque, kSpeed, width, kApplicationFactor, kDynamicLoad);
            const double load = kApplicationFactor * dynamic * kFaceLoadFactor * kTransverseLoadFactor;
            r.edit("EdtGh", "contact stress to GOST 21354-87, KA 1, KHv of grade 7, KHb 1.02 (symmetric bearings)",
                   contactStress(p, kTorque, width, kSteelElasticity, load));
            // Both gears see fewer load cycles than the base number, each its own: the pinion n1 per minute,
            // the wheel n1/u.
            const double cycles1 = 60 * kSpeed * kWheelsInMesh * kWorkingHours;
            const double cycles2 = 60 * kSpeed / gearRatio(p) * kWheelsInMesh * kWorkingHours;
            const double speed = kProgramPi * referenceDiameter(p.pinion) * kSpeed / 60000;
            const QByteArray model = "allowable contact stress, sHlim/SH ZN ZR Zv: sHlim 17 HRC + 200, SH 1.2, "
                                     "NHlim at HB 530, ZR 0.95, Zv 0.925 v^0.05 at the pair's v (pi 3.14159)";
            r.edit("EdtGhlim1", "pinion's contact endurance limit, 17 HRC + 200", kContactEndurance.limit);
            r.edit("EdtGhlim2", "wheel's contact endurance limit, 17 HRC + 200", kContactEndurance.limit);
            r.edit("EdtGhdop1", "pinion's " + model, allowableContactStress(kContactEndurance, cycles1, speed));
            r.edit("EdtGhdop2", "wheel's " + model, allowableContactStress(kContactEndurance, cycles2, speed));
            // The levels of the bending stresses are no rows (see above); one steel, one hardness and one
            // load leave their ratios to the tooth form factors and widths, and to the size factors.
            r.ratio("EdtGf1", "EdtGf2", "bending stresses, (YFS1 bw2)/(YFS2 bw1), YFS = 3.47 + 13.2/z",
                    toothFormFactorUnshifted(p.pinion.z) * kWheelWidth /
                        (toothFormFactorUnshifted(p.wheel.z) * kPinionWidth));
            r.ratio("EdtGfdop1", "EdtGfdop2", "allowable bending stresses, YX1/YX2, YX = 1.05 - 0.000125 d",
                    bendingSizeFactor(referenceDiameter(p.pinion)) / bendingSizeFactor(referenceDiameter(p.wheel)));
        }
        {
            Rows r(all, "cylindrical drawing tables");
            const Pair &p = kExternal;
            for (const bool wheel : {false, true}) {
                const Gear &g = wheel ? p.wheel : p.pinion;
                const char *memo = wheel ? "Memo2" : "Memo1";
                const double mateTip = tipDiameter(wheel ? p.pinion : p.wheel);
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
            Rows r(all, "bevel drawing tables");
            const BevelPair &p = kBevel;
            for (const bool wheel : {false, true}) {
                const char *memo = wheel ? "Memo2" : "Memo1";
                r.cell(memo, "d", "pitch cone", degrees(pitchConeAngle(p, wheel)));
                r.cell(memo, "da", "tip cone", degrees(tipConeAngle(p, wheel)));
                r.cell(memo, "df", "root cone", degrees(rootConeAngle(p, wheel)));
                r.cell(memo, "Re", "outer cone distance", outerConeDistance(p));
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
    // a quotient of two fields: its value, and how far the fields' last digits leave it open
    bool isRatio = false;
    double ratio = 0;
    double ratioSpread = 0;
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

// Each field may be rounded or truncated in its last digit, so either may be off by up to one of its
// units; the quotient by the sum of their relative errors.
Shown quotient(const Shown &numerator, const Shown &denominator)
{
    Shown shown{numerator.text + QStringLiteral(" / ") + denominator.text};
    if (!numerator.ok || !denominator.ok || denominator.units == 0 || numerator.units == 0)
        return shown;
    const double n = numerator.units * numerator.unit;
    const double d = denominator.units * denominator.unit;
    shown.ok = true;
    shown.isRatio = true;
    shown.ratio = n / d;
    shown.ratioSpread = std::abs(n / d) * (numerator.unit / std::abs(n) + denominator.unit / std::abs(d));
    return shown;
}

bool agrees(double value, const Shown &shown)
{
    if (!shown.ok)
        return false;
    if (shown.isRatio)
        return std::abs(value - shown.ratio) <= shown.ratioSpread + std::abs(value) * 1e-15;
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
    case Reading::Ratio:
        return quotient(decimal(editText(window, row.names.at(0))), decimal(editText(window, row.names.at(1))));
    }
    return {};
}

} // namespace

class TestWorkedExamples : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;
    QHash<QString, QPointer<QMdiSubWindow>> m_windows;

private slots:
    void initTestCase()
    {
        startWindowsInTemporaryFolders(app::startupTable());
        m_dir = std::make_unique<ProgramDirFixture>();
        for (const char *file : {"Nar_Tab1.txt", "Nar_Tab2.txt", "Kon_Tab1.txt", "Kon_Tab2.txt"})
            QVERIFY(QFile::copy(QStringLiteral(TORKAN_PROGRAM_DIR "/") + QLatin1String(file), m_dir->file(file)));
        // the windows the rows read, each by its calculation's way
        for (const Row &row : exampleRows())
            if (!m_windows.contains(row.window))
                m_windows.insert(row.window, runToNewWindow(calculation(row.window)));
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
    // A quotient of two fields: within what their last digits leave open, and no further.
    void ratioAgreementRule_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("agreeing");
        // 1.5 / 1.2 = 1.25; the fields leave it open by 1.25 (0.1/1.5 + 0.1/1.2) = 0.1875
        QTest::newRow("exact") << "1,5"
                               << "1,2" << 1.25 << true;
        QTest::newRow("at the edge of the digits") << "1,5"
                                                   << "1,2" << 1.25 + 0.1874 << true;
        QTest::newRow("past the edge of the digits") << "1,5"
                                                     << "1,2" << 1.25 + 0.1876 << false;
        QTest::newRow("below, past the edge") << "1,5"
                                              << "1,2" << 1.25 - 0.1876 << false;
        QTest::newRow("fifteen digits, exact") << "159,835218665894"
                                               << "143,389454478945" << 3.91 * 65 / (3.80 * 60) << true;
        QTest::newRow("fifteen digits, the widths left out") << "159,835218665894"
                                                             << "143,389454478945" << 3.91 / 3.80 << false;
        QTest::newRow("fifteen digits, off in the eleventh")
            << "159,835218665894"
            << "143,389454478945" << 3.91 * 65 / (3.80 * 60) * (1 + 1e-10) << false;
        QTest::newRow("denominator zero") << "1,5"
                                          << "0" << 0.0 << false;
        QTest::newRow("not a number") << "1,5"
                                      << "x" << 1.0 << false;
    }
    void ratioAgreementRule()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(double, value);
        QFETCH(bool, agreeing);
        QCOMPARE(agrees(value, quotient(decimal(numerator), decimal(denominator))), agreeing);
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
        QTest::newRow("m = 1, z = 20: chordal thickness on the reference circle")
            << "1.5692" << gaugeChord(unit20, tipDiameter(unit20)).thickness;
        QTest::newRow("m = 1, z = 20: height to that chord")
            << "1.0308" << gaugeChord(unit20, tipDiameter(unit20)).height;
        QTest::newRow("m = 1, z = 30: chordal thickness on the reference circle")
            << "1.5701" << gaugeChord(unit30, tipDiameter(unit30)).thickness;
        QTest::newRow("m = 1, z = 30: height to that chord")
            << "1.0206" << gaugeChord(unit30, tipDiameter(unit30)).height;
        QTest::newRow("spur pair without shift: zone factor ZH") << "2.495" << zoneFactor(Pair{unit20, unit30});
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
