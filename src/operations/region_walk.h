// The walk every pixel worker makes over its region: the region's runs in row order,
// clipped to the picture written into, one progress step per region point.
//
// Steps are asked once per run, with the run's full length (points off the picture
// count too), and answer how many of its points to do; a cancel ends the walk after
// exactly the point whose step reported it, as one step per point would. Workers
// give the walk a step source (a window adapter below, or their own) and the work
// for one piece of a run.
//
// Work whose result does not depend on the visiting order can use the banded form:
// this thread counts the steps of a batch of runs, then the batch's pieces are shared
// among threads in row bands, the same threads for every batch of the walk. A cancel
// cuts the batch where one thread would have stopped, so every pixel ends either old
// or new, and the same ones for any number of threads.
#pragma once

#include "core/parallel_bands.h"
#include "core/progress.h"
#include "regions/region.h"
#include "regions/row_spans.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <span>
#include <type_traits>
#include <vector>

namespace fravo {

// Columns od … po of picture row y, all inside the picture.
struct KusRadku {
    int32_t y;
    int32_t od;
    int32_t po;
};

// Steps in a progress window the user can close.
struct KrokyOkna {
    TFormMessageProgress* progress = nullptr;
    int64_t operator()(int64_t n, bool& zruseno) const { return TFormMessageProgress::steps(progress, n, zruseno); }
};

// Steps in the lower gauge of a double progress window.
struct DolniKroky {
    TFormMessageDoubleProgress* progress = nullptr;
    int64_t operator()(int64_t n, bool& zruseno) const
    {
        return TFormMessageDoubleProgress::LowerSteps(progress, n, zruseno);
    }
};

namespace detail {

// The part of run usek inside a sirka × vyska picture among its first pocet points;
// false when there is none.
inline bool orizniUsek(const RadekOblasti& usek, int64_t pocet, int32_t sirka, int32_t vyska, KusRadku& kus)
{
    if (usek.y < 0 || usek.y >= vyska || pocet <= 0)
        return false;
    kus.y = usek.y;
    kus.od = std::max(usek.x0, 0);
    kus.po = int32_t(std::min<int64_t>(int64_t(usek.x0) + pocet - 1, int64_t(sirka) - 1));
    return kus.od <= kus.po;
}

} // namespace detail

// Calls kus(y, od, po) for each piece of a run of radky that lies in a sirka × vyska
// picture and that kroky(n, zruseno) lets through, in row order. Returns false when
// the walk stopped on a cancel.
template <class Kroky, class Kus>
bool projdiOblast(const RadkyOblasti& radky, int32_t sirka, int32_t vyska, Kroky&& kroky, Kus&& kus)
{
    for (const RadekOblasti& usek : radky) {
        bool zruseno = false;
        const int64_t pocet = kroky(int64_t(usek.x1) - usek.x0 + 1, zruseno);
        KusRadku k{};
        if (detail::orizniUsek(usek, pocet, sirka, vyska, k))
            kus(k.y, k.od, k.po);
        if (zruseno)
            return false;
    }
    return true;
}

// The piece work of a walk given per point: radek(y) once per piece, then bod(x) for
// each of its points in order.
template <class Radek, class Bod>
auto poBodech(Radek&& radek, Bod&& bod)
{
    return [&radek, &bod](int32_t y, int32_t od, int32_t po) {
        radek(y);
        for (int32_t x = od; x <= po; ++x)
            bod(x);
    };
}

// The same walk for work that writes only the pixels of its own pieces and reads
// nothing another piece writes: pas(vlakno, kusy) does a row band of consecutive
// pieces, on one of up to vlakna threads; vlakno (0 … vlakna − 1) names the thread,
// for scratch memory of its own. A thread may be given bands out of row order (this
// one takes over bands a slow helper has not reached), so scratch kept between bands
// must know which rows it holds. kroky is asked on this thread only, in order.
template <class Kroky, class Pas>
bool projdiOblastVPasech(const RadkyOblasti& radky, int32_t sirka, int32_t vyska, Kroky&& kroky,
                         PasovaVlakna& vlakna, Pas&& pas)
{
    // A batch is counted before its pixels are done: large enough to be worth sharing,
    // small enough for the window to move and a cancel to land soon. Its bands are
    // queued to the same threads batch after batch, so no batch waits for the slowest
    // band of the one before: only the walk as a whole waits for its helpers.
    constexpr int64_t davka = int64_t(1) << 20;
    constexpr int64_t maloNaVlakna = int64_t(1) << 16;
    using Prace = std::remove_reference_t<Pas>;
    // Kept until the helpers are done with them.
    struct Davka {
        std::vector<KusRadku> kusy;
        std::vector<int64_t> hranice;
        Prace* pas = nullptr;
    };
    const auto pasDavky = [](const void* data, int cast, int vlakno) {
        const Davka& d = *static_cast<const Davka*>(data);
        const size_t c = size_t(cast);
        if (c + 1 >= d.hranice.size() || d.hranice[c] >= d.hranice[c + 1])
            return;
        const size_t od = size_t(d.hranice[c]);
        (*d.pas)(vlakno, std::span<const KusRadku>(d.kusy.data() + od, size_t(d.hranice[c + 1]) - od));
    };
    std::deque<Davka> davky;
    // Declared after davky: also when a band throws, the helpers are done before the
    // batches go.
    struct Dokonceni {
        PasovaVlakna& vlakna;
        ~Dokonceni() { vlakna.dokonci(); }
    } dokonceni{vlakna};
    const std::vector<RadekOblasti>& useky = radky.seznam();
    int64_t zbyva = radky.pocetPixelu();
    bool dokonceno = true;
    for (size_t i = 0; i < useky.size() && dokonceno;) {
        Davka& d = davky.emplace_back();
        d.pas = &pas;
        int64_t vDavce = 0;
        bool zruseno = false;
        // The last batches are smaller: a helper slower than this thread then holds
        // up the end of the walk by a smaller band.
        const int64_t tatoDavka = zbyva < 2 * davka ? davka / 4 : davka;
        while (i < useky.size() && vDavce < tatoDavka && !zruseno) {
            const RadekOblasti& usek = useky[i++];
            zbyva -= int64_t(usek.x1) - usek.x0 + 1;
            const int64_t pocet = kroky(int64_t(usek.x1) - usek.x0 + 1, zruseno);
            KusRadku k{};
            if (detail::orizniUsek(usek, pocet, sirka, vyska, k)) {
                d.kusy.push_back(k);
                vDavce += int64_t(k.po) - k.od + 1;
            }
        }
        if (!d.kusy.empty()) {
            const int64_t n = int64_t(d.kusy.size());
            const int casti = int(std::clamp<int64_t>(vDavce < maloNaVlakna ? 1 : vlakna.vlakna(), 1, n));
            d.hranice = detail::hranicePasu(n, casti, [&](int64_t k) {
                return int64_t(d.kusy[size_t(k)].po) - d.kusy[size_t(k)].od + 2;
            });
            vlakna.zarad(int(d.hranice.size()) - 1, pasDavky, &d, true);
            pasDavky(&d, 0, 0);
            // Bands a helper has not reached by now, behind the one it is doing, are
            // done here: its core may be slower than this one.
            vlakna.pomoz(1);
        }
        dokonceno = !zruseno;
    }
    vlakna.pomoz();
    return dokonceno;
}

// The same on the calling thread's band threads, started at the first batch worth sharing.
template <class Kroky, class Pas>
bool projdiOblastVPasech(const RadkyOblasti& radky, int32_t sirka, int32_t vyska, Kroky&& kroky, int vlakna, Pas&& pas)
{
    const PujcenaVlakna svoje(vlakna);
    return projdiOblastVPasech(radky, sirka, vyska, kroky, *svoje, pas);
}

// The band work of projdiOblastVPasech given per piece: kus(y, od, po) for each.
template <class Kus>
auto poKusech(Kus&& kus)
{
    return [&kus](int, std::span<const KusRadku> kusy) {
        for (const KusRadku& k : kusy)
            kus(k.y, k.od, k.po);
    };
}

// Calls bod(x, y) for every point of oblast in the region's own order (outline first
// for a free-form region, the listed order for a curve, rows for the other shapes),
// points off the picture included. For walks whose result depends on which point
// comes first (edge chains grown from seeds). Returns false when the user cancelled.
template <class Kroky, class Bod>
bool projdiBodyVlastnimPoradim(const TOblast& oblast, Kroky&& kroky, Bod&& bod)
{
    bool zruseno = false;
    if (const TSeznamBodu* seznam = oblast.vlastniPoradiBodu()) {
        for (const TBod& b : *seznam) {
            if (kroky(1, zruseno) > 0)
                bod(b.X, b.Y);
            if (zruseno)
                return false;
        }
        return true;
    }
    for (const RadekOblasti& r : oblast.radky()) {
        const int64_t hotovo = kroky(int64_t(r.x1) - r.x0 + 1, zruseno);
        for (int64_t x = r.x0; x < r.x0 + hotovo; ++x)
            bod(int32_t(x), r.y);
        if (zruseno)
            return false;
    }
    return true;
}

} // namespace fravo
