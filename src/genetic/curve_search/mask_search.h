// The curve search over at most 64 pixels, with the paths held as bit masks: no node
// objects, no node list, a few nanoseconds per node. It meets the nodes in the order
// the graph of TNodeKrivka meets them, counts them the same way towards the node
// bound and keeps the same leaf, so it gives the same path as that graph, bit for bit.
#pragma once

#include "core/lists.h"
#include "core/types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fravo {

// The most pixels a search by masks takes.
inline constexpr size_t GmaxPixeluMasky = 64;

// The best thin path through pixely as TGraf(TNodeKrivka, depth first, no depth
// limit, maxUzlu) finds it: its indexes in path order. Empty for an empty list;
// nothing when the list holds more than GmaxPixeluMasky pixels.
std::optional<TSeznamInt> nejlepsiCestaMaskou(const std::vector<TGrayShadePixel>& pixely, int64_t maxUzlu);
// The same into cesta, whose memory is reused, for callers that search many lists;
// false, cesta untouched, when the list is too long.
bool nejlepsiCestaMaskou(const std::vector<TGrayShadePixel>& pixely, int64_t maxUzlu, TSeznamInt& cesta);

} // namespace fravo
