#include "genetic/ga_crossover.h"

#include "core/random.h"
#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fravo {
namespace {

using testy::geny;
using testy::text;

TEST(GaCrossover, AveragingKeepsOnlyGenesBothParentsHave)
{
    EXPECT_EQ(text(krizeniPrumerove(geny("1100"), geny("1010"))), "1000");
    EXPECT_EQ(text(krizeniPrumerove(geny(""), geny(""))), "");
}

TEST(GaCrossover, UniformTakesEveryGeneFromOneOfTheParents)
{
    zasejNahodu(10);
    std::set<std::string> videne;
    for (int i = 0; i < 500; ++i) {
        const std::string d = text(krizeniDiskretni(geny("1100"), geny("1010")));
        ASSERT_EQ(d[0], '1'); // both parents agree
        ASSERT_EQ(d[3], '0');
        videne.insert(d);
    }
    EXPECT_EQ(videne, (std::set<std::string>{"1000", "1010", "1100", "1110"}));
}

TEST(GaCrossover, OnePointCutLeavesAtLeastTheFirstGeneToTheFirstParentAndTheLastToTheSecond)
{
    zasejNahodu(11);
    std::set<std::string> videne;
    for (int i = 0; i < 500; ++i)
        videne.insert(text(krizeniBodove(geny("1111"), geny("0000"))));
    EXPECT_EQ(videne, (std::set<std::string>{"1000", "1100", "1110"}));

    // One gene: the cut is Random(0) = 0, so the child copies the first parent.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(text(krizeniBodove(geny("1"), geny("0"))), "1");
        EXPECT_EQ(text(krizeniBodove(geny("0"), geny("1"))), "0");
    }
    EXPECT_EQ(text(krizeniBodove(geny(""), geny(""))), "");
}

TEST(GaCrossover, DiagonalWithOneParentCopiesIt)
{
    zasejNahodu(12);
    const TSeznamBool rodic = geny("1011001");
    const std::vector<TSeznamBool> deti = krizeniDiagonalni({&rodic});
    ASSERT_EQ(deti.size(), 1u);
    EXPECT_EQ(deti[0], rodic);
}

TEST(GaCrossover, DiagonalChildrenWalkRoundTheParentsAtTheSameCuts)
{
    zasejNahodu(13);
    // Only parent 0 has ones. Child r copies parent (r + s) mod 3 where s is the number
    // of cuts passed, so child 0 has the ones of the first section, child 2 of the
    // second and child 1 of the third: together they cover each gene exactly once, in
    // three consecutive blocks.
    const TSeznamBool jednicky = geny("111111111111");
    const TSeznamBool nuly = geny("000000000000");
    for (int pokus = 0; pokus < 200; ++pokus) {
        const std::vector<TSeznamBool> deti = krizeniDiagonalni({&jednicky, &nuly, &nuly});
        ASSERT_EQ(deti.size(), 3u);
        const std::string a = text(deti[0]), b = text(deti[2]), c = text(deti[1]);
        const size_t konecA = a.find('0') == std::string::npos ? 12 : a.find('0');
        ASSERT_EQ(a, std::string(konecA, '1') + std::string(12 - konecA, '0'));
        size_t konecB = konecA;
        while (konecB < 12 && b[konecB] == '1')
            ++konecB;
        ASSERT_EQ(b, std::string(konecA, '0') + std::string(konecB - konecA, '1') + std::string(12 - konecB, '0'));
        ASSERT_EQ(c, std::string(konecB, '0') + std::string(12 - konecB, '1'));
        // The last gene always lies beyond both cuts (they are below len − 1).
        ASSERT_EQ(c.back(), '1');
    }
}

} // namespace
} // namespace fravo
