// A small fully connected feed-forward network with logistic activation, trained by
// online back-propagation on randomly drawn rows.
//
// The network is stored flat, so that a tool can be evaluated once per pixel without
// chasing pointers: per layer k ≥ 1 a bias vector and a weight matrix kept input-major
// (the weights leaving one neuron of layer k − 1 lie side by side). Every neuron's sum
// is still formed in the textbook order — bias first, then the incoming edges in the
// order of the previous layer's neurons — so the doubles are the same as a neuron-by-
// neuron evaluation gives.
//
// A network belongs to one thread at a time while it trains; a trained network may be
// evaluated from several threads at once through vyhodnot(…, Pamet&), each thread with
// its own Pamet.
#pragma once

#include "core/lists.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fravo {

class Interaction;

// The logistic function 1 / (exp(−λ·x) + 1).
double aktivacniFunkce(double lambda, double x);

// A weight drawn uniformly from [−1, 1) with the calling thread's generator.
double nahodnaVaha();

// Upper bound on the weights (biases included) of one network; larger ones would only
// exhaust memory, and nobody evaluates them per pixel.
inline constexpr int64_t GmaxVahSite = int64_t(1) << 24;

class TPerceptronova {
public:
    // λ and η, shared by all neurons of one network.
    struct TGlobalData {
        double gLambda = 1;
        double gEta = 1;
    };

    // Caller-owned scratch for evaluating a network: sized by pripravPamet, then
    // reused for every evaluation without allocating.
    struct Pamet {
        std::vector<double> hodnoty; // every neuron's output, layer after layer
    };

    // Reseeds the calling thread's generator (from the clock, or from semeno for
    // repeatable runs), then builds apocetVstupu inputs, one hidden layer per entry of
    // apoctyNeuronuSkrytychVrstev, and apocetVystupu outputs. Weights are drawn per
    // neuron in layer order: for each incoming edge its weight and then a bias, so the
    // neuron keeps the last bias drawn. Throws ChybaVelikosti when a layer has fewer
    // than one neuron or the network would have more than GmaxVahSite weights.
    TPerceptronova(int32_t apocetVstupu, int32_t apocetVystupu, const TSeznamInt& apoctyNeuronuSkrytychVrstev,
                   double alambda, double aeta, std::optional<uint32_t> semeno = std::nullopt);
    virtual ~TPerceptronova() = default;
    TPerceptronova(const TPerceptronova&) = default;
    TPerceptronova& operator=(const TPerceptronova&) = default;

    const TGlobalData& globalData() const { return gGlobalData_; }
    int32_t getPocetVstupu() const { return vrstvy_.front(); }
    int32_t getPocetVystupu() const { return vrstvy_.back(); }
    // Layers including the input and the output layer.
    int32_t pocetVrstev() const { return int32_t(vrstvy_.size()); }
    int32_t velikostVrstvy(int32_t k) const { return vrstvy_[size_t(k)]; }

    // --- weights, k ≥ 1 the layer of the receiving neuron j, i the sending neuron of
    // layer k − 1. Input neurons have no weights (their bias is 0 by definition).
    double vaha0(int32_t k, int32_t j) const { return vahy_[size_t(biasOd_[size_t(k)] + j)]; }
    void nastavVahu0(int32_t k, int32_t j, double v) { vahy_[size_t(biasOd_[size_t(k)] + j)] = v; }
    double vaha(int32_t k, int32_t j, int32_t i) const { return vahy_[indexVahy(k, j, i)]; }
    void nastavVahu(int32_t k, int32_t j, int32_t i, double v) { vahy_[indexVahy(k, j, i)] = v; }

    // --- the values the neurons kept from the last evaluation or training step
    double hodnota(int32_t k, int32_t j) const { return hodnoty_[size_t(neuronOd_[size_t(k)] + j)]; }
    double e(int32_t k, int32_t j) const { return e_[size_t(neuronOd_[size_t(k)] + j)]; }
    double d(int32_t k, int32_t j) const { return d_[size_t(neuronOd_[size_t(k)] + j)]; }

    // Evaluates the network and returns the output layer's values in neuron order. A
    // vector of the wrong length is reported to ui ("Počet vstupů nekoresponduje s
    // počtem vstupních neuronů.") and changes nothing, vysledky included.
    void vyhodnotAVrat(Interaction& ui, std::span<const double> aVstupy, TSeznamDouble& aVysledky);

    // Trains on pocetIteraci rows drawn at random (with replacement) from the matrices,
    // one back-propagation step each, in a progress window ("Proces učení sítě") that
    // the user may close to stop early. False, with a message to ui, when the matrices
    // do not fit the network or each other (no rows counts as a misfit); true once the
    // checks passed, also after a cancel.
    bool train(Interaction& ui, const TMaticeDouble& aMaticeVstupu, const TMaticeDouble& aMaticeSpravnychVystupu,
               int32_t pocetIteraci);

    // One back-propagation step; false with a message to ui when a length does not fit.
    bool naucVzor(Interaction& ui, std::span<const double> aVstupy, std::span<const double> aSpravneVystupy);

    // --- evaluation for hot loops: no message, no allocation, the network untouched.
    // Sizes pamet for this network (allocates only when it is too small).
    void pripravPamet(Pamet& pamet) const;
    // aVstupy.size() must equal getPocetVstupu() and pamet must be prepared; returns
    // the output layer's values, a view into pamet valid until its next use.
    std::span<const double> vyhodnot(std::span<const double> aVstupy, Pamet& pamet) const;
    // The first output, for single-output networks (tools).
    double vyhodnot1(std::span<const double> aVstupy, Pamet& pamet) const { return vyhodnot(aVstupy, pamet)[0]; }

    // Edges between neurons (biases not counted): the work of one evaluation.
    int64_t pocetHran() const;

private:
    size_t indexVahy(int32_t k, int32_t j, int32_t i) const
    {
        return size_t(vahyOd_[size_t(k)] + int64_t(i) * vrstvy_[size_t(k)] + j);
    }
    // Forward pass into hodnoty, which holds every neuron's value; aVstupy fits.
    void dopredu(std::span<const double> aVstupy, double* hodnoty) const;
    // Forward pass into the network's own values; false with a message on a misfit.
    bool vyhodnotSit(Interaction& ui, std::span<const double> aVstupy);
    void krokUceni(std::span<const double> aVstupy, std::span<const double> aSpravneVystupy);

    TGlobalData gGlobalData_;
    std::vector<int32_t> vrstvy_;  // layer sizes, input layer first
    std::vector<int64_t> neuronOd_; // first neuron of each layer in hodnoty_, e_, d_
    std::vector<int64_t> biasOd_;   // layer k's biases in vahy_ (unused for k = 0)
    std::vector<int64_t> vahyOd_;   // layer k's weight matrix in vahy_ (unused for k = 0)
    std::vector<double> vahy_;
    std::vector<double> hodnoty_;
    std::vector<double> e_;
    std::vector<double> d_;
};

} // namespace fravo
