#include "operations/interferogram/fringe_levels.h"

#include "core/rounding.h"

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

// Beyond these a table would cost more than it saves or hold too much.
constexpr int32_t nejdelsiTabulkaKlinu = 1 << 20;
constexpr int64_t nejdelsiTabulkaUrovni = int64_t(1) << 22;
// Phases whose magnitude stays below this are exact integers in a double and
// round exactly through the shift of hladina().
constexpr double mezFazeTabulky = double(int64_t(1) << 50);

} // namespace

double HladinyInterferogramu::faze(int32_t S, double w)
{
    return std::nearbyint(double(S) + w);
}

int32_t HladinyInterferogramu::uroven(const ParametryInterferogramu& par, double p)
{
    const int32_t l = zaokrouhli(std::sin(par.pocedPeriod * 6.28 * p / 765) * 127.5 + 127.5);
    if (par.harmonicky)
        return std::clamp(l, 0, 255);
    return l >= 127 ? 255 : 0;
}

int32_t HladinyInterferogramu::hotovaUroven(double p) const
{
    return uroven(par_, p);
}

double HladinyInterferogramu::klinVzorcem(int32_t i) const
{
    const double t = delka_ > 1 ? double(i) / double(delka_ - 1) : 0.0;
    // Two statements and no contraction flag in the build: the product is rounded
    // before the sum, as the formula reads.
    const double pomer = par_.pomerPrechodOD + (par_.pomerPrechodDO - par_.pomerPrechodOD) * t;
    return pomer * 765;
}

HladinyInterferogramu::HladinyInterferogramu(const ParametryInterferogramu& p, int32_t pocX, int32_t pocY,
                                             int32_t sirka, int32_t vyska)
    : par_(p), pocX_(pocX), pocY_(pocY), delka_(std::max(1, p.vodorovne ? sirka : vyska))
{
    if (delka_ <= nejdelsiTabulkaKlinu) {
        klin_.resize(size_t(delka_));
        for (int32_t i = 0; i < delka_; ++i)
            klin_[size_t(i)] = klinVzorcem(i);
        klinZTabulky_ = true;
    }

    // The range of phases: w is linear in t, so its extremes are at the two ends
    // (looked at over the table when there is one, which also catches a last-bit
    // wobble of the products).
    double wMin = std::min(klinVzorcem(0), klinVzorcem(delka_ - 1));
    double wMax = std::max(klinVzorcem(0), klinVzorcem(delka_ - 1));
    if (klinZTabulky_) {
        const auto [a, b] = std::minmax_element(klin_.begin(), klin_.end());
        wMin = *a;
        wMax = *b;
    }
    const double od = faze(0, wMin);
    const double po = faze(765, wMax);
    if (!std::isfinite(od) || !std::isfinite(po) || std::fabs(od) >= mezFazeTabulky
        || std::fabs(po) >= mezFazeTabulky)
        return;
    const int64_t pocet = int64_t(po) - int64_t(od) + 1;
    const int64_t pixelu = int64_t(std::max(1, sirka)) * std::max(1, vyska);
    if (pocet <= 0 || pocet > nejdelsiTabulkaUrovni || pocet > std::max<int64_t>(4096, pixelu))
        return;
    nejmensiFaze_ = int64_t(od);
    urovne_.resize(size_t(pocet));
    for (int64_t i = 0; i < pocet; ++i)
        urovne_[size_t(i)] = uint8_t(uroven(par_, double(nejmensiFaze_ + i)));
}

void HladinyInterferogramu::radek(int32_t y, int32_t x0, int32_t x1, TColor* pixely) const
{
    if (!par_.vodorovne || !klinZTabulky_) {
        for (int32_t x = x0; x <= x1; ++x)
            pixely[x - x0] = (*this)(x, y, pixely[x - x0]);
        return;
    }
    const double* w = klin_.data() + (x0 - pocX_);
    for (int32_t i = 0, n = x1 - x0 + 1; i < n; ++i) {
        const TColor c = pixely[i];
        const int32_t S = int32_t(c & 0xFF) + int32_t((c >> 8) & 0xFF) + int32_t((c >> 16) & 0xFF);
        pixely[i] = TColor(hladina(S, w[i])) * 0x010101u;
    }
}

} // namespace fravo
