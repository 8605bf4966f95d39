// Small helpers shared by the region tests: a region's pixels gathered in the ways a
// caller can ask for them, so tests compare whole lists.
#pragma once

#include "core/types.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace fravo {

inline std::ostream& operator<<(std::ostream& os, const TBod& p)
{
    return os << '(' << p.X << ", " << p.Y << ')';
}

inline std::ostream& operator<<(std::ostream& os, const RadekOblasti& r)
{
    return os << "y" << r.y << ":" << r.x0 << ".." << r.x1;
}

namespace testy {

// Stops a broken iterator from hanging the test run.
inline constexpr size_t kMaxBodu = 50'000'000;

inline std::vector<TBod> bodyOblasti(const TOblast& o)
{
    std::vector<TBod> body;
    int32_t X = -1, Y = -1, J = -1;
    for (;;) {
        o.vratNasledujiciBodOblasti(X, Y, J);
        if (J == GkonecIterace)
            break;
        body.push_back({X, Y});
        if (body.size() > kMaxBodu) {
            ADD_FAILURE() << "point iteration does not end";
            break;
        }
    }
    EXPECT_EQ(X, GkonecIterace);
    EXPECT_EQ(Y, GkonecIterace);
    return body;
}

inline std::vector<TBod> bodyHranice(const TOblast& o)
{
    std::vector<TBod> body;
    int32_t X = -1, Y = -1, J = -1;
    for (;;) {
        o.vratNasledujiciBodHranice(X, Y, J);
        if (J == GkonecIterace)
            break;
        body.push_back({X, Y});
        if (body.size() > kMaxBodu) {
            ADD_FAILURE() << "outline iteration does not end";
            break;
        }
    }
    return body;
}

// The row form expanded pixel by pixel, in its order.
inline std::vector<TBod> bodyRadku(const TOblast& o)
{
    std::vector<TBod> body;
    for (const RadekOblasti& r : o.radky())
        for (int32_t x = r.x0; x <= r.x1; ++x)
            body.push_back({x, r.y});
    return body;
}

// The definition: every pixel of the bounding box (grown by okraj) that passes the
// membership test, in raster order.
inline std::vector<TBod> bodyPodleClenstvi(const TOblast& o, int32_t okraj = 0)
{
    std::vector<TBod> body;
    for (int32_t y = o.PocY() - okraj; y <= o.KoncY() + okraj; ++y)
        for (int32_t x = o.PocX() - okraj; x <= o.KoncX() + okraj; ++x)
            if (o.jeBodPrvkemOblasti(x, y))
                body.push_back({x, y});
    return body;
}

inline std::vector<TBod> serazene(std::vector<TBod> body, bool bezOpakovani = false)
{
    std::sort(body.begin(), body.end(), [](TBod p, TBod q) { return p.Y != q.Y ? p.Y < q.Y : p.X < q.X; });
    if (bezOpakovani)
        body.erase(std::unique(body.begin(), body.end()), body.end());
    return body;
}

} // namespace testy
} // namespace fravo
