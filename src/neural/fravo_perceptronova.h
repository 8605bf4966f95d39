// A tool: a named single-output perceptron that decides for one pixel whether its
// neighbourhood looks like the user's true examples or the false ones. It collects
// its training patterns, trains once on them and from then on is applied to pictures.
// A tool travels as one line of text (toStr / strToNastroj): in tool files, schema
// files and procedure files, and to recognise a tool that is loaded already.
//
// Tools are owned by the main window's SeznamNastroju (tool_list.h); operation records
// and schemas only point at them.
#pragma once

#include "core/lists.h"
#include "core/types.h"
#include "neural/input_kind.h"
#include "neural/perceptron.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>

namespace fravo {

class Interaction;

class TFravoPerceptronova : public TPerceptronova {
public:
    // A new untrained tool with apocetVstupu inputs, the hidden layers and one output.
    // An odd apocetVzoru is moved one step away from zero (9 → 10, −3 → −4); a ":" in
    // aNazev becomes a space. Reseeds the thread's generator like every new network;
    // throws ChybaVelikosti for impossible sizes (see TPerceptronova).
    TFravoPerceptronova(int32_t apocetVstupu, const TSeznamInt& apoctyNeuronuSkrytychVrstev, double alambda,
                        double aeta, int32_t apocetVzoru, int32_t aPocetIteraciUceni,
                        TTypVstupuPerceptronNeural atypVstupu, const QString& aNazev,
                        std::optional<uint32_t> semeno = std::nullopt);

    const QString& Nazev() const { return Nazev_; }
    TTypVstupuPerceptronNeural TypVstupu() const { return TypVstupu_; }
    bool sitJeNaucena() const { return sitJeNaucena_; }
    int32_t pocetVzoru() const { return pocetVzoru_; }
    int32_t pocetIteraciUceni() const { return pocetIteraciUceni_; }
    int32_t countTruePattern() const { return countTruePattern_; }
    int32_t countFalsePattern() const { return countFalsePattern_; }

    // --- training patterns: at most pocetVzoru, half of them true, half false
    // Adds a copy of vstupy as a true (vystup) or false pattern taken at bod. False,
    // changing nothing, when all patterns are in, the vector does not fit the network,
    // or that half is full. nacteno receives the count afterwards, zKolikaCelkem
    // pocetVzoru.
    bool AddPattern(std::span<const double> vstupy, bool vystup, TBod bod, int32_t& nacteno,
                    int32_t& zKolikaCelkem);
    // Drops the last pattern; false when there is none.
    bool DeleteLastPattern(int32_t& nacteno, int32_t& zKolikaCelkem);
    void poctyVzoru(int32_t& aktual, int32_t& celkem) const;
    // The pixel of pattern index, clamped into the patterns collected; nothing when
    // there is no pattern.
    std::optional<TBod> zdrojovyBod(int32_t index) const;
    bool vzoryPredany() const { return int32_t(zdrojoveBody_.size()) == pocetVzoru_; }
    // The patterns collected: input rows, truth per pattern, and pixels.
    void returnActualPatterns(TMaticeDouble& amaticeVstupu, TSeznamBool& aVystupy,
                              TSeznamBodu& aZdrojoveBody) const;
    // Trains on the patterns collected (pocetIteraciUceni steps, see train), then
    // discards them; the tool counts as trained whatever train answered.
    void TrenujZeVzoru(Interaction& ui);

    // --- text form: fields each ended by ":": "n" + name, "p", input kind, λ, η, the
    // number of layers, their sizes, then per neuron layer by layer its bias followed by
    // its incoming weights (an input neuron writes just its bias 0).
    QString toStr() const;
    // A new trained tool (no patterns to collect) from a text form; nullptr for
    // anything that is not a well-formed tool text. Never throws.
    static std::unique_ptr<TFravoPerceptronova> strToNastroj(const QString& txt);

private:
    int32_t pocetVzoru_ = 0;
    int32_t pocetIteraciUceni_ = 0;
    int32_t countTruePattern_ = 0;
    int32_t countFalsePattern_ = 0;
    TMaticeDouble maticeVstupu_;
    TMaticeDouble maticeSpravnychVystupu_;
    TSeznamBodu zdrojoveBody_;
    bool sitJeNaucena_ = false;
    QString Nazev_;
    TTypVstupuPerceptronNeural TypVstupu_ = TVPNLightIntensity;
};

} // namespace fravo
