// The curve search's node: a thin 8-connected path through a short list of grey-shade
// pixels, whose fitness is the sum of the path's intensities.
//
// A path is thin when every pixel added touches only the path's last pixel: a pixel
// within one step (in both coordinates) of any earlier path pixel is refused, so the
// path never runs alongside or across itself.
#pragma once

#include "core/lists.h"
#include "core/types.h"
#include "genetic/curve_search/search_graph.h"

#include <cstdint>
#include <span>
#include <vector>

namespace fravo {

class TNodeKrivka;

// The pixels one search runs over and what its nodes ask about them. Every node of a
// search refers to it, so it must outlive the graph. Searches may take it one after
// another (an initial node makes it forget the last one's path), never two at once:
// it remembers the path it last looked at.
class PixelyKrivky {
public:
    // pixely must stay alive and unchanged while this object lives.
    explicit PixelyKrivky(const std::vector<TGrayShadePixel>& pixely);
    PixelyKrivky(const PixelyKrivky&) = delete;
    PixelyKrivky& operator=(const PixelyKrivky&) = delete;

    const std::vector<TGrayShadePixel>& pixely() const { return pixely_; }
    int32_t pocet() const { return int32_t(pixely_.size()); }

    // The indexes j ≠ i with |X(j) − X(i)| ≤ 1 and |Y(j) − Y(i)| ≤ 1, ascending (a
    // pixel listed twice is near its twin).
    std::span<const int32_t> blizke(int32_t i) const
    {
        return {sousede_.data() + zacatky_[size_t(i)], sousede_.data() + zacatky_[size_t(i) + 1]};
    }

private:
    friend class TNodeKrivka;

    // Makes naCeste_ mark exactly the pixels of uzel's path. Only the part below the
    // common ancestor with the path marked before changes, so a depth-first search
    // pays about one step per node.
    void oznacCestu(const TNodeKrivka& uzel) const;
    // Forgets the path marked last: its nodes belong to a search that may be gone, and
    // a new node at a freed node's address would pass for it.
    void zapomenCestu() const;
    bool naCeste(int32_t i) const { return naCeste_[size_t(i)] != 0; }

    const std::vector<TGrayShadePixel>& pixely_;
    std::vector<int32_t> zacatky_; // blizke(i) is sousede_[zacatky_[i] .. zacatky_[i + 1])
    std::vector<int32_t> sousede_;

    mutable std::vector<uint8_t> naCeste_;
    mutable std::vector<const TNodeKrivka*> cesta_; // the marked path's nodes by depth, the root first
    mutable std::vector<const TNodeKrivka*> nove_;  // scratch of oznacCestu
};

class TNodeKrivka final : public TNode {
public:
    // The initial node: the empty path.
    explicit TNodeKrivka(const PixelyKrivky& pixely);
    // The parent's path followed by pixel pridany.
    TNodeKrivka(const TNodeKrivka& parent, int32_t pridany);

    // The empty path: one child per pixel, in list order. Otherwise one child per
    // pixel i, in list order, that is near the last pixel L, not on the path yet, and
    // near no path pixel but L.
    void expand(std::vector<std::unique_ptr<TNode>>& deti) const override;

    // The path's indexes into the pixel list, in path order.
    TSeznamInt getSeznamVybranych() const;
    // The path's last index, −1 for the empty path.
    int32_t posledni() const { return posledni_; }

protected:
    // The sum of the path's intensities (0 for the empty path).
    void calculateFitness() override;

private:
    const PixelyKrivky& pixely_;
    int32_t posledni_ = -1;
};

} // namespace fravo
