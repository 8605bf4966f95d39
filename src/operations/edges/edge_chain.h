// The edge chains of the Canny-guided resize: collected from a seed through the edge
// points of HranyCanny, then ordered so that consecutive points are neighbours where
// the chain allows.
#pragma once

#include "core/types.h"
#include "operations/edges/canny_edges.h"

#include <vector>

namespace fravo {

class RetezceCanny {
public:
    // Works on hrany's marks: hrana says which points may join a chain, and collected
    // points are marked vybrano so that no later chain takes them again. hrany must
    // outlive this object.
    explicit RetezceCanny(HranyCanny& hrany) : hrany_(hrany) {}

    // The chain of (x, y) into retez: a stack starts with the point; each point popped
    // is marked vybrano and listed, and its eight neighbours (x + i, y + j), i outer,
    // j inner, that are edge points not yet collected are pushed. A point pushed twice
    // before it is popped is listed twice.
    void sber(int32_t x, int32_t y, std::vector<TBod>& retez);

    // Swaps the last point with the first; then for each position p = 1 … n − 2 moves
    // into p (by a swap) the first point from p onwards whose x and y each differ by at
    // most 1 from the point at p − 1, if there is one. Costs about n·9 look-ups.
    void serad(std::vector<TBod>& retez);
    // The entries the last serad looked at while searching, so that its cost can be
    // checked as a count rather than a time.
    size_t pocetProhledanych() const { return prohledano_; }

private:
    HranyCanny& hrany_;
    std::vector<TBod> zasobnik_;
    // The entries listed at each box pixel, as linked lists: hlavy_ by pixel, dalsi_ by entry.
    std::vector<int32_t> hlavy_;
    std::vector<int32_t> dalsi_;
    std::vector<size_t> pozice_;   // the position of each entry
    std::vector<int32_t> naPozici_; // the entry at each position
    std::vector<TBod> serazeny_;
    size_t prohledano_ = 0;
};

} // namespace fravo
