/*
 * Computes a region's stream parameters from its ordered contour. It finds the origin, walks two
 * sides outward from it within distance limits, fits a line to each side and takes their resultant
 * as the axis. The result is laid out as a table for display or spreadsheet export. The steps
 * build on each other: urciHranici reads the origin and maxDistance that nastavPocatek sets, and
 * urciPrimky fits the sides that urciHranici appended.
 */
#include "evaluation/region_parameters.h"

#include "core/constants.h"
#include "core/geometry.h"
#include "core/progress.h"
#include "core/spreadsheet.h"
#include "evaluation/line_fit.h"
#include "evaluation/number_text.h"

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

double vzdalenost(TBod p, TBod q)
{
    const double dx = double(q.X) - p.X;
    const double dy = double(q.Y) - p.Y;
    return std::sqrt(dx * dx + dy * dy);
}

double delsiStrana(int32_t oblPocX, int32_t oblKoncX, int32_t oblPocY, int32_t oblKoncY)
{
    // Sides are counted inclusively in 64 bits: a box spanning x 10…19 and y 5…9 gives max(10, 5)
    // = 10.
    return double(std::max(int64_t(oblKoncX) - oblPocX + 1, int64_t(oblKoncY) - oblPocY + 1));
}

double smer(double a, double b, double c)
{
    // The negation makes the angle run counter-clockwise on screen, where image y grows downward.
    return -sklonPrimky(a, b, c);
}

double naStupne(double rad)
{
    return rad * 180 / GpiD;
}

} // namespace

void TParametryOblasti::copyparam(const TParametryOblasti* zdroj)
{
    // Null and self-copy are skipped. Otherwise every field is copied, the boundary lists
    // included.
    if (zdroj != nullptr && zdroj != this)
        *this = *zdroj;
}

bool TParametryOblasti::jsouVychoziParametry() const
{
    // The defaulted operator== compares every field, so any point left in hranice1 or hranice2
    // makes the parameters non-default.
    return *this == TParametryOblasti{};
}

double TParametryOblasti::Rad1() const { return smer(a1, b1, c1); }
double TParametryOblasti::Rad2() const { return smer(a2, b2, c2); }
double TParametryOblasti::RadO() const { return smer(ao, bo, co); }
double TParametryOblasti::Deg1() const { return naStupne(Rad1()); }
double TParametryOblasti::Deg2() const { return naStupne(Rad2()); }
double TParametryOblasti::DegO() const { return naStupne(RadO()); }

bool TParametryOblasti::urciPocatek(int32_t oblPocX, int32_t oblKoncX, int32_t oblPocY, int32_t oblKoncY,
                                    const TSeznamBodu& h, TFormMessageProgress* progress)
{
    if (h.empty())
        return false;
    const double L = delsiStrana(oblPocX, oblKoncX, oblPocY, oblKoncY);
    const size_t n = h.size();
    // Each distance is computed once and added to both its points. Point i still
    // receives its terms in the order j = 0, 1, …, n − 1 (those below i while the
    // earlier rows run, then its own row), so every sum is the same number the
    // direct double loop gives, and so is the first-on-ties choice.
    TSeznamDouble s(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        if (TFormMessageProgress::step(progress))
            return false;
        for (size_t j = i + 1; j < n; ++j) {
            const double d = vzdalenost(h[i], h[j]) / L;
            s[i] += d;
            s[j] += d;
        }
    }
    size_t a = 0;
    for (size_t i = 1; i < n; ++i)
        if (s[i] > s[a])
            a = i;
    nastavPocatek(h, a);
    return true;
}

bool TParametryOblasti::urciPocatek(int32_t oblPocX, int32_t oblKoncX, int32_t oblPocY, int32_t oblKoncY,
                                    double priblizPocX, double priblizPocY, const TSeznamBodu& h)
{
    if (h.empty())
        return false;
    double nejblize = delsiStrana(oblPocX, oblKoncX, oblPocY, oblKoncY);
    size_t a = 0;
    for (size_t i = 0; i < h.size(); ++i) {
        const double dx = h[i].X - priblizPocX;
        const double dy = h[i].Y - priblizPocY;
        const double d = std::sqrt(dx * dx + dy * dy);
        // Strict < keeps the first of equally near points.
        if (d < nejblize) {
            nejblize = d;
            a = i;
        }
    }
    nastavPocatek(h, a);
    return true;
}

void TParametryOblasti::nastavPocatek(const TSeznamBodu& h, size_t a)
{
    double nejdal = 0;
    for (const TBod& p : h)
        nejdal = std::max(nejdal, vzdalenost(h[a], p));
    maxDistance = nejdal;
    pocX = h[a].X;
    pocY = h[a].Y;
    poc = int32_t(a);
}

