// The picture and the mouse read-out of the histogram window, made from the counts
// alone: the window never goes back to the picture, so showing the histogram of a
// large region costs no more than showing that of a small one.
//
// Two columns per intensity. Grey counts stand on row 600 and are scaled so that the
// largest count reaches 600 pixels above it; the three components stand on rows 200,
// 402 and 604 with 200 pixels for the largest count, each followed by two separator
// rows in the component's colour. A bar of height n covers its base row and the n
// rows above it, so an empty intensity still shows one pixel.
#pragma once

#include "operations/threshold/histogram.h"

#include <QColor>
#include <QImage>

#include <cstdint>

namespace fravo {

class GrafHistogramu {
public:
    static constexpr int sirka = 512;

    // Keeps a copy of the counts.
    explicit GrafHistogramu(const HistogramOblasti& histogram);

    bool poSlozkach() const { return h_.poSlozkach; }
    const HistogramOblasti& histogram() const { return h_; }

    // Counts per drawn pixel: max / 600 for grey, max / 200 with components. 0 for a
    // region without points, whose bars are then all of height 0.
    double meritkoVysky() const { return meritko_; }

    // Rows of the picture: 601 for grey, 607 with components, so that the base rows
    // and both separator rows of the blue component lie inside it.
    int vyska() const;

    // The row the bars of component slozka (0 R, 1 G, 2 B; grey uses 0) stand on.
    int zakladna(int slozka) const;

    // Round(count / meritkoVysky) for intensity 0..255 of component slozka.
    int vyskaSloupce(int slozka, int intenzita) const;

    // Pure red, green or blue for component 0, 1 or 2: its separator rows, and the
    // colour by which the window tells which component the mouse is over.
    static QColor barvaSlozky(int slozka);

    // The chart: black bars and coloured separators on white, sirka × vyska().
    QImage obraz() const;

    struct Cteni {
        int intenzita = 0;
        int32_t celkovyPocet = 0;  // the count of that intensity in the component under the mouse
        int32_t aktualniPocet = 0; // the count the mouse's height stands for, never negative
        int slozka = -1;           // 0 R, 1 G, 2 B; -1 for grey and for the separator rows
    };

    // What the window reports for the mouse at (x, y) of the picture. Intensity is
    // Trunc(x / 2), limited to 0..255 for positions just outside the picture. With
    // components, rows up to 201 belong to R, 203..403 to G, 405..605 to B; the other
    // rows read 0 and 0.
    Cteni cteni(int x, int y) const;

private:
    const TPocetIntenzit& pole(int slozka) const;

    HistogramOblasti h_;
    double meritko_ = 0;
};

} // namespace fravo
