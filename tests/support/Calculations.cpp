#include "Calculations.h"

namespace testsupport {

const QList<Calculation> &calculations()
{
    static const QList<Calculation> rows = {
        {"external gear check",
         "Geom_Nar",
         {"ButtonNarGeomProverka", "Vvod"},
         -1,
         "TformVvodNarGeomProverka",
         "TformVivodNarGeomProverka",
         "NarGeomPoverka.txt",
         "Nar_Geom_Proverka.htm"},
        {"external gear design, helix angle",
         "Geom_Nar",
         {"ButtonNarGeomProekt", "Vvod"},
         0,
         "TformVvodNarGeomProekt",
         "TformVivodNarGeomProekt"},
        {"external gear design, sum of shifts",
         "Geom_Nar",
         {"ButtonNarGeomProekt", "Vvod"},
         1,
         "TformVvodNarGeomProekt",
         "TformVivodNarGeomProekt"},
        {"external gear design, centre distance",
         "Geom_Nar",
         {"ButtonNarGeomProekt", "Vvod"},
         2,
         "TformVvodNarGeomProekt",
         "TformVivodNarGeomProekt"},
        {"internal gear standard",
         "Geom_Wnu",
         {"btnWnuGeomStand", "Vvod"},
         -1,
         "TformVvodWnuGeomStandart",
         "TformVivodWnuGeomStandart",
         "WnuGeomPoverkaStd.txt",
         "Wnu_Geom_Stand.htm"},
        {"internal gear general",
         "Geom_Wnu",
         {"btnWnuGeomObchii", "Vvod"},
         -1,
         "TformVvodWnuGeomObchii",
         "TformVivodWnuGeomObchii",
         "WnuGeomPoverkaObch.txt",
         "Wnu_Geom_Common.htm"},
        {"bevel gear",
         "Geom_Kon",
         {"Vvod"},
         -1,
         "TformVvodKonGeomProverka",
         "TformVivodKonGeomProverka",
         "KonGeomPoverka.txt",
         "Kon_Geom.htm"},
        {"strength standard",
         "Proch_evolventa",
         {"ButtonProchStandart", "Vvod"},
         -1,
         "TformVvodProchStand",
         "TformVivodProchStand",
         "ProchStd.txt",
         "Proch_Stand.htm"},
        {"strength refined",
         "Proch_evolventa",
         {"ButtonProchObchii", "Vvod"},
         -1,
         "TFormVvodEvolvProchObchii",
         "TformVivodProchStand",
         "ProchStd.txt",
         "Proch_Stand.htm",
         "Proch_Common.htm"},
        {"cylindrical drawing tables",
         "Tab_Cilindr",
         {"Vvod", "BtnPutToScreen"},
         -1,
         "TformDoTabCiL",
         "TformChertTabScr"},
        {"bevel drawing tables", "Tab_Konich", {"Vvod", "BtnPutToScreen"}, -1, "TformDoTabKon2", "TformChertTabScr"},
    };
    return rows;
}

const QList<Calculation> &reportCalculations()
{
    static const QList<Calculation> rows = [] {
        QList<Calculation> withReport;
        for (const Calculation &c : calculations())
            if (c.hasReport())
                withReport.append(c);
        return withReport;
    }();
    return rows;
}

const Calculation &calculation(const QString &name)
{
    for (const Calculation &c : calculations())
        if (name == QLatin1String(c.name))
            return c;
    qFatal("no calculation named %s", qPrintable(name));
}

} // namespace testsupport
