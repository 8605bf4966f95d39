/*
 * Checks that getCelyNazev joins the absolute family index and the name with a dash, leaving out
 * the dash for an empty name, and that colons in a name become spaces both at construction and on
 * renaming.
 */
#include "regions/family.h"

#include <gtest/gtest.h>

#include <limits>

namespace fravo {
namespace {

TEST(Rodina, CelyNazevShowsTheAbsoluteIndexAndTheName)
{
    struct Case { int32_t index; const char* nazev; const char* ocekavano; };
    // The int32 minimum has an absolute value of 2147483648, which int32 cannot hold, yet it still
    // prints correctly.
    for (const Case c : {Case{7, "Bublina", "7-Bublina"}, {0, "", "0"}, {-4, "x", "4-x"}, {12, "", "12"},
                         {std::numeric_limits<int32_t>::min(), "m", "2147483648-m"}}) {
        const TRodina r(QString::fromUtf8(c.nazev), c.index, false);
        EXPECT_EQ(r.getCelyNazev(), QString::fromUtf8(c.ocekavano)) << c.index;
    }
}

TEST(Rodina, ColonsNeverReachTheName)
{
    TRodina r(QStringLiteral("a:b:"), -1, false);
    EXPECT_EQ(r.GetNazev(), QStringLiteral("a b "));
    r.prejmenuj(QStringLiteral(":Pole"));
    EXPECT_EQ(r.GetNazev(), QStringLiteral(" Pole"));
    EXPECT_EQ(r.GetObtainedIndex(), -1);
    EXPECT_FALSE(r.celySnimek());
    // The third constructor argument alone sets celySnimek.
    EXPECT_TRUE(TRodina(QString(), 0, true).celySnimek());
}

} // namespace
} // namespace fravo
