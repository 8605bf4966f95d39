/*
 * Table test of prepocitej, which turns the range fields, given as text, into the first and last
 * frame, the step and the frame count. The fifth flag picks whether the step or the count is
 * given, and the sixth picks whether the range is anchored at the start or the end. For example,
 * 1–100 with step 10 gives 1–91 anchored at the start and 10–100 anchored at the end.
 */
#include "sequence/video_range.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(VideoRange, PrepocitejTable)
{
    struct Pripad {
        VstupRozsahu vstup;
        int poc, konc, diference, pocet;
    };
    // The junk row is cleaned to 10, 50 and step 7, which gives 10, 17, …, 45: six frames.
    const Pripad pripady[] = {
        {{"1", "100", "10", "", true, true}, 1, 91, 10, 10},
        {{"1", "100", "", "5", false, true}, 1, 97, 24, 5},
        {{"1", "100", "10", "", true, false}, 10, 100, 10, 10},
        {{"1", "100", "", "5", false, false}, 4, 100, 24, 5},
        {{"1", "100", "0", "", true, true}, 1, 1, 0, 1},   // step 0: one frame
        {{"30", "100", "", "1", false, true}, 30, 30, 0, 1}, // count 1: one frame
        {{"1x0", " 50", "a7", "", true, true}, 10, 45, 7, 6}, // typed junk is cleaned
    };
    for (const Pripad& p : pripady) {
        const VysledekRozsahu r = prepocitej(p.vstup);
        EXPECT_EQ(r.pocFrame, p.poc) << p.vstup.od.toStdString() << " " << p.vstup.do_.toStdString();
        EXPECT_EQ(r.koncFrame, p.konc);
        EXPECT_EQ(r.diference, p.diference);
        EXPECT_EQ(r.pocet, p.pocet);
    }
}

} // namespace
} // namespace fravo
