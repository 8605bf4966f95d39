/*
 * Turns a region's point list into the list for a transformed region. Shifting and mirroring work
 * point by point in 64 bits and narrow the result through zuzeneBody. Scaling and rotation round
 * each transformed point, check the resulting box with overeneOhraniceni, and then join
 * consecutive points with vratBodyUsecky into a connected chain. The rotation also bounds the
 * length of that chain before drawing any segment.
 */
#include "regions/point_lists.h"

#include "core/errors.h"
#include "core/geometry.h"
#include "core/rounding.h"
#include "regions/limits.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace fravo {

namespace {

// Packs a point into one 64-bit hash key. The uint32_t casts stop a negative X from sign-extending
// over the Y half.
uint64_t klic(TBod p)
{
    return (uint64_t(uint32_t(p.X)) << 32) | uint32_t(p.Y);
}

// Points computed in 64 bits are narrowed only after they passed the limits.
TSeznamBodu zuzeneBody(const std::vector<int64_t>& xy)
{
    // xy holds X, Y pairs interleaved. The bounds are found in 64 bits, so a shifted value beyond
    // int32_t is still seen and refused before the narrowing cast.
    int64_t minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
    for (size_t i = 0; i < xy.size(); i += 2) {
        minX = std::min(minX, xy[i]);
        maxX = std::max(maxX, xy[i]);
        minY = std::min(minY, xy[i + 1]);
        maxY = std::max(maxY, xy[i + 1]);
    }
    overRozsahSouradnic(double(minX), double(minY), double(maxX), double(maxY));
    TSeznamBodu body;
    body.reserve(xy.size() / 2);
    for (size_t i = 0; i < xy.size(); i += 2)
        body.push_back({int32_t(xy[i]), int32_t(xy[i + 1])});
    return body;
}

// The points are joined by segments and every pixel of every segment is listed, so
// points that jump across the box would ask for gigabytes from a short text. A chain
// of neighbours needs at most two pixels per point; the box's area leaves room for any
// shape that really covers it. Refused before anything is allocated.
void overDelkuRetezu(const TSeznamBodu& body, const OhraniceniBodu& box, bool uzavrit)
{
    // The Chebyshev distance, which is the number of pixels a segment adds beyond its start. For
    // example, (0, 0) to (3, −1) gives 3.
    const auto krok = [](TBod a, TBod b) {
        return std::max(std::abs(int64_t(a.X) - b.X), std::abs(int64_t(a.Y) - b.Y));
    };
    int64_t delka = 1;
    for (size_t i = 1; i < body.size(); ++i)
        delka += krok(body[i - 1], body[i]);
    if (uzavrit)
        delka += krok(body.back(), body.front());
    const int64_t plocha = (int64_t(box.maxX) - box.minX + 1) * (int64_t(box.maxY) - box.minY + 1);
    // For example, 4 points in a 10 × 10 box allow 8 + 200 = 208 pixels of chain.
    const int64_t mez = 2 * int64_t(body.size()) + 2 * plocha;
    if (delka > mez)
        throw ChybaVelikosti(QStringLiteral("Otočená oblast by měla %1 bodů hranice (nejvýše %2): její body "
                                            "přeskakují přes celou oblast.")
                                 .arg(delka)
                                 .arg(mez));
}

} // namespace

OhraniceniBodu overeneOhraniceni(const TSeznamBodu& body)
{
    // Coordinates are range-checked before the area, so overPlochu only ever sees bounded values.
    pozadavek(!body.empty(), "overeneOhraniceni: no points");
    OhraniceniBodu box{body[0].X, body[0].Y, body[0].X, body[0].Y};
    for (const TBod& p : body) {
        box.minX = std::min(box.minX, p.X);
        box.minY = std::min(box.minY, p.Y);
        box.maxX = std::max(box.maxX, p.X);
        box.maxY = std::max(box.maxY, p.Y);
    }
    overRozsahSouradnic(box.minX, box.minY, box.maxX, box.maxY);
    overPlochu(box.minX, box.minY, box.maxX, box.maxY);
    return box;
}

TSeznamBodu posunuteBody(const TSeznamBodu& body, int32_t dx, int32_t dy)
{
    std::vector<int64_t> xy;
    xy.reserve(body.size() * 2);
    for (const TBod& p : body) {
        xy.push_back(int64_t(p.X) + dx);
        xy.push_back(int64_t(p.Y) + dy);
    }
    return zuzeneBody(xy);
}

TSeznamBodu zrcadleneBody(const TSeznamBodu& body, bool vodorovnaOsa, int64_t m)
{
    std::vector<int64_t> xy;
    xy.reserve(body.size() * 2);
    for (const TBod& p : body) {
        // A horizontal axis keeps X and maps Y. m is 64-bit, so m − p can exceed int32_t and still
        // be refused by zuzeneBody rather than wrapping.
        xy.push_back(vodorovnaOsa ? p.X : m - p.X);
        xy.push_back(vodorovnaOsa ? m - p.Y : p.Y);
    }
    return zuzeneBody(xy);
}

