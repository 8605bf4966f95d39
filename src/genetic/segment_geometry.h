// Lines and segments between integer points, as the outline search uses them: where
// two lines meet (rounded to a pixel), whether two segments meet, and the small
// helpers around them. Pure functions, safe on any thread.
#pragma once

#include "core/types.h"
#include "genetic/program_rules.h"

#include <cstdint>

namespace fravo {

// The line a·x + b·y + c = 0 through p1 and p2: a = Y2 − Y1, b = X1 − X2,
// c = −a·X1 − b·Y1. Two equal points give a = b = c = 0.
TPrimka koefPrimky(TBod p1, TBod p2);

// Whether the point satisfies the line's equation exactly.
bool jeBodPrimky(TBod bod, const TPrimka& primka);

// (konc.X − poc.X)² + (konc.Y − poc.Y)², in 64 bits so that no coordinates overflow it.
int64_t mocninaVzdalenosti(TBod poc, TBod konc);

// How the lines through z1–do1 and z2–do2 relate.
enum class VztahPrimek {
    Prunik,     // one intersection point
    Rovnobezne, // parallel and distinct
    Totozne,    // one line (so also whenever a segment is a single point)
};

// The relation of the lines p1 and p2 given by their coefficients and, for Prunik,
// their exact intersection in prunik (not rounded; it may lie far outside any picture
// when the lines are nearly parallel).
VztahPrimek vztahPrimekKoef(const TPrimka& p1, const TPrimka& p2, TPresnyBod& prunik);

// The relation of the two lines and, for Prunik, their intersection rounded to a pixel
// (Fravo rounds halves up, Tornelo to even). Two horizontal lines always count as one
// line here; the overlap test that follows such a verdict tells them apart.
VztahPrimek vztahPrimek(TBod z1, TBod do1, TBod z2, TBod do2, TBod& prunik, ProgramRules pravidla);

// True with the intersection in prunik when the lines meet in one point; otherwise
// false with prunik (−1, −1) for parallel lines and (0, 0) for one line.
bool prunikPrimek(TBod z1, TBod do1, TBod z2, TBod do2, TBod& prunik, ProgramRules pravidla = ProgramRules::Fravo);

// For two segments known to lie on one line: whether they overlap, i.e. whether their
// coordinate ranges (bounds included) overlap in both x and y.
bool prunikUsecekShodnePrimky(TBod z1, TBod do1, TBod z2, TBod do2);

// Whether the segments z1–do1 and z2–do2 meet: the rounded intersection of their lines
// lies within both segments' coordinate ranges (bounds included), or they lie on one
// line and overlap.
bool prunikUsecek(TBod z1, TBod do1, TBod z2, TBod do2, ProgramRules pravidla = ProgramRules::Fravo);

} // namespace fravo
