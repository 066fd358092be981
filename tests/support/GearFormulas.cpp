#include "GearFormulas.h"

#include <algorithm>
#include <cmath>

namespace gearformulas {
namespace {

constexpr double kPi = 3.14159265358979323846;

double square(double v)
{
    return v * v;
}

// Along the line of action, from the base circle's tangent point to the tip circle.
double tipRollLength(double tip, double base)
{
    return std::sqrt(square(tip / 2) - square(base / 2));
}

const Gear &mateOf(const Pair &p, bool wheel)
{
    return wheel ? p.pinion : p.wheel;
}

} // namespace

double radians(double degrees)
{
    return degrees * kPi / 180;
}

double degrees(double radians)
{
    return radians * 180 / kPi;
}

double involute(double alpha)
{
    return std::tan(alpha) - alpha;
}

double inverseInvolute(double value)
{
    // Newton's method on tan α − α, whose derivative is tan² α, from Cheng's close first guess.
    double alpha = std::cbrt(3 * value) - 0.4 * value;
    for (int i = 0; i < 30; ++i) {
        const double step = (involute(alpha) - value) / square(std::tan(alpha));
        alpha -= step;
        if (std::abs(step) < 1e-15)
            break;
    }
    return alpha;
}

double transverseAngle(const Gear &g)
{
    return std::atan(std::tan(g.alpha) / std::cos(g.beta));
}

double referenceDiameter(const Gear &g)
{
    return g.m * g.z / std::cos(g.beta);
}

double baseDiameter(const Gear &g)
{
    return referenceDiameter(g) * std::cos(transverseAngle(g));
}

double tipDiameter(const Gear &g)
{
    const double d = referenceDiameter(g);
    return g.internal ? d - 2 * (g.ha - g.x) * g.m : d + 2 * (g.ha + g.x) * g.m;
}

double rootDiameter(const Gear &g)
{
    const double d = referenceDiameter(g);
    return g.internal ? d + 2 * (g.ha + g.c + g.x) * g.m : d - 2 * (g.ha + g.c - g.x) * g.m;
}

double gearRatio(const Pair &p)
{
    return p.wheel.z / p.pinion.z;
}

double referenceCentreDistance(const Pair &p)
{
    const double d1 = referenceDiameter(p.pinion);
    const double d2 = referenceDiameter(p.wheel);
    return (p.wheel.internal ? d2 - d1 : d2 + d1) / 2;
}

double workingPressureAngle(const Pair &p)
{
    const double sign = p.wheel.internal ? -1 : 1;
    const double shifts = p.wheel.x + sign * p.pinion.x;
    const double teeth = p.wheel.z + sign * p.pinion.z;
    return inverseInvolute(involute(transverseAngle(p.pinion)) + 2 * shifts * std::tan(p.pinion.alpha) / teeth);
}

double workingCentreDistance(const Pair &p)
{
    return referenceCentreDistance(p) * std::cos(transverseAngle(p.pinion)) / std::cos(workingPressureAngle(p));
}

double workingDiameter(const Pair &p, bool wheel)
{
    const Gear &g = wheel ? p.wheel : p.pinion;
    return referenceDiameter(g) * std::cos(transverseAngle(g)) / std::cos(workingPressureAngle(p));
}

double contactRatio(const Pair &p, double tip1, double tip2)
{
    const double g1 = tipRollLength(tip1, baseDiameter(p.pinion));
    const double g2 = tipRollLength(tip2, baseDiameter(p.wheel));
    const double centre = workingCentreDistance(p) * std::sin(workingPressureAngle(p));
    const double length = p.wheel.internal ? g1 - g2 + centre : g1 + g2 - centre;
    const double basePitch = kPi * p.pinion.m / std::cos(p.pinion.beta) * std::cos(transverseAngle(p.pinion));
    return length / basePitch;
}

// An internal wheel's spaces are the teeth of an external gear with the same shift, so one formula
// serves both.
int teethSpanned(const Gear &g)
{
    const double alphaT = transverseAngle(g);
    const double d = referenceDiameter(g);
    const double betaB = std::atan(std::tan(g.beta) * std::cos(alphaT));
    const double alphaX = std::acos(d * std::cos(alphaT) / (d + 2 * g.x * g.m));
    const double teeth =
        g.z / kPi *
            (std::tan(alphaX) / square(std::cos(betaB)) - 2 * g.x * std::tan(g.alpha) / g.z - involute(alphaT)) +
        0.5;
    return int(std::lround(teeth));
}

double baseTangentLength(const Gear &g, int teeth)
{
    return g.m * std::cos(g.alpha) * (kPi * (teeth - 0.5) + g.z * involute(transverseAngle(g))) +
           2 * g.x * g.m * std::sin(g.alpha);
}

Chord toothChord(const Gear &g, double tip, double r)
{
    const double alphaT = transverseAngle(g);
    const double alphaY = std::acos(baseDiameter(g) / 2 / r);
    const double reference = (kPi / 2 + (g.internal ? -2 : 2) * g.x * std::tan(g.alpha)) / g.z;
    const double halfAngle =
        g.internal ? reference - involute(alphaT) + involute(alphaY) : reference + involute(alphaT) - involute(alphaY);
    const double middle = r * std::cos(halfAngle);
    return {2 * r * std::sin(halfAngle), g.internal ? middle - tip / 2 : tip / 2 - middle};
}

Chord radialChord(const Gear &g, double tip, double r)
{
    const double alphaT = transverseAngle(g);
    const double reference = (kPi / 2 + (g.internal ? -2 : 2) * g.x * std::tan(g.alpha)) / g.z;
    const double halfAngle = g.internal ? reference - involute(alphaT) : reference + involute(alphaT);
    const double middle = r * std::cos(halfAngle);
    return {2 * r * std::sin(halfAngle), g.internal ? middle - tip / 2 : tip / 2 - middle};
}

Chord gaugeChord(const Gear &g, double tip)
{
    return toothChord(g, tip, g.internal ? tip / 2 + g.m : tip / 2 - g.m);
}

double sectionRadius(double tip, double root, int k, int count)
{
    return tip / 2 + k * (root - tip) / 2 / (count - 1);
}

Chord constantChord(const Gear &g, double tip)
{
    const double chord = g.m * (kPi / 2 * square(std::cos(g.alpha)) + g.x * std::sin(2 * g.alpha));
    return {chord, (tip - referenceDiameter(g) - chord * std::tan(g.alpha)) / 2};
}

double lowestActiveCurvature(const Pair &p, bool wheel, double mateTip)
{
    const double onLine = workingCentreDistance(p) * std::sin(workingPressureAngle(p));
    return onLine - tipRollLength(mateTip, baseDiameter(mateOf(p, wheel)));
}

double lowestActiveRollAngle(const Pair &p, bool wheel, double mateTip)
{
    return lowestActiveCurvature(p, wheel, mateTip) / (baseDiameter(wheel ? p.wheel : p.pinion) / 2);
}

double rackUndercut(const Gear &g)
{
    const double reach = (g.ha - g.x) * g.m - referenceDiameter(g) / 2 * square(std::sin(transverseAngle(g)));
    return reach > 0 ? reach : 0;
}

double cutRootDiameter(const Gear &internalWheel, const Cutter &cutter)
{
    const double teeth = internalWheel.z - cutter.z;
    const double alpha = internalWheel.alpha;
    const double machining =
        inverseInvolute(involute(alpha) + 2 * (internalWheel.x - cutter.x) * std::tan(alpha) / teeth);
    const double centre = cutter.m * teeth / 2 * std::cos(alpha) / std::cos(machining);
    return 2 * centre + cutter.tip;
}

double cutterTipDiameter(double m, double z0, double x0)
{
    return m * (z0 + 2 * (1.25 + x0));
}

double shortenedTipDiameter(const Gear &internalWheel, double shortening)
{
    return tipDiameter(internalWheel) + 2 * shortening * internalWheel.m;
}

double tipAgainstMateRoot(const Pair &p, double wheelRoot)
{
    const double aw = workingCentreDistance(p);
    const double clearance = 2 * p.pinion.c * p.pinion.m;
    return p.wheel.internal ? wheelRoot - 2 * aw - clearance : 2 * aw - wheelRoot - clearance;
}

double helixAngleFor(double m, double z1, double z2, double aw)
{
    return std::acos(m * (z1 + z2) / (2 * aw));
}

double shiftSumFor(const Pair &p, double aw)
{
    const double alphaT = transverseAngle(p.pinion);
    const double alphaTw = std::acos(referenceCentreDistance(p) * std::cos(alphaT) / aw);
    return (p.pinion.z + p.wheel.z) * (involute(alphaTw) - involute(alphaT)) / (2 * std::tan(p.pinion.alpha));
}

double centreDistanceFor(const Pair &p, double shiftSum)
{
    Pair shifted = p;
    shifted.pinion.x = shiftSum; // only the sum counts
    shifted.wheel.x = 0;
    return workingCentreDistance(shifted);
}

double pitchConeAngle(const BevelPair &p, bool wheel)
{
    const double pinion = std::atan(p.z1 / p.z2);
    return wheel ? kPi / 2 - pinion : pinion;
}

double outerConeDistance(const BevelPair &p)
{
    return p.m / 2 * std::sqrt(square(p.z1) + square(p.z2));
}

double outerReferenceDiameter(const BevelPair &p, bool wheel)
{
    return p.m * (wheel ? p.z2 : p.z1);
}

namespace {

double addendum(const BevelPair &p, bool wheel)
{
    return (p.ha + (wheel ? p.x2 : p.x1)) * p.m;
}

double dedendum(const BevelPair &p, bool wheel)
{
    return (p.ha + p.c - (wheel ? p.x2 : p.x1)) * p.m;
}

double dedendumAngle(const BevelPair &p, bool wheel)
{
    return std::atan(dedendum(p, wheel) / outerConeDistance(p));
}

} // namespace

double outerTipDiameter(const BevelPair &p, bool wheel)
{
    return outerReferenceDiameter(p, wheel) + 2 * addendum(p, wheel) * std::cos(pitchConeAngle(p, wheel));
}

double outerRootDiameter(const BevelPair &p, bool wheel)
{
    return outerReferenceDiameter(p, wheel) - 2 * dedendum(p, wheel) * std::cos(pitchConeAngle(p, wheel));
}

double tipConeAngle(const BevelPair &p, bool wheel)
{
    return pitchConeAngle(p, wheel) + dedendumAngle(p, !wheel);
}

double rootConeAngle(const BevelPair &p, bool wheel)
{
    return pitchConeAngle(p, wheel) - dedendumAngle(p, wheel);
}

Gear virtualGear(const BevelPair &p, bool wheel)
{
    const double z = (wheel ? p.z2 : p.z1) / std::cos(pitchConeAngle(p, wheel));
    return {p.m, z, wheel ? p.x2 : p.x1, p.alpha, p.ha, p.c};
}

double pitchLineSpeed(const Pair &p, double n1)
{
    return kPi * referenceDiameter(p.pinion) / 1000 * n1 / 60;
}

double zoneFactor(const Pair &p)
{
    const double alphaT = transverseAngle(p.pinion);
    const double betaB = std::atan(std::tan(p.pinion.beta) * std::cos(alphaT));
    return std::sqrt(2 * std::cos(betaB) / (square(std::cos(alphaT)) * std::tan(workingPressureAngle(p))));
}

double contactRatioFactor(const Pair &p)
{
    return std::sqrt((4 - contactRatio(p, tipDiameter(p.pinion), tipDiameter(p.wheel))) / 3);
}

double specificDynamicForce(const Pair &p, double n1, const DynamicLoad &table)
{
    const double force =
        table.deltaH * table.g0 * pitchLineSpeed(p, n1) * std::sqrt(workingCentreDistance(p) / gearRatio(p));
    return std::min(force, table.limit);
}

namespace {

double tangentialForce(const Pair &p, double torque1)
{
    return 2000 * torque1 / referenceDiameter(p.pinion);
}

} // namespace

double contactDynamicFactor(const Pair &p, double torque1, double n1, double width, double applicationFactor,
                            const DynamicLoad &table)
{
    return 1 + specificDynamicForce(p, n1, table) * width / (tangentialForce(p, torque1) * applicationFactor);
}

double contactStress(const Pair &p, double torque1, double width, double elasticityFactor, double loadFactor)
{
    const double d1 = referenceDiameter(p.pinion);
    const double u = gearRatio(p);
    return elasticityFactor * zoneFactor(p) * contactRatioFactor(p) *
           std::sqrt(tangentialForce(p, torque1) * loadFactor * (u + 1) / (width * d1 * u));
}

double contactEnduranceLimit(double hrc)
{
    return 17 * hrc + 200;
}

double baseContactCycles(double brinell)
{
    return 30 * std::pow(brinell, 2.4);
}

double allowableContactStress(const ContactEndurance &e, double cycles, double pitchLineSpeed)
{
    const double life = std::pow(baseContactCycles(e.brinell) / cycles, 1.0 / 6);
    const double speed = 0.925 * std::pow(pitchLineSpeed, 0.05);
    return e.limit / e.safety * life * e.roughness * speed;
}

double toothFormFactorUnshifted(double z)
{
    return 3.47 + 13.2 / z;
}

double bendingSizeFactor(double d)
{
    return 1.05 - 0.000125 * d;
}

} // namespace gearformulas
