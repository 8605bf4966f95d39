// The weights of a smoothly rotated pixel as polynomials of its offset, found once
// per angle.
//
// The turned square has the same shape for every pixel; only its offset (fx, fy)
// from the centre cell changes. Which borders its edges cross, which crossings a cell
// takes and which corner lies in it change only where a corner meets a border line or
// an edge passes through a cell corner or the middle of a cell side: lines in the
// (fx, fy) square, in four directions. Between them every one of barva's nine weights
// is a polynomial of degree two in (fx, fy), but for a cell holding two corners,
// which adds a polynomial's square root. The regions are looked up from four
// coordinates (fx, fy and the offset across each pair of parallel edges) and the
// polynomials are evaluated four pixels at a time.
//
// The polynomials give barva's weights only up to rounding, so a channel sum lying
// close to a half, an offset close to a region border and a region whose weights
// have another form (a line without crossings where barva looks for the farthest one,
// two cells with two corners each) go back to barva; every other pixel rounds to barva's colour.
#pragma once

#include "core/types.h"
#include "operations/geometry/rotated_pixel_colour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fravo::detail {

class OblastiPosunu {
public:
    // No region (platne() false) for a turn within 0.01 of a quarter turn or without
    // AVX2 and FMA: there an edge runs almost along the borders and its crossings are
    // far too sensitive for the polynomials' margin.
    //
    // With jemnost > 0 each family's coordinate is also cut into jemnost cells: a cell
    // clear of the family's borders gives its interval with one look-up, so most
    // offsets find their region without comparing them with every border. Building
    // the tables costs about 4 · jemnost border tests, worth it for large pictures only.
    explicit OblastiPosunu(const OtocenyPixel& otoceny, int jemnost = 0);
    // No regions: building them costs about half a millisecond, more than a small
    // picture's whole rotation.
    OblastiPosunu() = default;

    bool platne() const { return !oblasti_.empty(); }
    int32_t pocet() const { return int32_t(oblasti_.size()); }

    static constexpr int32_t kZadna = -1;

    // The regions of four offsets (each within ±0.5), kZadna for one within the margin
    // of a region border or in a region barva must weigh.
    void najdi(const double* fx, const double* fy, int32_t* ven) const;

    // Colours of four pixels whose offsets lie in region r, as barva gives them;
    // returns the lanes (bit k for pixel k) that barva must weigh instead.
    int ctyriBarvy(int32_t r, const OkoliCtyr& p, const double* fx, const double* fy, TColor* ven) const;
    // ctyriBarvy of eight pixels of region r: pixels 0–3 from p[0], 4–7 from p[1]
    // (bits 0–7 of the result).
    int osmBarvy(int32_t r, const OkoliCtyr (&p)[2], const double* fx, const double* fy, TColor* ven) const;

    // One family of region borders: the offset's coordinate n · (fx, fy) against the
    // sorted values where a border lies.
    struct Rodina {
        double nx = 0;
        double ny = 0;
        std::vector<double> prahy;
        int32_t krok = 1;
    };

    // A region's weights: cell bunka[b] (an index into OkoliCtyr::p) weighs by
    // k[b] · (1, X, Y, X², XY, Y²) with X = fx − x0, Y = fy − y0, plus, where the
    // region has the root term, znamenko[b] · (cinitel · (1, X, Y)) · √(podOdmocninou
    // · (1, X, Y, X², XY, Y²)): the corner term of a cell holding two corners.
    struct Oblast {
        double x0 = 0;
        double y0 = 0;
        int pocet = 0;
        std::array<uint8_t, 9> bunka{};
        std::array<std::array<double, 6>, 9> k{};
        bool odmocnina = false;
        std::array<double, 9> znamenko{};
        std::array<double, 3> cinitel{};
        std::array<double, 6> podOdmocninou{};
    };

private:
    void najdiPresne(const double* fx, const double* fy, int32_t* ven) const;
    void postavUseky(int jemnost);

    std::array<Rodina, 4> rodiny_;
    // Region of each combination of the four families' intervals, kZadna for none.
    std::vector<int32_t> index_;
    std::vector<Oblast> oblasti_;
    // Per family, jemnost cells of its coordinate n · (fx, fy) from −od_ to od_: a
    // cell clear of every border holds its interval times the family's step (its part
    // of index_'s index), a cell a border crosses kNaHranici. Four small tables stay
    // in the processor's nearest cache, where one table over both offsets would not.
    static constexpr uint16_t kNaHranici = 0x8000;
    int jemnost_ = 0;
    std::array<std::vector<uint16_t>, 4> useky_;
    std::array<double, 4> od_{};
    std::array<double, 4> meritko_{};
};

} // namespace fravo::detail
