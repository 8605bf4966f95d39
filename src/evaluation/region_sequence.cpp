/*
 * Evaluates one region across the frames of a track. The constructor wraps each frame with fresh
 * parameters and grows a bounding box over all frames. Each stage method runs the single-frame
 * computation of TParametryOblasti on every frame and sets its stage flag. A stage refuses with a
 * message until the stage before it is known. urciVyslednici combines the lines of the enabled,
 * fitted frames into resultants and measures each frame's angular deviation from them.
 */
#include "evaluation/region_sequence.h"

#include "core/constants.h"
#include "core/geometry.h"
#include "core/progress.h"
#include "evaluation/line_fit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fravo {
namespace {

// Degrees per radian, 180/π.
constexpr double GradNaStupen = 57.295779513082320877;

double doIntervalu2Pi(double x)
{
    const double p = 2 * GpiD;
    x = std::fmod(x, p);
    if (x < 0)
        x += p;
    // Adding 2π to a tiny negative remainder can round to exactly 2π. That value is mapped to 0 so
    // the result stays in [0, 2π).
    return x >= p ? 0 : x;
}

double smer(double a, double b, double c) { return -sklonPrimky(a, b, c); }

} // namespace

double rozdilSmeru(double u, double v)
{
    // The candidates cover both orders and a half-turn shift, and the least after wrapping wins.
    // Example: u = 0.1 and v = π − 0.1 give 0.2, π + 0.2, 2π − 0.2 and π − 0.2, so the result is
    // 0.2.
    const double moznosti[4] = {u + GpiD - v, u - v, v + GpiD - u, v - u};
    double nejmensi = doIntervalu2Pi(moznosti[0]);
    for (double m : moznosti)
        nejmensi = std::min(nejmensi, doIntervalu2Pi(m));
    return nejmensi;
}

OblastVSekvenci::OblastVSekvenci(std::vector<SnimekStopy> stopa)
{
    if (stopa.empty())
        throw std::invalid_argument("a region track without frames");
    // The box starts from the first frame, so min and max need no sentinel values.
    pocX = stopa.front().pocX;
    pocY = stopa.front().pocY;
    koncX = stopa.front().koncX;
    koncY = stopa.front().koncY;
    snimky.reserve(stopa.size());
    for (SnimekStopy& s : stopa) {
        pocX = std::min(pocX, s.pocX);
        pocY = std::min(pocY, s.pocY);
        koncX = std::max(koncX, s.koncX);
        koncY = std::max(koncY, s.koncY);
        snimky.push_back(SnimekOblasti{std::move(s), {}, true});
    }
}

double OblastVSekvenci::RadV1() const { return smer(a1, b1, c1); }
double OblastVSekvenci::RadV2() const { return smer(a2, b2, c2); }
double OblastVSekvenci::RadVO() const { return smer(ao, bo, co); }
double OblastVSekvenci::DegV1() const { return RadV1() * 180 / GpiD; }
double OblastVSekvenci::DegV2() const { return RadV2() * 180 / GpiD; }
double OblastVSekvenci::DegVO() const { return RadVO() * 180 / GpiD; }
double OblastVSekvenci::SO1() const { return std::sqrt(rozptyl1); }
double OblastVSekvenci::SO2() const { return std::sqrt(rozptyl2); }
double OblastVSekvenci::SOO() const { return std::sqrt(rozptylo); }

bool OblastVSekvenci::dopocitatPocatky(TFormMessageProgress* progress)
{
    // Every stage flag is cleared first. A cancelled run therefore leaves all stages unknown, even
    // though some frames already have new origins.
    znamyPoc = znamaHranice = znamaAproximace = znamaVyslednice = false;
    for (SnimekOblasti& s : snimky) {
        if (TFormMessageProgress::step(progress))
            return false;
        // The return value is ignored: a frame with an empty contour keeps its previous origin.
        s.parametry.urciPocatek(s.stopa.pocX, s.stopa.koncX, s.stopa.pocY, s.stopa.koncY, s.stopa.obrys);
    }
    znamyPoc = true;
    return true;
}

void OblastVSekvenci::zadatPocatky(double x, double y)
{
    for (SnimekOblasti& s : snimky)
        s.parametry.urciPocatek(s.stopa.pocX, s.stopa.koncX, s.stopa.pocY, s.stopa.koncY, x, y, s.stopa.obrys);
    znamyPoc = true;
    znamaHranice = znamaAproximace = znamaVyslednice = false;
}

