// Ordering a short chain of edge pixels into the brightest thin path through it.
#pragma once

#include "core/lists.h"
#include "core/types.h"
#include "genetic/curve_search/search_graph.h"

#include <cstdint>
#include <vector>

namespace fravo {

// Replaces seznam by the pixels of its best thin path (the largest sum of
// intensities; among equal sums the first found depth first, starting from the last
// pixel of the list), in path order; pixels off that path are dropped. An empty list
// stays empty.
//
// The search is exhaustive up to maxUzlu nodes made after the first expansion; past
// that it returns the best path it has met, which is still a thin path of the list's
// pixels, so a long chain costs bounded time and memory instead of an explosion.
void seradKrivku(std::vector<TGrayShadePixel>& seznam, int64_t maxUzlu = GmaxUzlu);

// seradKrivku for many lists one after another, keeping its scratch memory between
// them: edge processing orders a chain for nearly every pixel of a noisy picture.
class RazeniKrivek {
public:
    void serad(std::vector<TGrayShadePixel>& seznam, int64_t maxUzlu = GmaxUzlu);

private:
    TSeznamInt indexy_;
    std::vector<TGrayShadePixel> cesta_;
};

// The same search run on the graph of TNodeKrivka whatever the list's length: the
// search as written, slower, which the faster forms are checked against.
void seradKrivkuGrafem(std::vector<TGrayShadePixel>& seznam, int64_t maxUzlu = GmaxUzlu);

} // namespace fravo
