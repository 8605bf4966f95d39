#include "genetic/ga_duplicates.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace fravo {
namespace {

struct HashObsahu {
    size_t operator()(const TSeznamBool* c) const { return std::hash<TSeznamBool>{}(*c); }
};
struct StejnyObsah {
    bool operator()(const TSeznamBool* a, const TSeznamBool* b) const { return *a == *b; }
};

} // namespace

void kontrolaDuplicityPotomku(std::vector<TSeznamBool>& potomci,
                              const std::vector<const TSeznamBool*>& chromozomyPopulace)
{
    // Hash sets replace the pairwise comparisons; the walk and therefore the surviving
    // children and their order stay exactly those of comparing child by child.
    const std::unordered_set<const TSeznamBool*, HashObsahu, StejnyObsah> populace(
        chromozomyPopulace.begin(), chromozomyPopulace.end());

    // How often each chromosome occurs among the children from position i on.
    std::unordered_map<TSeznamBool, int> odPozice;
    for (const TSeznamBool& p : potomci)
        ++odPozice[p];

    size_t i = 0;
    while (i < potomci.size()) {
        auto pocet = odPozice.find(potomci[i]);
        const bool duplicita = pocet->second > 1 || populace.contains(&potomci[i]);
        --pocet->second;
        if (duplicita) {
            if (i + 1 < potomci.size())
                potomci[i] = std::move(potomci.back());
            potomci.pop_back();
        } else {
            ++i;
        }
    }
}

} // namespace fravo
