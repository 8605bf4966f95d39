// The shared records of both programs: points, lines and segments.
#pragma once

#include <cstdint>

namespace fravo {

// A pixel position: X is the column, Y the row (rows grow downwards).
struct TBod {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TBod&, const TBod&) = default;
};

struct TPresnyBod {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TPresnyBod&, const TPresnyBod&) = default;
};

struct TGrayShadePixel {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t intenzita = 0;
    friend bool operator==(const TGrayShadePixel&, const TGrayShadePixel&) = default;
};

// The line a·x + b·y + c = 0.
struct TPrimka {
    double a = 0;
    double b = 0;
    double c = 0;
};

// A segment from A to B; vzdalenost is whatever length the user of the record attaches.
struct TUsecka {
    TBod A;
    TBod B;
    double vzdalenost = 0;
};

// 0x00BBGGRR: R is the low byte.
using TColor = uint32_t;

} // namespace fravo
