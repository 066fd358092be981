// Closed-form involute gear formulas, as the textbooks and GOST 16532-70 (external pairs), GOST 19274-73
// (internal pairs) and GOST 19624-74 (straight bevel pairs) give them. The program itself computes
// nothing: these live with the tests, so that the worked examples its windows show can be held
// against gear theory. Lengths in millimetres, angles in radians.
#pragma once

namespace gearformulas {

double radians(double degrees);
double degrees(double radians);

// inv α = tan α − α, and its inverse.
double involute(double alpha);
double inverseInvolute(double value);

// One cylindrical gear cut by its basic rack (profile angle, addendum and clearance coefficients).
// An internal wheel's shift follows GOST 19274-73: a positive x thins its teeth.
struct Gear
{
    double m;
    double z;
    double x;
    double alpha;
    double ha;
    double c;
    bool internal = false;
    double beta = 0;
};

double transverseAngle(const Gear &g);
double referenceDiameter(const Gear &g);
double baseDiameter(const Gear &g);
// The rack's addendum and dedendum laid off from the reference circle: outwards for an external
// gear, inwards for an internal one.
double tipDiameter(const Gear &g);
double rootDiameter(const Gear &g);

// A pinion in mesh with a wheel; the wheel is internal in an internal pair.
struct Pair
{
    Gear pinion;
    Gear wheel;
};

double gearRatio(const Pair &p);
double referenceCentreDistance(const Pair &p);
// inv αtw = inv αt + 2 (x2 ± x1) tan α / (z2 ± z1), and aw = a cos αt / cos αtw.
double workingPressureAngle(const Pair &p);
double workingCentreDistance(const Pair &p);
double workingDiameter(const Pair &p, bool wheel);
// The transverse contact ratio for the tip diameters the gears have (a rule of the standard may
// shorten a tip that the rack would give).
double contactRatio(const Pair &p, double tip1, double tip2);

// The length of the common normal over zn teeth (over zn spaces of an internal wheel), and the number
// of teeth that puts its ends near the reference circle.
int teethSpanned(const Gear &g);
double baseTangentLength(const Gear &g, int teeth);

// A chord of the tooth across its flanks at the circle of radius r, and its height from the tip
// circle of diameter `tip` (inwards for an external gear, outwards for an internal one, so that
// the chord at the tip circle itself has a small negative height there). The flanks are involutes:
// r must not lie inside the base circle.
struct Chord
{
    double thickness;
    double height;
};
Chord toothChord(const Gear &g, double tip, double r);
// Inside the base circle, where a gear has no involute: the chord of a tooth whose flanks go on
// radially from the base circle, 2r·sin(ψb) with ψb the flank's angle there (π/2z + 2x·tan α/z + inv αt
// for an external gear), and its height from the tip circle. This is not the fillet that the cutter's
// tip leaves on the cut tooth: it is the rule by which the result windows' sections there follow.
Chord radialChord(const Gear &g, double tip, double r);
// The gauge chord of the result windows: at the circle one module from the tip circle, inwards for an
// external gear and outwards for an internal one; on the reference circle where the tip is the rack's
// (ha* = 1, no shift) and off it where a rule has shortened the tip.
Chord gaugeChord(const Gear &g, double tip);
// The k-th (0 to count − 1) of `count` circles evenly spaced from the tip circle to the root circle.
double sectionRadius(double tip, double root, int k, int count = 8);
// The constant chord (touching both flanks where the rack's flanks touch them) and its height.
Chord constantChord(const Gear &g, double tip);

// External pairs: the radius of curvature of a gear's flank at the lowest point it works on, where
// the mate's tip circle crosses the line of action, and the roll angle of that point.
double lowestActiveCurvature(const Pair &p, bool wheel, double mateTip);
double lowestActiveRollAngle(const Pair &p, bool wheel, double mateTip);
// How far, radially, the rack's tip line reaches below the point where the line of action touches the
// base circle: the depth that the rack cuts away; 0 when the flank stays whole.
double rackUndercut(const Gear &g);

// An internal wheel cut by a shaper cutter: the root diameter it leaves (twice the machining centre
// distance plus the cutter's tip diameter), and the pinion's tip diameter that keeps the clearance
// c·m against that root.
struct Cutter
{
    double m;
    double z;
    double x;
    double tip;
};
double cutRootDiameter(const Gear &internalWheel, const Cutter &cutter);
// A shaper cutter's tip diameter, m (z0 + 2 (ha0* + x0)), with the cutter's addendum coefficient 1.25 of
// GOST 9323-79 (the rack's dedendum, so that the cutter leaves the clearance).
double cutterTipDiameter(double m, double z0, double x0);
// An internal wheel's tip circle drawn back, outwards, by `shortening`·m from the rack's addendum line.
double shortenedTipDiameter(const Gear &internalWheel, double shortening);
double tipAgainstMateRoot(const Pair &p, double wheelRoot);

// Design of a spur or helical pair of given teeth and module: the helix angle that gives the centre
// distance aw, the sum of shifts that gives it, and the centre distance that a sum of shifts gives.
double helixAngleFor(double m, double z1, double z2, double aw);
double shiftSumFor(const Pair &p, double aw);
double centreDistanceFor(const Pair &p, double shiftSum);

// A straight bevel pair at a shaft angle of 90°, with the radial clearance constant along the teeth.
struct BevelPair
{
    double m; // outer transverse module
    double z1;
    double z2;
    double x1;
    double x2;
    double alpha;
    double ha;
    double c;
};
double pitchConeAngle(const BevelPair &p, bool wheel);
double outerConeDistance(const BevelPair &p);
double outerReferenceDiameter(const BevelPair &p, bool wheel);
double outerTipDiameter(const BevelPair &p, bool wheel);
double outerRootDiameter(const BevelPair &p, bool wheel);
// The tip cone runs parallel to the mate's root cone, so the clearance stays constant.
double tipConeAngle(const BevelPair &p, bool wheel);
double rootConeAngle(const BevelPair &p, bool wheel);
// The virtual spur gear of the back cone, on which a bevel tooth is cut and undercut.
Gear virtualGear(const BevelPair &p, bool wheel);

// Strength of an external spur pair to GOST 21354-87: the pitch line speed in m/s for n1 in revolutions
// per minute; the zone factor ZH = √(2 cos βb / (cos² αt tan αtw)); the contact ratio factor
// Zε = √((4 − εα)/3) of a spur pair.
double pitchLineSpeed(const Pair &p, double n1);
double zoneFactor(const Pair &p);
double contactRatioFactor(const Pair &p);
// The dynamic load factor below the resonance zone, KHv = 1 + wHv·bw / (FtH·KA), from the specific
// dynamic force wHv = δH·g0·v·√(aw/u) in N/mm, which stops at its limit for the module and the accuracy
// grade. δH (tooth form and hardness), g0 (base pitch error by module and grade) and the limit are the
// standard's table values; FtH = 2000·T1/d1 for the pinion's torque in N·m.
struct DynamicLoad
{
    double deltaH;
    double g0;
    double limit;
};
double specificDynamicForce(const Pair &p, double n1, const DynamicLoad &table);
double contactDynamicFactor(const Pair &p, double torque1, double n1, double width, double applicationFactor,
                            const DynamicLoad &table);
// σH = ZE·ZH·Zε·√(FtH·KH·(u + 1) / (bw·d1·u)), with the elasticity factor ZE in √MPa (190 for two
// steel gears) and the product of the load factors KH = KA·KHv·KHβ·KHα.
double contactStress(const Pair &p, double torque1, double width, double elasticityFactor, double loadFactor);

// The allowable contact stress of a gear that sees fewer load cycles than its base number:
// σHP = σHlim / SH · ZN · ZR · Zv, with the life factor ZN = (NHlim / NK)^(1/6), the base number
// NHlim = 30·HB^2.4, and the speed factor Zv = 0.925·v^0.05 for the pair's pitch line speed v in m/s
// (one speed for both gears of a pair). σHlim = 17·HRC + 200 for a case-hardened surface.
struct ContactEndurance
{
    double limit;     // σHlim, MPa
    double safety;    // SH
    double brinell;   // HB, for the base number of cycles
    double roughness; // ZR
};
double contactEnduranceLimit(double hrc);
double baseContactCycles(double brinell);
double allowableContactStress(const ContactEndurance &e, double cycles, double pitchLineSpeed);

// What sets the bending stresses of the two gears of one steel and one hardness apart: the tooth form
// factor YFS = 3.47 + 13.2/z of an external spur gear without shift (σF goes with YFS/bw), and the size
// factor YX = 1.05 − 0.000125·d for d in mm (σFP goes with YX).
double toothFormFactorUnshifted(double z);
double bendingSizeFactor(double d);

} // namespace gearformulas
