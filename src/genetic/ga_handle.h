// The genetic algorithm: a population of individuals evolved by selection, crossover,
// mutation, duplicate removal and replacement until a termination rule holds. It
// maximises fitness.
//
// The handle owns its individuals for its whole life. They are created by the caller,
// given their first chromosome through initialize(), handed over at construction and
// reused for the whole run: a child enters the population by re-initialising an
// existing individual, so every chromosome's fitness is computed exactly once, when an
// individual receives it, and then read from the individual.
//
// One handle serves one run on one thread; random numbers come from that thread's
// generator, so handles on different threads never disturb each other.
#pragma once

#include "core/errors.h"
#include "core/random.h"
#include "genetic/ga_crossover.h"
#include "genetic/ga_duplicates.h"
#include "genetic/ga_enums.h"
#include "genetic/ga_individual_base.h"
#include "genetic/ga_mutation.h"
#include "genetic/ga_selection.h"
#include "genetic/ga_settings.h"
#include "genetic/program_rules.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace fravo {

template <class T>
using TPopulace = std::vector<std::unique_ptr<T>>;

template <class T>
class TGAHandle {
    static_assert(std::is_base_of_v<TGAJedinecBase, T>, "individuals derive from TGAJedinecBase");

public:
    // A run stops after this many generations whatever its rule says: tuMaxFitness has
    // no bound of its own and the best-tracking of Fravo can keep finding
    // "improvements" forever. Far above anything the program asks for.
    static constexpr int32_t vychoziStropGeneraci = 1000000;

    // Takes over aPopulace: at least one individual, each initialised, all chromosomes
    // of one length. Corrects the settings it cannot honour (see the accessors below).
    // Throws Chyba for an empty population or a rule ordinal outside its enumeration
    // (a damaged procedure file).
    TGAHandle(TPopulace<T> aPopulace, int32_t apocDetiVGeneraci, TTypVyberuRodicu aTypVyberuRodicu,
              TTypKrizeni aTypKrizeni, const TTypMutace& aTypMutace, TTypZmenyPopulace aTypZmenyPopulace,
              TTypUkonceni aTypUkonceni, int32_t aMaxGenerace, double aMaxFitness,
              ProgramRules pravidla = ProgramRules::Fravo);

    TGAHandle(const TGAHandle&) = delete;
    TGAHandle& operator=(const TGAHandle&) = delete;

    // Runs generations until the termination rule (or the generation cap) holds.
    // Afterwards nejlepsiJedinec() is the result and pocGeneraci() the generation in
    // which the run stopped.
    void runGA();

    const T* nejlepsiJedinec() const { return nejlepsiJedinec_; }
    const T* nejhorsiJedinec() const { return nejhorsiJedinec_; }
    int32_t pocGeneraci() const { return pocGeneraci_; }
    int32_t posledniZmenaNejlepsiho() const { return posledniZmenaNejlepsiho_; }
    // The best fitness ever seen (Tornelo rules only; −2147483647 before the first look).
    double nejlepsiFitness() const { return nejlepsiFitness_; }
    // In its current order, which selection and replacement change as they go.
    const TPopulace<T>& populace() const { return populace_; }

    // The settings as corrected at construction.
    int32_t pocDetiVGeneraci() const { return pocDetiVGeneraci_; }
    const TTypMutace& TypMutace() const { return TypMutace_; }
    TTypZmenyPopulace TypZmenyPopulace() const { return TypZmenyPopulace_; }

    void nastavStropGeneraci(int32_t maxGeneraci) { stropGeneraci_ = maxGeneraci; }
    // True when the last runGA ended at the generation cap rather than by its rule.
    bool zastavenoStropem() const { return zastavenoStropem_; }

