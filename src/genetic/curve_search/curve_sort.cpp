#include "genetic/curve_search/curve_sort.h"

#include "genetic/curve_search/curve_node.h"
#include "genetic/curve_search/mask_search.h"

#include <memory>

namespace fravo {

void seradKrivku(std::vector<TGrayShadePixel>& seznam, int64_t maxUzlu)
{
    RazeniKrivek().serad(seznam, maxUzlu);
}

void RazeniKrivek::serad(std::vector<TGrayShadePixel>& seznam, int64_t maxUzlu)
{
    if (seznam.empty())
        return;
    // Chains of edge processing fit in masks; the node graph is for longer lists.
    if (!nejlepsiCestaMaskou(seznam, maxUzlu, indexy_)) {
        seradKrivkuGrafem(seznam, maxUzlu);
        return;
    }
    cesta_.clear();
    for (const int32_t i : indexy_)
        cesta_.push_back(seznam[size_t(i)]);
    seznam.swap(cesta_);
}

void seradKrivkuGrafem(std::vector<TGrayShadePixel>& seznam, int64_t maxUzlu)
{
    if (seznam.empty())
        return;
    std::vector<TGrayShadePixel> cesta;
    {
        const PixelyKrivky pixely(seznam);
        TGraf graf(std::make_unique<TNodeKrivka>(pixely), false, -1, maxUzlu);
        const auto* nejlepsi = static_cast<const TNodeKrivka*>(graf.process());
        // A list with pixels always gives leaves: every pixel alone is a path.
        for (const int32_t i : nejlepsi->getSeznamVybranych())
            cesta.push_back(seznam[size_t(i)]);
    }
    seznam = std::move(cesta);
}

} // namespace fravo