void TParametryOblasti::urciHranici(const TSeznamBodu& h)
{
    const int32_t n = int32_t(h.size());
    // poc must index this contour: an origin outside it leaves both sides untouched.
    if (n == 0 || poc < 0 || poc >= n)
        return;
    const TBod pocatek{pocX, pocY};
    // With maxDistance 100 and limits 0.2 and 0.7, only points 20 to 70 pixels from the origin are
    // kept.
    const double lo = maxDistance * DistanceLimitOD;
    const double hi = maxDistance * DistanceLimitDO;
    // A step of zero would never move the walk on.
    const double krok = std::isnan(diffDistance) ? 1.0 : std::max(diffDistance, 1.0);
    const auto vMezich = [&](int32_t i) {
        const double d = vzdalenost(pocatek, h[i]);
        return lo <= d && d <= hi;
    };
    // A lower limit of zero admits the origin itself (distance 0), so the origin heads both sides.
    if (lo == 0) {
        hranice1.push_back(pocatek);
        hranice2.push_back(pocatek);
    }
    int32_t k1 = poc;
    int32_t k2 = poc;
    for (;;) {
        // Side 1 steps to lower indexes, wrapping from 0 to n − 1, until a point lies at least
        // krok from k1. The do-while tests the stop only after one step, so in the first round,
        // where k1 = k2, the search may run a full lap.
        int32_t i = k1;
        do {
            if (vzdalenost(h[i], h[k1]) >= krok)
                break;
            i = i == 0 ? n - 1 : i - 1;
        } while (i != k2);
        // Reaching k2 means side 1 has met side 2 round the contour, so the walk ends.
        if (i == k2)
            return;
        if (vMezich(i))
            hranice1.push_back(h[i]);

        // Side 2 moves to higher indexes and stops on reaching the point side 1 just took.
        int32_t j = k2;
        while (j != i) {
            if (vzdalenost(h[j], h[k2]) >= krok)
                break;
            j = j == n - 1 ? 0 : j + 1;
        }
        if (j == i)
            return;
        if (vMezich(j))
            hranice2.push_back(h[j]);
        // A point outside the limits is not kept but still becomes the new k1 or k2, so the walk
        // goes on past the inner band.
        k1 = i;
        k2 = j;
    }
}

bool TParametryOblasti::urciPrimky()
{
    const bool prvni = prolozPrimku(hranice1, a1, b1, c1);
    const bool druha = prolozPrimku(hranice2, a2, b2, c2);
    // The axis is cleared first, so a failed fit never leaves an old axis beside new lines.
    ao = bo = co = 0;
    if (!prvni || !druha)
        return false;
    // For two crossing lines, the median of the single crossing is that crossing, so the axis
    // passes through it.
    return vyslednicePrimek({{a1, b1, c1}, {a2, b2, c2}}, ao, bo, co);
}

void TParametryOblasti::fillStringGrid(TStringGrid& sg) const
{
    const size_t nejdelsi = std::max(hranice1.size(), hranice2.size());
    sg.resize(0, 0);
    // The header row plus three label/value row pairs in columns 4–8 need six rows. A side of 9
    // points needs 10.
    sg.resize(9, int(std::max<size_t>(6, nejdelsi + 1)));

    const QString hlavicka[] = {QStringLiteral("Hranice 1 X"), QStringLiteral("Hranice 1 Y"),
                                QStringLiteral("Hranice 2 X"), QStringLiteral("Hranice 2 Y")};
    for (int col = 0; col < 4; ++col)
        sg.cells(col, 0) = hlavicka[col];
    for (size_t i = 0; i < hranice1.size(); ++i) {
        sg.cells(0, int(i) + 1) = QString::number(hranice1[i].X);
        sg.cells(1, int(i) + 1) = QString::number(hranice1[i].Y);
    }
    for (size_t i = 0; i < hranice2.size(); ++i) {
        sg.cells(2, int(i) + 1) = QString::number(hranice2[i].X);
        sg.cells(3, int(i) + 1) = QString::number(hranice2[i].Y);
    }

    struct Radek {
        const char* nazvy[5];
        bool urcena;
        double hodnoty[5];
    };
    const Radek radky[] = {
        {{"a1", "b1", "c1", "Rad 1", "Deg 1"}, primka1Urcena(), {a1, b1, c1, Rad1(), Deg1()}},
        {{"a2", "b2", "c2", "Rad 2", "Deg 2"}, primka2Urcena(), {a2, b2, c2, Rad2(), Deg2()}},
        {{"a osa", "b osa", "c osa", "Rad osa", "Deg osa"}, osaUrcena(), {ao, bo, co, RadO(), DegO()}},
    };
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 5; ++k) {
            // Line r's labels go to row 2r and its values to row 2r + 1, beside the point columns
            // 0 to 3.
            sg.cells(4 + k, 2 * r) = QString::fromLatin1(radky[r].nazvy[k]);
            if (radky[r].urcena)
                sg.cells(4 + k, 2 * r + 1) = textOriznuty(radky[r].hodnoty[k], 4);
        }
}

bool TParametryOblasti::exportExcel(const QString& sheetN, const QString& fileN) const
{
    TStringGrid sg;
    fillStringGrid(sg);
    return exportMrizkyDoExcelu(sg, sheetN, fileN);
}

} // namespace fravo
