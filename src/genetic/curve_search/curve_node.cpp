/*
 * Finds pixel paths by tree search. PixelyKrivky precomputes each pixel's 8-neighbours and marks
 * which pixels lie on the path being expanded, while each TNodeKrivka extends its parent's path by
 * one pixel index and scores it by summed intensity. Expanding a node first re-marks the shared
 * state for that node, so the marks hold only for the node last passed to oznacCestu, and building
 * a root clears them.
 */
#include "genetic/curve_search/curve_node.h"

#include <algorithm>
#include <numeric>

namespace fravo {

PixelyKrivky::PixelyKrivky(const std::vector<TGrayShadePixel>& pixely)
    : pixely_(pixely), naCeste_(pixely.size(), 0)
{
    // Neighbours are found in the pixels sorted by row and column, so a long list
    // costs n log n rather than n².
    const size_t n = pixely.size();
    std::vector<int32_t> poradi(n);
    std::iota(poradi.begin(), poradi.end(), 0);
    const auto klic = [&](int32_t i) { return std::pair<int64_t, int64_t>(pixely[size_t(i)].Y, pixely[size_t(i)].X); };
    std::sort(poradi.begin(), poradi.end(), [&](int32_t a, int32_t b) { return klic(a) < klic(b); });

    // zacatky_[i] to zacatky_[i+1] delimit pixel i's neighbours in sousede_.
    zacatky_.assign(n + 1, 0);
    std::vector<int32_t> blizke;
    for (size_t i = 0; i < n; ++i) {
        blizke.clear();
        const int64_t X = pixely[i].X;
        const int64_t Y = pixely[i].Y;
        for (int64_t y = Y - 1; y <= Y + 1; ++y) {
            // For pixel X=5, Y=3 the three searches cover keys (2,4)–(2,6), (3,4)–(3,6) and
            // (4,4)–(4,6) of the sorted order, skipping the pixel itself.
            auto od = std::lower_bound(poradi.begin(), poradi.end(), std::pair<int64_t, int64_t>(y, X - 1),
                                       [&](int32_t a, const std::pair<int64_t, int64_t>& k) { return klic(a) < k; });
            for (; od != poradi.end() && klic(*od) <= std::pair<int64_t, int64_t>(y, X + 1); ++od)
                if (size_t(*od) != i)
                    blizke.push_back(*od);
        }
        // Ascending indices fix the order in which expand creates children.
        std::sort(blizke.begin(), blizke.end());
        sousede_.insert(sousede_.end(), blizke.begin(), blizke.end());
        zacatky_[i + 1] = int32_t(sousede_.size());
    }
}

void PixelyKrivky::oznacCestu(const TNodeKrivka& uzel) const
{
    nove_.clear();
    const TNodeKrivka* u = &uzel;
    size_t spolecne = 0; // how many of cesta_'s nodes stay
    // Climbs until it meets the node stored at its depth in cesta_; everything from there up is
    // shared with the previous path and keeps its marks.
    for (;;) {
        const size_t d = size_t(u->getDepth());
        if (d < cesta_.size() && cesta_[d] == u) {
            spolecne = d + 1;
            break;
        }
        nove_.push_back(u);
        if (!u->parent())
            break;
        u = static_cast<const TNodeKrivka*>(u->parent());
    }
    // The old path's pixels below the shared part are unmarked before the new ones are marked.
    for (size_t d = cesta_.size(); d > spolecne; --d)
        if (cesta_[d - 1]->posledni() >= 0)
            naCeste_[size_t(cesta_[d - 1]->posledni())] = 0;
    cesta_.resize(spolecne);
    // nove_ was filled leaf first, so walking it backwards appends in depth order.
    for (auto it = nove_.rbegin(); it != nove_.rend(); ++it) {
        cesta_.push_back(*it);
        if ((*it)->posledni() >= 0)
            naCeste_[size_t((*it)->posledni())] = 1;
    }
}

void PixelyKrivky::zapomenCestu() const
{
    // The remembered nodes may be freed already: the marks are cleared without them.
    std::fill(naCeste_.begin(), naCeste_.end(), uint8_t(0));
    cesta_.clear();
}

TNodeKrivka::TNodeKrivka(const PixelyKrivky& pixely)
    : TNode(nullptr), pixely_(pixely)
{
    pixely_.zapomenCestu();
    calculateFitness();
}

TNodeKrivka::TNodeKrivka(const TNodeKrivka& parent, int32_t pridany)
    : TNode(&parent), pixely_(parent.pixely_), posledni_(pridany)
{
    calculateFitness();
}

void TNodeKrivka::calculateFitness()
{
    // Adding to the parent's sum gives the sum over the path in path order exactly:
    // the terms are integers.
    if (posledni_ < 0) {
        nastavFitness(0);
        return;
    }
    // The parent's fitness is already set, since its own constructor computed it.
    nastavFitness(parent()->getFitness() + double(pixely_.pixely()[size_t(posledni_)].intenzita));
}

void TNodeKrivka::expand(std::vector<std::unique_ptr<TNode>>& deti) const
{
    if (posledni_ < 0) {
        for (int32_t i = 0; i < pixely_.pocet(); ++i)
            deti.push_back(std::make_unique<TNodeKrivka>(*this, i));
        return;
    }
    pixely_.oznacCestu(*this);
    for (const int32_t i : pixely_.blizke(posledni_)) {
        if (pixely_.naCeste(i))
            continue;
        // A candidate touching any path pixel except the last is rejected, so the path never runs
        // beside or loops back onto itself.
        bool dotyka = false;
        for (const int32_t j : pixely_.blizke(i))
            if (j != posledni_ && pixely_.naCeste(j)) {
                dotyka = true;
                break;
            }
        if (!dotyka)
            deti.push_back(std::make_unique<TNodeKrivka>(*this, i));
    }
}

TSeznamInt TNodeKrivka::getSeznamVybranych() const
{
    TSeznamInt cesta;
    // Collects pixels leaf to root and reverses them into path order; the root, with no pixel,
    // ends the walk.
    for (const TNodeKrivka* u = this; u && u->posledni_ >= 0; u = static_cast<const TNodeKrivka*>(u->parent()))
        cesta.push_back(u->posledni_);
    std::reverse(cesta.begin(), cesta.end());
    return cesta;
}

} // namespace fravo
