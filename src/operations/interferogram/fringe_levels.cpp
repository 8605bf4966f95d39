#include "operations/interferogram/fringe_levels.h"

#include "core/rounding.h"

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

// Beyond these a table would cost more than it saves or hold too much.
constexpr int32_t nejdelsiTabulkaKlinu = 1 << 20;
constexpr int64_t nejdelsiTabulkaUrovni = int64_t(1) << 22;
// Phases whose magnitude stays below this round exactly through the shift of
// hladina() and fit its 32-bit index.
constexpr double mezFazeTabulky = double(int64_t(1) << 30);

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
    nejmensiFaze_ = int32_t(od);
    urovne_.resize(size_t(pocet));
    for (int64_t i = 0; i < pocet; ++i)
        urovne_[size_t(i)] = uint8_t(uroven(par_, double(nejmensiFaze_ + i)));
    if (klinZTabulky_)
        pripravZaklad();
}

void HladinyInterferogramu::pripravZaklad()
{
    // With w = k + f (k whole, 0 ≤ f < 1, both exact) the real S + w is m + f for the
    // whole m = S + k, below 2^31 in magnitude here. Its double differs from it by at
    // most 2^-22, so when f is further than that from ½ the rounded phase is m for
    // f < ½ and m + 1 above, whatever S is: one integer per column.
    constexpr double nejistota = 1.0 / (1 << 20);
    zaklad_.resize(klin_.size());
    zakladVsude_ = true;
    for (size_t i = 0; i < klin_.size(); ++i) {
        const double k = std::floor(klin_[i]);
        const double f = klin_[i] - k;
        if (std::fabs(f - 0.5) <= nejistota) {
            zaklad_[i] = jistaFazeNeni;
            zakladVsude_ = false;
            continue;
        }
        zaklad_[i] = int32_t(int64_t(k) + (f > 0.5 ? 1 : 0) - nejmensiFaze_);
    }
}

void HladinyInterferogramu::radek(int32_t y, int32_t x0, int32_t x1, TColor* pixely) const
{
    const int32_t n = x1 - x0 + 1;
    const auto sum = [](TColor c) { return int32_t(soucetSlozek(c)); };
    if (!zaklad_.empty()) {
        if (!par_.vodorovne) {
            // Down the columns the wedge is one number for the whole row.
            const int32_t i = y - pocY_;
            const int32_t z = zaklad_[size_t(i)];
            if (z == jistaFazeNeni) {
                for (int32_t j = 0; j < n; ++j)
                    pixely[j] = TColor(hladinaVeSloupci(sum(pixely[j]), i)) * 0x010101u;
                return;
            }
            const uint8_t* u = urovne_.data() + z;
            for (int32_t j = 0; j < n; ++j)
                pixely[j] = TColor(u[sum(pixely[j])]) * 0x010101u;
            return;
        }
        const int32_t od = x0 - pocX_;
        if (zakladVsude_) {
            const int32_t* z = zaklad_.data() + od;
            const uint8_t* u = urovne_.data();
            for (int32_t j = 0; j < n; ++j)
                pixely[j] = TColor(u[sum(pixely[j]) + z[j]]) * 0x010101u;
            return;
        }
        for (int32_t j = 0; j < n; ++j)
            pixely[j] = TColor(hladinaVeSloupci(sum(pixely[j]), od + j)) * 0x010101u;
        return;
    }
    for (int32_t j = 0; j < n; ++j)
        pixely[j] = (*this)(x0 + j, y, pixely[j]);
}

} // namespace fravo
