/*
 * Checks kontrolaDuplicityPotomku, which trims a list of child chromosomes in place, against one
 * another and against a population passed as pointers. Each case lists the children, the
 * population and the children expected to remain, in order.
 */
#include "genetic/ga_duplicates.h"

#include "ga_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fravo {
namespace {

using testy::geny;
using testy::text;

TEST(GaDuplicates, DuplicatesAreOverwrittenByTheLastChild)
{
    struct Case {
        const char* popis;
        std::vector<std::string> potomci, populace, ocekavano;
    };
    const Case cases[] = {
        {"no duplicates", {"00", "01"}, {"11"}, {"00", "01"}},
        {"a later copy removes the earlier one", {"00", "01", "00"}, {}, {"00", "01"}},
        {"three copies leave one", {"00", "00", "00"}, {}, {"00"}},
        {"equal to the population", {"00", "01", "10"}, {"01"}, {"00", "10"}},
        {"every child known", {"00", "01"}, {"01", "00", "11"}, {}},
        // Child 1 is replaced by the last child (its own copy), which then survives.
        {"order after moves", {"00", "01", "10", "01"}, {}, {"00", "01", "10"}},
        {"moved child checked again", {"11", "00", "10", "00"}, {"10"}, {"11", "00"}},
        {"no children", {}, {"00"}, {}},
    };
    // In "moved child checked again", child 2 equals the population's "10" and takes the last
    // child "00". That child is then checked in its place and, being equal to child 1, goes too,
    // leaving "11", "00".
    for (const Case& c : cases) {
        std::vector<TSeznamBool> potomci;
        for (const std::string& p : c.potomci)
            potomci.push_back(geny(p));
        std::vector<TSeznamBool> populace;
        for (const std::string& p : c.populace)
            populace.push_back(geny(p));
        // The pointers are taken only once populace is complete, since growing that vector
        // afterwards would move its elements and leave them dangling.
        std::vector<const TSeznamBool*> ukazatele;
        for (const TSeznamBool& p : populace)
            ukazatele.push_back(&p);

        kontrolaDuplicityPotomku(potomci, ukazatele);
        std::vector<std::string> vysledek;
        for (const TSeznamBool& p : potomci)
            vysledek.push_back(text(p));
        EXPECT_EQ(vysledek, c.ocekavano) << c.popis;
    }
}

} // namespace
} // namespace fravo
