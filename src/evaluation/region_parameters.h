// The shape of a stream that fills a region: its origin on the region's boundary, the
// boundary points of both sides, a line fitted to each side and the axis between them.
// The computations take the boundary as an ordered list of points round the contour.
#pragma once

#include "core/lists.h"
#include "core/string_grid.h"

#include <QString>

#include <cstdint>

namespace fravo {

class TFormMessageProgress;

class TParametryOblasti {
public:
    // The origin (image coordinates) and its index in the boundary list.
    int32_t pocX = 0;
    int32_t pocY = 0;
    int32_t poc = 0;
    // Line 1 (a1·x + b1·y + c1 = 0) fitted to hranice1, line 2 to hranice2, and the
    // axis; a line with a = b = 0 is not known.
    double a1 = 0, b1 = 0, c1 = 0;
    double a2 = 0, b2 = 0, c2 = 0;
    double ao = 0, bo = 0, co = 0;
    // The walk along the boundary keeps points whose distance from the origin lies
    // between these fractions of maxDistance, one about every diffDistance pixels.
    double DistanceLimitOD = 0.2;
    double DistanceLimitDO = 0.7;
    double maxDistance = 0;
    double diffDistance = 10;
    TSeznamBodu hranice1;
    TSeznamBodu hranice2;

    // Nothing for null; otherwise this becomes a copy of zdroj.
    void copyparam(const TParametryOblasti* zdroj);
    bool jsouVychoziParametry() const;

    // Directions of line 1, line 2 and the axis, counter-clockwise as people read
    // pictures (the image's y axis points down), in radians and degrees.
    double Rad1() const;
    double Rad2() const;
    double RadO() const;
    double Deg1() const;
    double Deg2() const;
    double DegO() const;

    bool primka1Urcena() const { return a1 != 0 || b1 != 0; }
    bool primka2Urcena() const { return a2 != 0 || b2 != 0; }
    bool osaUrcena() const { return ao != 0 || bo != 0; }

    // The origin found automatically: the boundary point with the largest sum of
    // distances to all others (the first one on ties). The box is the region's
    // bounding box. False, with nothing changed, for an empty boundary or when the
    // user closed the progress window (one step per boundary point; null for none).
    bool urciPocatek(int32_t oblPocX, int32_t oblKoncX, int32_t oblPocY, int32_t oblKoncY,
                     const TSeznamBodu& hraniceOblasti, TFormMessageProgress* progress = nullptr);
    // The origin nearest to the point (priblizPocX, priblizPocY); point 0 when none
    // is nearer than the longer side of the box. False for an empty boundary.
    bool urciPocatek(int32_t oblPocX, int32_t oblKoncX, int32_t oblPocY, int32_t oblKoncY, double priblizPocX,
                     double priblizPocY, const TSeznamBodu& hraniceOblasti);

    // Walks the boundary from the origin both ways at once (side 1 to lower indexes,
    // side 2 to higher ones) and appends the points within the distance limits to
    // hranice1 and hranice2. The lists are not cleared first. A step below one pixel
    // counts as one pixel.
    void urciHranici(const TSeznamBodu& hraniceOblasti);

    // Fits both lines and the axis between them. A side with fewer than two distinct
    // points leaves its line unknown (all zero), and the axis needs both lines. True
    // when all three are known.
    bool urciPrimky();

    // The table of boundary points and line coefficients: 9 columns, at least 6 rows.
    // Cells of a line that is not known stay empty.
    void fillStringGrid(TStringGrid& sg) const;
    // That table as the one worksheet sheetN of a spreadsheet file; false when the
    // file could not be written.
    bool exportExcel(const QString& sheetN, const QString& fileN) const;

    friend bool operator==(const TParametryOblasti&, const TParametryOblasti&) = default;

private:
    // Makes boundary point a the origin, with the distance to the farthest point.
    void nastavPocatek(const TSeznamBodu& hraniceOblasti, size_t a);
};

} // namespace fravo