    // The steps of one generation, in the order runGA calls them. Public so that a
    // generation can be driven and inspected step by step.
    void vyberNejJedincu();
    bool ukoncit() const;
    // Chooses k parents one after another, each among the individuals not chosen yet,
    // and swaps them to positions 0..k − 1 in the order chosen.
    void vyberRodiceKeKrizeni(int32_t pocRodicuProKrizeni);
    // Diagonal crossover replaces the children by pocDetiVGeneraci() new ones bred from
    // positions 0..pocDetiVGeneraci() − 1; the others append one child of positions 0, 1.
    void provedKrizeni();
    void provedMutaci();
    void kontrolaDuplicityPotomku();
    void vymenaGenerace();

    const std::vector<TSeznamBool>& potomci() const { return potomci_; }
    void nastavPotomky(std::vector<TSeznamBool> aPotomci) { potomci_ = std::move(aPotomci); }
    void nastavPocGeneraci(int32_t aPocGeneraci) { pocGeneraci_ = aPocGeneraci; }

private:
    int32_t velikost() const { return int32_t(populace_.size()); }
    static double fitness(const T* j) { return j->getFitnessValue(); }
    void zaznamenejRekord(const T* j);

    TPopulace<T> populace_;
    int32_t pocDetiVGeneraci_ = 1;
    int32_t maxGenerace_ = 0;
    double maxFitness_ = 0;
    TTypVyberuRodicu TypVyberuRodicu_ = tvTurnajovy;
    TTypKrizeni TypKrizeni_ = tkDiskretni;
    TTypMutace TypMutace_;
    TTypZmenyPopulace TypZmenyPopulace_ = tzNejhorsi;
    TTypUkonceni TypUkonceni_ = tuMaxGenerace;
    ProgramRules pravidla_ = ProgramRules::Fravo;
    std::vector<TSeznamBool> potomci_;
    int32_t posledniZmenaNejlepsiho_ = 0;
    double nejlepsiFitness_ = -2147483647.0;
    T* nejlepsiJedinec_ = nullptr;
    T* nejhorsiJedinec_ = nullptr;
    int32_t pocGeneraci_ = 0;
    int32_t stropGeneraci_ = vychoziStropGeneraci;
    bool zastavenoStropem_ = false;
};

template <class T>
TGAHandle<T>::TGAHandle(TPopulace<T> aPopulace, int32_t apocDetiVGeneraci, TTypVyberuRodicu aTypVyberuRodicu,
                        TTypKrizeni aTypKrizeni, const TTypMutace& aTypMutace,
                        TTypZmenyPopulace aTypZmenyPopulace, TTypUkonceni aTypUkonceni, int32_t aMaxGenerace,
                        double aMaxFitness, ProgramRules pravidla)
    : populace_(std::move(aPopulace))
    , maxGenerace_(aMaxGenerace)
    , maxFitness_(aMaxFitness)
    , TypVyberuRodicu_(aTypVyberuRodicu)
    , TypKrizeni_(aTypKrizeni)
    , TypUkonceni_(aTypUkonceni)
    , pravidla_(pravidla)
{
    if (populace_.empty())
        throw Chyba(QStringLiteral("Genetický algoritmus: prázdná populace"));
    if (aTypVyberuRodicu > tvUsporadany)
        throw Chyba(QStringLiteral("Genetický algoritmus: neznámý typ výběru rodičů %1").arg(int(aTypVyberuRodicu)));
    if (aTypKrizeni > tkPrumerove)
        throw Chyba(QStringLiteral("Genetický algoritmus: neznámý typ křížení %1").arg(int(aTypKrizeni)));
    if (aTypZmenyPopulace > tzPodprumNahoda)
        throw Chyba(QStringLiteral("Genetický algoritmus: neznámý typ změny populace %1").arg(int(aTypZmenyPopulace)));
    if (aTypUkonceni > tuMaxBezeZmeny)
        throw Chyba(QStringLiteral("Genetický algoritmus: neznámý typ ukončení %1").arg(int(aTypUkonceni)));
    for ([[maybe_unused]] const auto& j : populace_) {
        assert(j != nullptr);
        assert(j->getChromozom().size() == populace_[0]->getChromozom().size());
    }

    pocDetiVGeneraci_ = opravenyPocetDeti(apocDetiVGeneraci, velikost());
    TypMutace_ = platnaTabulkaMutaci(aTypMutace, populace_[0]->getChromozom().size());
    TypZmenyPopulace_ = opravenaZmenaPopulace(aTypZmenyPopulace, pocDetiVGeneraci_, velikost(), aTypKrizeni);
    nejlepsiJedinec_ = populace_[0].get();
    nejhorsiJedinec_ = populace_[0].get();
}

