// A test individual whose fitness is read from a table or computed by a function, and
// which counts its evaluations, plus small helpers to write chromosomes as "1010".
#pragma once

#include "core/lists.h"
#include "genetic/ga_handle.h"
#include "genetic/ga_individual_base.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fravo::testy {

inline TSeznamBool geny(std::string_view text)
{
    TSeznamBool g;
    for (const char c : text)
        g.push_back(c == '1');
    return g;
}

inline std::string text(const TSeznamBool& g)
{
    std::string s;
    for (const bool b : g)
        s += b ? '1' : '0';
    return s;
}

struct Hodnoceni {
    std::function<double(const TSeznamBool&)> fitness;
    int vypocty = 0; // evaluations so far, over all individuals sharing this
};

class TestovaciJedinec final : public TGAJedinecBase {
public:
    explicit TestovaciJedinec(std::shared_ptr<Hodnoceni> h) : h_(std::move(h)) {}

protected:
    void setFitnessValue() override
    {
        ++h_->vypocty;
        fitnessValue = h_->fitness(chromozom);
    }

private:
    std::shared_ptr<Hodnoceni> h_;
};

// The fitness is the chromosome read as a binary number, plus 1 (so "000" is 1 and
// "101" is 6): every chromosome has its own fitness.
inline double binarni(const TSeznamBool& g)
{
    double v = 0;
    for (const bool b : g)
        v = 2 * v + (b ? 1 : 0);
    return v + 1;
}

inline std::shared_ptr<Hodnoceni> hodnoceni(std::function<double(const TSeznamBool&)> f = binarni)
{
    return std::make_shared<Hodnoceni>(Hodnoceni{std::move(f), 0});
}

inline TPopulace<TestovaciJedinec> populace(std::initializer_list<std::string_view> chromozomy,
                                              const std::shared_ptr<Hodnoceni>& h)
{
    TPopulace<TestovaciJedinec> p;
    for (const std::string_view c : chromozomy) {
        p.push_back(std::make_unique<TestovaciJedinec>(h));
        p.back()->initialize(geny(c));
    }
    return p;
}

} // namespace fravo::testy
