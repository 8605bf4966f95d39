#include "genetic/curve_search/mask_search.h"

#include <algorithm>
#include <array>
#include <bit>

namespace fravo {
namespace {

// One search. A node is its path's last pixel L and the mask F of the pixels no
// child may take: the path and every pixel near a path pixel other than L. Its
// children are the pixels near L outside F, met highest index first, as the graph's
// stack gives them; a child i has the mask F ∪ near(L) (i is near L, so it is in).
class Hledani {
public:
    Hledani(const std::vector<TGrayShadePixel>& pixely, int64_t maxUzlu)
        : n_(int32_t(pixely.size())), maxUzlu_(maxUzlu)
    {
        // Only the first n_ entries of the tables are ever read: clearing all 64 cost
        // as much as the whole search of a short chain.
        std::fill_n(blizke_.begin(), n_, uint64_t(0));
        // Each pair once, without branches: chains are short but many.
        for (int32_t i = 0; i < n_; ++i) {
            hodnota_[size_t(i)] = pixely[size_t(i)].intenzita;
            const int64_t X = pixely[size_t(i)].X;
            const int64_t Y = pixely[size_t(i)].Y;
            uint64_t blizke = blizke_[size_t(i)];
            for (int32_t j = i + 1; j < n_; ++j) {
                const uint64_t dx = uint64_t(X - pixely[size_t(j)].X + 1);
                const uint64_t dy = uint64_t(Y - pixely[size_t(j)].Y + 1);
                const uint64_t blizko = uint64_t(dx <= 2) & uint64_t(dy <= 2);
                blizke |= blizko << j;
                blizke_[size_t(j)] |= blizko << i;
            }
            blizke_[size_t(i)] = blizke;
        }
    }

    void spust(TSeznamInt& vysledek)
    {
        // The initial node's children are every pixel; the bound counts what comes after.
        for (int32_t s = n_ - 1; s >= 0; --s) {
            cesta_[0] = s;
            if (dosazenaMez())
                list(hodnota_[size_t(s)], 1);
            else
                navstiv(s, uint64_t(1) << s, hodnota_[size_t(s)], 1);
        }
        vysledek.assign(nejlepsi_.begin(), nejlepsi_.begin() + delkaNejlepsi_);
    }

private:
    // Whether the node about to be taken off the stack finds the bound reached: then
    // it and every node still waiting are leaves, in the order the stack holds them.
    bool dosazenaMez()
    {
        if (!preruseno_ && maxUzlu_ > 0 && vytvoreno_ >= maxUzlu_)
            preruseno_ = true;
        return preruseno_;
    }

    // The node whose path is cesta_[0 .. delka), L its last pixel.
    void navstiv(int32_t L, uint64_t F, int64_t soucet, int32_t delka)
    {
        uint64_t deti = blizke_[size_t(L)] & ~F;
        if (deti == 0) {
            list(soucet, delka);
            return;
        }
        vytvoreno_ += pocetBitu(deti);
        const uint64_t Fdeti = F | blizke_[size_t(L)];
        while (deti != 0) {
            const int32_t i = 63 - std::countl_zero(deti);
            deti &= ~(uint64_t(1) << i);
            cesta_[size_t(delka)] = i;
            const int64_t s = soucet + hodnota_[size_t(i)];
            // A child without children of its own is a leaf: taken here, as most are,
            // rather than by a call that finds out.
            if (dosazenaMez() || (blizke_[size_t(i)] & ~Fdeti) == 0)
                list(s, delka + 1);
            else
                navstiv(i, Fdeti, s, delka + 1);
        }
    }

    // Without branches, whose exit a loop over the bits would mispredict at every
    // node (the count varies from one to eight), and without the library call a plain
    // x86-64 build makes for popcount.
    static int32_t pocetBitu(uint64_t m)
    {
        m = m - ((m >> 1) & 0x5555555555555555u);
        m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
        m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return int32_t((m * 0x0101010101010101u) >> 56);
    }

    // The first leaf stays best unless a later one has a strictly greater sum.
    void list(int64_t soucet, int32_t delka)
    {
        if (delkaNejlepsi_ > 0 && soucet <= nejlepsiSoucet_)
            return;
        nejlepsiSoucet_ = soucet;
        delkaNejlepsi_ = delka;
        std::copy(cesta_.begin(), cesta_.begin() + delka, nejlepsi_.begin());
    }

    int32_t n_;
    int64_t maxUzlu_;
    std::array<int64_t, GmaxPixeluMasky> hodnota_;
    std::array<uint64_t, GmaxPixeluMasky> blizke_;
    int64_t vytvoreno_ = 0;
    bool preruseno_ = false;
    std::array<int32_t, GmaxPixeluMasky> cesta_;
    std::array<int32_t, GmaxPixeluMasky> nejlepsi_;
    int32_t delkaNejlepsi_ = 0;
    int64_t nejlepsiSoucet_ = 0;
};

} // namespace

bool nejlepsiCestaMaskou(const std::vector<TGrayShadePixel>& pixely, int64_t maxUzlu, TSeznamInt& cesta)
{
    if (pixely.size() > GmaxPixeluMasky)
        return false;
    // No node but the pixel's own: the search would return it whatever the bound.
    if (pixely.size() <= 1) {
        cesta.assign(pixely.size(), 0);
        return true;
    }
    Hledani(pixely, maxUzlu).spust(cesta);
    return true;
}

std::optional<TSeznamInt> nejlepsiCestaMaskou(const std::vector<TGrayShadePixel>& pixely, int64_t maxUzlu)
{
    TSeznamInt cesta;
    if (!nejlepsiCestaMaskou(pixely, maxUzlu, cesta))
        return std::nullopt;
    return cesta;
}

} // namespace fravo