template <class T>
void TGAHandle<T>::runGA()
{
    zastavenoStropem_ = false;
    pocGeneraci_ = 1;
    for (;;) {
        vyberNejJedincu();
        if (ukoncit())
            return;
        if (pocGeneraci_ >= stropGeneraci_) {
            zastavenoStropem_ = true;
            return;
        }
        potomci_.clear();
        if (TypKrizeni_ == tkDiagonalni) {
            vyberRodiceKeKrizeni(pocDetiVGeneraci_);
            provedKrizeni();
        } else {
            for (int32_t i = 0; i < pocDetiVGeneraci_; ++i) {
                vyberRodiceKeKrizeni(2);
                provedKrizeni();
            }
        }
        provedMutaci();
        kontrolaDuplicityPotomku();
        vymenaGenerace();
        ++pocGeneraci_;
    }
}

template <class T>
void TGAHandle<T>::zaznamenejRekord(const T* j)
{
    if (fitness(j) > nejlepsiFitness_) {
        nejlepsiFitness_ = fitness(j);
        posledniZmenaNejlepsiho_ = pocGeneraci_;
    }
}

template <class T>
void TGAHandle<T>::vyberNejJedincu()
{
    // Comparisons are strict throughout: a tie never replaces the current holder.
    if (pravidla_ == ProgramRules::Tornelo) {
        nejlepsiJedinec_ = populace_[0].get();
        zaznamenejRekord(nejlepsiJedinec_);
        nejhorsiJedinec_ = populace_[0].get();
        for (int32_t i = 1; i < velikost(); ++i) {
            T* j = populace_[size_t(i)].get();
            if (fitness(j) > fitness(nejlepsiJedinec_)) {
                nejlepsiJedinec_ = j;
                zaznamenejRekord(j);
            }
            if (fitness(j) < fitness(nejhorsiJedinec_))
                nejhorsiJedinec_ = j;
        }
        return;
    }
    // Fravo keeps both holders from the previous generation, even when replacement has
    // since given them other chromosomes, and does not look at position 0.
    for (int32_t i = 1; i < velikost(); ++i) {
        T* j = populace_[size_t(i)].get();
        if (fitness(j) > fitness(nejlepsiJedinec_)) {
            nejlepsiJedinec_ = j;
            posledniZmenaNejlepsiho_ = pocGeneraci_;
        }
        if (fitness(j) < fitness(nejhorsiJedinec_))
            nejhorsiJedinec_ = j;
    }
}

template <class T>
bool TGAHandle<T>::ukoncit() const
{
    switch (TypUkonceni_) {
    case tuMaxFitness:
        return fitness(nejlepsiJedinec_) > maxFitness_;
    case tuMaxGenerace:
        return pocGeneraci_ > maxGenerace_;
    case tuMaxBezeZmeny:
        return int64_t(pocGeneraci_) - posledniZmenaNejlepsiho_ > maxGenerace_;
    }
    return true;
}

template <class T>
void TGAHandle<T>::vyberRodiceKeKrizeni(int32_t pocRodicuProKrizeni)
{
    // With a population of one the second parent has no candidate left; the only
    // individual then stands for both parents (see provedKrizeni).
    std::vector<double> kandidati;
    for (int32_t i = 0; i < pocRodicuProKrizeni && i < velikost(); ++i) {
        kandidati.clear();
        for (int32_t j = i; j < velikost(); ++j)
            kandidati.push_back(fitness(populace_[size_t(j)].get()));
        const size_t vybrany = size_t(i) + vyberKandidata(TypVyberuRodicu_, kandidati);
        std::swap(populace_[size_t(i)], populace_[vybrany]);
    }
}

