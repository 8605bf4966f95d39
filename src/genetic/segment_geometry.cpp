#include "genetic/segment_geometry.h"

#include "core/rounding.h"
#include "genetic/round_half_even.h"

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

int32_t zaokrouhliDle(double x, ProgramRules pravidla)
{
    return pravidla == ProgramRules::Tornelo ? zaokrouhliNaSude(x) : zaokrouhli(x);
}

bool vRozsahu(int32_t v, int32_t a, int32_t b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

bool rozsahyPrekryvaji(int32_t a1, int32_t a2, int32_t b1, int32_t b2)
{
    return std::min(a1, a2) <= std::max(b1, b2) && std::min(b1, b2) <= std::max(a1, a2);
}

} // namespace

TPrimka koefPrimky(TBod p1, TBod p2)
{
    TPrimka p;
    p.a = double(p2.Y) - p1.Y;
    p.b = double(p1.X) - p2.X;
    p.c = -p.a * p1.X - p.b * p1.Y;
    return p;
}

bool jeBodPrimky(TBod bod, const TPrimka& primka)
{
    return primka.a * bod.X + primka.b * bod.Y + primka.c == 0;
}

int64_t mocninaVzdalenosti(TBod poc, TBod konc)
{
    const int64_t dx = int64_t(konc.X) - poc.X;
    const int64_t dy = int64_t(konc.Y) - poc.Y;
    return dx * dx + dy * dy;
}

VztahPrimek vztahPrimekKoef(const TPrimka& p1, const TPrimka& p2, TPresnyBod& prunik)
{
    const double det = p1.a * p2.b - p2.a * p1.b;
    const double num = p2.a * p1.c - p1.a * p2.c;
    if (det == 0) {
        prunik = {};
        return num != 0 ? VztahPrimek::Rovnobezne : VztahPrimek::Totozne;
    }
    const double y = num / det;
    const double x = p1.a != 0 ? (-p1.c - p1.b * y) / p1.a : (-p2.c - p2.b * y) / p2.a;
    prunik = {x, y};
    return VztahPrimek::Prunik;
}

VztahPrimek vztahPrimek(TBod z1, TBod do1, TBod z2, TBod do2, TBod& prunik, ProgramRules pravidla)
{
    TPresnyBod presny;
    const VztahPrimek vztah = vztahPrimekKoef(koefPrimky(z1, do1), koefPrimky(z2, do2), presny);
    switch (vztah) {
    case VztahPrimek::Rovnobezne:
        prunik = {-1, -1};
        break;
    case VztahPrimek::Totozne:
        prunik = {0, 0};
        break;
    case VztahPrimek::Prunik:
        prunik = {zaokrouhliDle(presny.X, pravidla), zaokrouhliDle(presny.Y, pravidla)};
        break;
    }
    return vztah;
}

bool prunikPrimek(TBod z1, TBod do1, TBod z2, TBod do2, TBod& prunik, ProgramRules pravidla)
{
    return vztahPrimek(z1, do1, z2, do2, prunik, pravidla) == VztahPrimek::Prunik;
}

bool prunikUsecekShodnePrimky(TBod z1, TBod do1, TBod z2, TBod do2)
{
    // On one line the segments overlap exactly when their ranges overlap on both axes.
    // Testing only the (min, min) and (max, max) corners would miss the overlap of two
    // segments on a falling line, whose end points are (min, max) and (max, min).
    return rozsahyPrekryvaji(z1.X, do1.X, z2.X, do2.X) && rozsahyPrekryvaji(z1.Y, do1.Y, z2.Y, do2.Y);
}

bool prunikUsecek(TBod z1, TBod do1, TBod z2, TBod do2, ProgramRules pravidla)
{
    // A met point lies in both coordinate boxes, and segments on one line meet only
    // when the boxes overlap: disjoint boxes settle most pairs without a division.
    if (!rozsahyPrekryvaji(z1.X, do1.X, z2.X, do2.X) || !rozsahyPrekryvaji(z1.Y, do1.Y, z2.Y, do2.Y))
        return false;
    TBod p;
    switch (vztahPrimek(z1, do1, z2, do2, p, pravidla)) {
    case VztahPrimek::Prunik:
        return vRozsahu(p.X, z1.X, do1.X) && vRozsahu(p.X, z2.X, do2.X) && vRozsahu(p.Y, z1.Y, do1.Y)
               && vRozsahu(p.Y, z2.Y, do2.Y);
    case VztahPrimek::Rovnobezne:
        return false;
    case VztahPrimek::Totozne:
        return prunikUsecekShodnePrimky(z1, do1, z2, do2);
    }
    return false;
}

} // namespace fravo
