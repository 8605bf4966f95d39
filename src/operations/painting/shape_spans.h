// The pixels of a painted rectangle or circle as runs of one row, each marked as
// outline or interior, clipped to a picture. Drawing, the exact undoing of a preview
// and the recorded operations all walk these runs, so they always agree pixel for
// pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fravo::detail {

enum class CastTvaru { okraj, vnitrek };

// Calls usek(y, x0, x1, cast) for the runs inside a sirka × vyska picture
// (0 ≤ x0 ≤ x1 < sirka, 0 ≤ y < vyska), each pixel at most once.
template <class Usek>
class RozkladTvaru {
public:
    RozkladTvaru(int32_t sirka, int32_t vyska, Usek& usek)
        : sirka_(sirka), vyska_(vyska), usek_(usek)
    {
    }

    int64_t prvniRadek(int64_t od) const { return std::max<int64_t>(od, 0); }
    int64_t posledniRadek(int64_t po) const { return std::min<int64_t>(po, int64_t(vyska_) - 1); }

    void operator()(int64_t y, int64_t x0, int64_t x1, CastTvaru cast) const
    {
        x0 = std::max<int64_t>(x0, 0);
        x1 = std::min<int64_t>(x1, int64_t(sirka_) - 1);
        if (x0 <= x1)
            usek_(int32_t(y), int32_t(x0), int32_t(x1), cast);
    }

private:
    int32_t sirka_;
    int32_t vyska_;
    Usek& usek_;
};

// The rectangle with corners (pocX, pocY) and (koncX, koncY): an outline tloustka
// pixels thick inside the rectangle (each pixel whose distance to the nearest side,
// counted in whole pixels, is below tloustka), and with vnitrek the rest of it as
// interior. A negative thickness counts as 0.
template <class Usek>
void rozlozObdelnik(int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustka, bool vnitrek,
                    int32_t sirka, int32_t vyska, Usek&& usek)
{
    const RozkladTvaru<Usek> rozklad(sirka, vyska, usek);
    const int64_t a = std::min(pocX, koncX);
    const int64_t b = std::max(pocX, koncX);
    const int64_t c = std::min(pocY, koncY);
    const int64_t d = std::max(pocY, koncY);
    const int64_t t = std::max(tloustka, 0);
    for (int64_t y = rozklad.prvniRadek(c); y <= rozklad.posledniRadek(d); ++y) {
        if (std::min(y - c, d - y) < t) {
            rozklad(y, a, b, CastTvaru::okraj);
            continue;
        }
        if (t == 0) {
            if (vnitrek)
                rozklad(y, a, b, CastTvaru::vnitrek);
            continue;
        }
        if (a + t - 1 >= b - t) { // the left and right bands meet
            rozklad(y, a, b, CastTvaru::okraj);
            continue;
        }
        rozklad(y, a, a + t - 1, CastTvaru::okraj);
        if (vnitrek)
            rozklad(y, a + t, b - t, CastTvaru::vnitrek);
        rozklad(y, b - t + 1, b, CastTvaru::okraj);
    }
}

// The circle about (pocX, pocY) through (koncX, koncY), of real radius r: the pixels
// at a distance m with r − tloustka < m ≤ r form the outline and, with vnitrek, those
// with m ≤ r − tloustka the interior. Equal points give the centre pixel alone, as
// outline. A negative thickness counts as 0.
template <class Usek>
void rozlozKruh(int32_t pocX, int32_t pocY, int32_t koncX, int32_t koncY, int32_t tloustka, bool vnitrek,
                int32_t sirka, int32_t vyska, Usek&& usek)
{
    const RozkladTvaru<Usek> rozklad(sirka, vyska, usek);
    if (pocX == koncX && pocY == koncY) {
        if (pocY >= 0 && pocY < vyska)
            rozklad(pocY, pocX, pocX, CastTvaru::okraj);
        return;
    }
    const double rx = double(pocX) - double(koncX);
    const double ry = double(pocY) - double(koncY);
    const double r = std::sqrt(rx * rx + ry * ry);
    const double rVnitrku = r - double(std::max(tloustka, 0));

    // The distance of a pixel as the painter measures it; every decision below goes
    // through it, and it only grows with |dx| for a fixed row, so each row's pixels
    // within a distance form one run about the centre, found from an estimate and a
    // check of its neighbours.
    const auto vzdalenost = [](double dx, double dy) { return std::sqrt(dx * dx + dy * dy); };
    const auto dosah = [&](double dy, double mez) -> int64_t {
        if (mez < 0 || vzdalenost(0, dy) > mez)
            return -1;
        int64_t n = int64_t(std::floor(std::sqrt(std::max(0.0, mez * mez - dy * dy))));
        while (vzdalenost(double(n + 1), dy) <= mez)
            ++n;
        while (n > 0 && vzdalenost(double(n), dy) > mez)
            --n;
        return n;
    };

    const int64_t rCele = int64_t(std::floor(r));
    for (int64_t y = rozklad.prvniRadek(int64_t(pocY) - rCele); y <= rozklad.posledniRadek(int64_t(pocY) + rCele);
         ++y) {
        const double dy = double(pocY) - double(y);
        const int64_t vnejsi = dosah(dy, r);
        if (vnejsi < 0)
            continue;
        const int64_t vnitrni = dosah(dy, rVnitrku);
        if (vnitrni < 0) {
            rozklad(y, pocX - vnejsi, pocX + vnejsi, CastTvaru::okraj);
            continue;
        }
        rozklad(y, pocX - vnejsi, pocX - vnitrni - 1, CastTvaru::okraj);
        if (vnitrek)
            rozklad(y, pocX - vnitrni, pocX + vnitrni, CastTvaru::vnitrek);
        rozklad(y, pocX + vnitrni + 1, pocX + vnejsi, CastTvaru::okraj);
    }
}

} // namespace fravo::detail
