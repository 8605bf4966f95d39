/*
 * Collects one chain of Canny edge points by a stack walk from a seed, marking each point vybrano,
 * then reorders the chain greedily so that consecutive points touch. serad keeps a linked list of
 * entries per pixel of the marks array. The list heads are allocated on first use and reset to −1
 * after each call, so later calls reuse them.
 */
#include "operations/edges/edge_chain.h"

#include <utility>

namespace fravo {

void RetezceCanny::sber(int32_t x, int32_t y, std::vector<TBod>& retez)
{
    retez.clear();
    uint8_t* z = hrany_.data();
    constexpr uint8_t potrebne = HranyCanny::bod | HranyCanny::hrana;
    // A point is marked when popped, not when pushed, which is why it can be listed twice.
    zasobnik_.assign(1, TBod{x, y});
    while (!zasobnik_.empty()) {
        const TBod b = zasobnik_.back();
        zasobnik_.pop_back();
        z[hrany_.index(b.X, b.Y)] |= HranyCanny::vybrano;
        retez.push_back(b);
        // Neighbours outside the box read the border's 0 marks.
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                if (i == 0 && j == 0)
                    continue;
                const uint8_t m = z[hrany_.index(int64_t(b.X) + i, int64_t(b.Y) + j)];
                if ((m & (potrebne | HranyCanny::vybrano)) == potrebne)
                    zasobnik_.push_back({b.X + i, b.Y + j});
            }
    }
}

void RetezceCanny::serad(std::vector<TBod>& retez)
{
    const size_t n = retez.size();
    prohledano_ = 0;
    if (n < 2)
        return;
    // Ordering starts from the point collected last; with n = 2 this swap is the whole ordering.
    std::swap(retez[0], retez[n - 1]);
    if (n < 3)
        return;

    // The heads cover the marks array, border rows included, so offsets of ±1 from a box pixel
    // stay in range.
    if (hlavy_.empty())
        hlavy_.assign(hrany_.radkovyKrok() * size_t(hrany_.y1() - hrany_.y0() + 3), -1);
    dalsi_.resize(n);
    pozice_.resize(n);
    naPozici_.resize(n);
    for (size_t e = 0; e < n; ++e) {
        int32_t& hlava = hlavy_[hrany_.index(retez[e].X, retez[e].Y)];
        dalsi_[e] = hlava;
        hlava = int32_t(e);
        pozice_[e] = e;
        naPozici_[e] = int32_t(e);
    }

    const ptrdiff_t w = ptrdiff_t(hrany_.radkovyKrok());
    // Offset 0 is searched too, so a duplicate entry of the same pixel counts as a neighbour.
    const ptrdiff_t okoli[9] = {-w - 1, -w, -w + 1, -1, 0, 1, w - 1, w, w + 1};
    for (size_t p = 1; p + 1 < n; ++p) {
        const TBod& pred = retez[size_t(naPozici_[p - 1])];
        const ptrdiff_t stred = ptrdiff_t(hrany_.index(pred.X, pred.Y));
        size_t nejlepsi = n;
        for (const ptrdiff_t o : okoli)
            for (int32_t e = hlavy_[size_t(stred + o)]; e >= 0; e = dalsi_[size_t(e)]) {
                ++prohledano_;
                // Positions below p are already placed; the smallest remaining position wins.
                if (pozice_[size_t(e)] >= p && pozice_[size_t(e)] < nejlepsi)
                    nejlepsi = pozice_[size_t(e)];
            }
        // With no neighbour, whatever is at p stays, which is where the chain jumps.
        if (nejlepsi == n || nejlepsi == p)
            continue;
        std::swap(naPozici_[p], naPozici_[nejlepsi]);
        pozice_[size_t(naPozici_[p])] = p;
        // Both arrays are updated so they stay inverse to each other.
        pozice_[size_t(naPozici_[nejlepsi])] = nejlepsi;
    }

    serazeny_.resize(n);
    for (size_t p = 0; p < n; ++p)
        serazeny_[p] = retez[size_t(naPozici_[p])];
    // Only the chain's pixels are reset, so the next call starts from heads that are all −1.
    for (const TBod& b : retez)
        hlavy_[hrany_.index(b.X, b.Y)] = -1;
    retez.swap(serazeny_);
}

} // namespace fravo