template <class T>
void TGAHandle<T>::provedKrizeni()
{
    if (TypKrizeni_ == tkDiagonalni) {
        std::vector<const TSeznamBool*> rodice;
        for (int32_t r = 0; r < pocDetiVGeneraci_; ++r)
            rodice.push_back(&populace_[size_t(r)]->getChromozom());
        potomci_ = krizeniDiagonalni(rodice);
        return;
    }
    const TSeznamBool& a = populace_[0]->getChromozom();
    const TSeznamBool& b = populace_[velikost() > 1 ? 1 : 0]->getChromozom();
    switch (TypKrizeni_) {
    case tkDiskretni:
        potomci_.push_back(krizeniDiskretni(a, b));
        break;
    case tkBodove:
        potomci_.push_back(krizeniBodove(a, b));
        break;
    case tkPrumerove:
        potomci_.push_back(krizeniPrumerove(a, b));
        break;
    case tkDiagonalni:
        break;
    }
}

template <class T>
void TGAHandle<T>::provedMutaci()
{
    for (TSeznamBool& potomek : potomci_)
        mutuj(potomek, TypMutace_);
}

template <class T>
void TGAHandle<T>::kontrolaDuplicityPotomku()
{
    std::vector<const TSeznamBool*> chromozomy;
    chromozomy.reserve(populace_.size());
    for (const auto& j : populace_)
        chromozomy.push_back(&j->getChromozom());
    fravo::kontrolaDuplicityPotomku(potomci_, chromozomy);
}

template <class T>
void TGAHandle<T>::vymenaGenerace()
{
    const int32_t n = int32_t(potomci_.size());
    const int32_t l = velikost();
    switch (TypZmenyPopulace_) {
    case tzGeneracniVymena:
        for (int32_t i = 0; i < n && i < l; ++i)
            populace_[size_t(i)]->initialize(potomci_[size_t(i)]);
        return;
    case tzGenZachNej: {
        int32_t dalsi = 0;
        for (int32_t i = 0; i < l && dalsi < n; ++i) {
            if (populace_[size_t(i)].get() == nejlepsiJedinec_)
                continue;
            populace_[size_t(i)]->initialize(potomci_[size_t(dalsi++)]);
        }
        return;
    }
    case tzNahoda:
        for (int32_t i = 0; i < n && i < l; ++i) {
            const int32_t v = i + nahodneCeleCislo(l - i);
            std::swap(populace_[size_t(v)], populace_[size_t(i)]);
            populace_[size_t(i)]->initialize(potomci_[size_t(i)]);
        }
        return;
    case tzNejhorsi:
        for (int32_t i = 0; i < n && i < l; ++i) {
            // One bubble pass brings the lowest fitness of positions i.. to position i
            // (of equal lowest values the one nearest the front); the order it leaves
            // behind is part of the run's state.
            for (int32_t j = l - 2; j >= i; --j)
                if (fitness(populace_[size_t(j)].get()) > fitness(populace_[size_t(j) + 1].get()))
                    std::swap(populace_[size_t(j)], populace_[size_t(j) + 1]);
            populace_[size_t(i)]->initialize(potomci_[size_t(i)]);
        }
        return;
    case tzPodprumNahoda: {
        double sumFitness = 0;
        for (const auto& j : populace_)
            sumFitness += fitness(j.get());
        const double prumer = sumFitness / l;
        std::vector<T*> rodice;
        for (const auto& j : populace_)
            if (fitness(j.get()) < prumer)
                rodice.push_back(j.get());
        const int32_t pocet = int32_t(rodice.size());
        for (int32_t i = 0; i < n && i < pocet; ++i) {
            const int32_t v = i + nahodneCeleCislo(pocet - i);
            rodice[size_t(v)]->initialize(potomci_[size_t(i)]);
            rodice[size_t(v)] = rodice[size_t(i)];
        }
        return;
    }
    }
}

} // namespace fravo