QString OblastVSekvenci::urciHraniceVsech(int limitOD, int limitDO, int krok)
{
    if (!znamyPoc)
        return QStringLiteral("Neznámý počátek proudu.");
    for (SnimekOblasti& s : snimky) {
        TParametryOblasti& p = s.parametry;
        // Percents become fractions: 20 and 70 give 0.2 and 0.7 of each frame's maxDistance.
        p.DistanceLimitOD = limitOD / 100.0;
        p.DistanceLimitDO = limitDO / 100.0;
        p.diffDistance = krok;
        // The sides are cleared because urciHranici only appends.
        p.hranice1.clear();
        p.hranice2.clear();
        p.urciHranici(s.stopa.obrys);
    }
    znamaHranice = true;
    znamaAproximace = znamaVyslednice = false;
    return {};
}

QString OblastVSekvenci::urciPrimkyVsech()
{
    if (!znamaHranice)
        return QStringLiteral("Je třeba určit body hranice, které se budou prokládat.");
    for (SnimekOblasti& s : snimky) {
        TParametryOblasti& p = s.parametry;
        // Each side is rebuilt with the frame's stored limits and step before fitting, so the fit
        // never sees points appended twice.
        p.hranice1.clear();
        p.hranice2.clear();
        p.urciHranici(s.stopa.obrys);
        p.urciPrimky();
    }
    znamaAproximace = true;
    znamaVyslednice = false;
    return {};
}

TSeznamString OblastVSekvenci::neurceneSnimky() const
{
    TSeznamString jmena;
    // Before the lines are fitted, no frame is listed, so an empty list does not mean every fit
    // succeeded.
    if (!znamaAproximace)
        return jmena;
    for (const SnimekOblasti& s : snimky)
        if (!s.primkyUrceny())
            jmena.push_back(s.stopa.soubor);
    return jmena;
}

QString OblastVSekvenci::urciVyslednici()
{
    if (!znamaAproximace)
        return QStringLiteral("Je třeba provést aproximaci hraničních bodů.");
    std::vector<const SnimekOblasti*> pouzite;
    TSeznamString vynechano;
    bool nejakyPovolen = false;
    for (const SnimekOblasti& s : snimky) {
        // Disabled frames are skipped without notice. Enabled ones without lines are named in
        // vynechane.
        if (!s.povolen)
            continue;
        nejakyPovolen = true;
        if (s.primkyUrceny())
            pouzite.push_back(&s);
        else
            vynechano.push_back(s.stopa.soubor);
    }
    if (!nejakyPovolen)
        return QStringLiteral("Žádný povolený snímek.");
    if (pouzite.empty())
        return QStringLiteral("V žádném povoleném snímku se nepodařilo proložit přímky hranic.");

    TSeznamPrimek primky1, primky2;
    for (const SnimekOblasti* s : pouzite) {
        primky1.push_back({s->parametry.a1, s->parametry.b1, s->parametry.c1});
        primky2.push_back({s->parametry.a2, s->parametry.b2, s->parametry.c2});
    }
    // pouzite is not empty here, so each resultant is defined. The axis is the resultant of the
    // two resultants.
    vyslednicePrimek(primky1, a1, b1, c1);
    vyslednicePrimek(primky2, a2, b2, c2);
    vyslednicePrimek({{a1, b1, c1}, {a2, b2, c2}}, ao, bo, co);
    spocitejRozptyly(pouzite);
    // vynechane is replaced only on success; an early return keeps the previous list.
    vynechane = std::move(vynechano);
    znamaVyslednice = true;
    return {};
}

void OblastVSekvenci::spocitejRozptyly(const std::vector<const SnimekOblasti*>& pouzite)
{
    rozptyl1 = rozptyl2 = rozptylo = 0;
    if (pouzite.empty())
        return;
    for (const SnimekOblasti* s : pouzite) {
        // Deviations are line angles taken modulo π and converted to degrees, so the variances
        // come out in degrees squared.
        const double d1 = rozdilSmeru(RadV1(), s->parametry.Rad1()) * GradNaStupen;
        const double d2 = rozdilSmeru(RadV2(), s->parametry.Rad2()) * GradNaStupen;
        const double dO = rozdilSmeru(RadVO(), s->parametry.RadO()) * GradNaStupen;
        rozptyl1 += d1 * d1;
        rozptyl2 += d2 * d2;
        rozptylo += dO * dO;
    }
    // Dividing by n gives the population variance. Deviations of 2° and 4° give (4 + 16)/2 = 10,
    // and SO is √10 ≈ 3.16°.
    const double n = double(pouzite.size());
    rozptyl1 /= n;
    rozptyl2 /= n;
    rozptylo /= n;
}

} // namespace fravo