TSeznamBodu roztazenyRetez(const TSeznamBodu& body, double koefX, double koefY, bool celySnimek, int32_t pocX,
                           int32_t pocY, bool uzavrit)
{
    overKonecne({koefX, koefY});
    TSeznamBodu zmenene;
    zmenene.reserve(body.size());
    for (const TBod& p : body) {
        // Without celySnimek, the origin is (pocX − 1, pocY − 1). For example, with pocX 10 and
        // koefX 2, x = 10 gives 2·1 + 9 = 11 and x = 11 gives 13.
        if (celySnimek)
            zmenene.push_back({zaokrouhli(koefX * p.X), zaokrouhli(koefY * p.Y)});
        else
            zmenene.push_back({zaokrouhli(koefX * (double(p.X) - pocX + 1) + pocX - 1),
                               zaokrouhli(koefY * (double(p.Y) - pocY + 1) + pocY - 1)});
    }
    // zaokrouhli saturates, so an overflowing point shows up here as out of range.
    overeneOhraniceni(zmenene);

    // A hash set gives the same chain as searching the chain for every new pixel,
    // without the quadratic cost.
    TSeznamBodu retez;
    // Holds the keys of the pixels already in retez, so each pixel is appended only at its first
    // appearance.
    std::unordered_set<uint64_t> pritomne;
    const auto pridej = [&](const TSeznamBodu& usek) {
        for (const TBod& p : usek)
            if (pritomne.insert(klic(p)).second)
                retez.push_back(p);
    };
    TSeznamBodu usek;
    pridej({zmenene[0]});
    for (size_t i = 1; i < zmenene.size(); ++i) {
        vratBodyUsecky(usek, zmenene[i - 1].X, zmenene[i - 1].Y, zmenene[i].X, zmenene[i].Y);
        pridej(usek);
    }
    if (uzavrit) {
        // retez.front() is zmenene[0], because the first point was added before any segment.
        vratBodyUsecky(usek, zmenene.back().X, zmenene.back().Y, retez.front().X, retez.front().Y);
        pridej(usek);
    }
    return retez;
}

TSeznamBodu otocenyRetez(const TSeznamBodu& body, const OhraniceniBodu& box, double uhel, double& stredOX,
                         double& stredOY, bool stredOUrcen, bool uzavrit)
{
    if (!stredOUrcen) {
        // Uses the exact middle of the inclusive box, so an even width gives a half-pixel centre.
        stredOX = (double(box.minX) + box.maxX) / 2;
        stredOY = (double(box.minY) + box.maxY) / 2;
    }
    overKonecne({uhel, stredOX, stredOY});
    TSeznamBodu otocene;
    otocene.reserve(body.size());
    for (const TBod& p : body)
        otocene.push_back(otocBod(p.X, p.Y, uhel, stredOX, stredOY));
    const OhraniceniBodu novyBox = overeneOhraniceni(otocene);
    // Refuses jumpy chains using only the rotated points, before any segment is drawn.
    overDelkuRetezu(otocene, novyBox, uzavrit);

    TSeznamBodu retez;
    TSeznamBodu usek;
    const auto pridejBezPosledniho = [&](TBod od, TBod k) {
        vratBodyUsecky(usek, od.X, od.Y, k.X, k.Y);
        // Each segment's last pixel is the next segment's first, so dropping it lists every shared
        // point once.
        retez.insert(retez.end(), usek.begin(), usek.end() - 1);
    };
    for (size_t i = 1; i < otocene.size(); ++i)
        pridejBezPosledniho(otocene[i - 1], otocene[i]);
    // For a closed chain, the last segment runs back to the start and drops the start, which is
    // already first. An open chain has no following segment, so its last point is appended.
    if (uzavrit)
        pridejBezPosledniho(otocene.back(), otocene.front());
    else
        retez.push_back(otocene.back());
    if (retez.empty()) // a closed outline of a single pixel
        retez.push_back(otocene.front());

    // Only the negative axes are shifted: std::min(…, 0) gives a non-negative side a shift of 0.
    // The centre is then recovered from two box corners and their shifted images, so the caller
    // receives one rotation centre that alone yields the shifted chain.
    if (!stredOUrcen && (novyBox.minX < 0 || novyBox.minY < 0)) {
        const int32_t posunX = std::min(novyBox.minX, 0);
        const int32_t posunY = std::min(novyBox.minY, 0);
        for (TBod& p : retez) {
            p.X -= posunX;
            p.Y -= posunY;
        }
        const TBod roh0{box.minX, box.minY};
        const TBod roh1{box.minX, box.maxY};
        const TBod obraz0 = otocBod(roh0.X, roh0.Y, uhel, stredOX, stredOY);
        const TBod obraz1 = otocBod(roh1.X, roh1.Y, uhel, stredOX, stredOY);
        const TPresnyBod stred = stredOtoceni(roh0, {obraz0.X - posunX, obraz0.Y - posunY}, roh1,
                                              {obraz1.X - posunX, obraz1.Y - posunY});
        stredOX = stred.X;
        stredOY = stred.Y;
    }
    return retez;
}

} // namespace fravo
