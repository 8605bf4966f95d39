/*
 * A layered network of logistic neurons whose biases and weights share one flat array. For layer
 * k, biasOd_[k] points at its n biases and vahyOd_[k] at an m × n matrix whose entry i·n + j
 * weighs neuron i of the layer before into neuron j. neuronOd_[k] locates the layer in the
 * per-neuron arrays hodnoty_, e_ and d_. dopredu fills activations layer by layer, krokUceni runs
 * one backpropagation step on top of it, and train repeats that step on randomly drawn rows.
 */
#include "neural/perceptron.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/progress.h"
#include "core/random.h"

#include <cmath>

namespace fravo {
namespace {

// The progress window of a training run, closed however the run ends.
struct OknoUceni {
    std::unique_ptr<TFormMessageProgress> okno;
    ~OknoUceni() { TFormMessageProgress::ending(okno); }
};

// out[j] = b[j] + Σ_i W[i·n + j] · x[i], each sum formed in the order of i. Four
// neurons at a time keep independent sums in flight without changing any of them.
void sumyVrstvy(const double* x, int32_t m, const double* b, const double* W, int32_t n, double* out)
{
    int32_t j = 0;
    // n = 6 runs one block of four here and two neurons in the loop after.
    for (; j + 4 <= n; j += 4) {
        double s0 = b[j], s1 = b[j + 1], s2 = b[j + 2], s3 = b[j + 3];
        const double* w = W + j;
        for (int32_t i = 0; i < m; ++i, w += n) {
            const double xi = x[i];
            s0 += w[0] * xi;
            s1 += w[1] * xi;
            s2 += w[2] * xi;
            s3 += w[3] * xi;
        }
        out[j] = s0;
        out[j + 1] = s1;
        out[j + 2] = s2;
        out[j + 3] = s3;
    }
    for (; j < n; ++j) {
        double s = b[j];
        const double* w = W + j;
        for (int32_t i = 0; i < m; ++i, w += n)
            s += w[0] * x[i];
        out[j] = s;
    }
}

} // namespace

// Logistic curve with steepness λ: x = 0 gives 0.5, and large positive x nears 1.
double aktivacniFunkce(double lambda, double x) { return 1.0 / (std::exp(-lambda * x) + 1.0); }

// Maps the draw r to 2(r − 0.5), centring the weights on zero.
double nahodnaVaha() { return (nahodneRealneCislo() - 0.5) * 2.0; }

TPerceptronova::TPerceptronova(int32_t apocetVstupu, int32_t apocetVystupu,
                               const TSeznamInt& apoctyNeuronuSkrytychVrstev, double alambda, double aeta,
                               std::optional<uint32_t> semeno)
    : gGlobalData_{alambda, aeta}
{
    vrstvy_.reserve(apoctyNeuronuSkrytychVrstev.size() + 2);
    vrstvy_.push_back(apocetVstupu);
    vrstvy_.insert(vrstvy_.end(), apoctyNeuronuSkrytychVrstev.begin(), apoctyNeuronuSkrytychVrstev.end());
    vrstvy_.push_back(apocetVystupu);

    // Offsets first, with every size checked before anything large is allocated.
    const size_t L = vrstvy_.size();
    neuronOd_.assign(L + 1, 0);
    biasOd_.assign(L, 0);
    vahyOd_.assign(L, 0);
    int64_t vah = 0;
    // Sizes 9, 3, 1: layer 1 gets its biases at 0 and its matrix at 3, 30 values in all; layer 2
    // gets its biases at 30 and its matrix at 31, for a total of 34.
    for (size_t k = 0; k < L; ++k) {
        if (vrstvy_[k] < 1)
            throw ChybaVelikosti(
                QStringLiteral("Vrstva %1 sítě má %2 neuronů, potřebuje aspoň jeden.").arg(k).arg(vrstvy_[k]));
        neuronOd_[k + 1] = neuronOd_[k] + vrstvy_[k];
        if (k == 0)
            continue;
        biasOd_[k] = vah;
        vahyOd_[k] = vah + vrstvy_[k];
        vah += int64_t(vrstvy_[k]) * (int64_t(vrstvy_[k - 1]) + 1);
        // Checked per layer, so the total never grows more than one layer's product past the cap.
        if (vah > GmaxVahSite)
            throw ChybaVelikosti(QStringLiteral("Síť by měla víc než %1 vah.").arg(GmaxVahSite));
    }

    // Seeding happens only after all sizes have passed, so a rejected network leaves the generator
    // as it was; the same semeno reproduces the same draws.
    if (semeno)
        zasejNahodu(*semeno);
    else
        zasejNahoduZHodin();

    vahy_.assign(size_t(vah), 0.0);
    // The draw order (layer, then neuron, then edge) fixes which weights a given seed yields; only
    // the last bias draw per neuron stays.
    for (size_t k = 1; k < L; ++k) {
        const int32_t n = vrstvy_[k];
        const int32_t m = vrstvy_[k - 1];
        double* b = vahy_.data() + biasOd_[k];
        double* W = vahy_.data() + vahyOd_[k];
        for (int32_t j = 0; j < n; ++j)
            for (int32_t i = 0; i < m; ++i) {
                // Each new edge draws its weight and then a fresh bias for its neuron.
                W[int64_t(i) * n + j] = nahodnaVaha();
                b[j] = nahodnaVaha();
            }
    }

    const size_t neuronu = size_t(neuronOd_[L]);
    hodnoty_.assign(neuronu, 0.0);
    e_.assign(neuronu, 0.0);
    d_.assign(neuronu, 0.0);
    // The end sentinel is dropped, so neuronOd_.back() is the output layer's first neuron.
    neuronOd_.pop_back();
}

int64_t TPerceptronova::pocetHran() const
{
    int64_t hran = 0;
    // Edges only, no biases: 9, 3, 1 gives 27 + 3 = 30.
    for (size_t k = 1; k < vrstvy_.size(); ++k)
        hran += int64_t(vrstvy_[k]) * vrstvy_[k - 1];
    return hran;
}

void TPerceptronova::pripravPamet(Pamet& pamet) const
{
    // Only ever grows, so one Pamet can serve several networks at the size of the largest.
    if (pamet.hodnoty.size() < hodnoty_.size())
        pamet.hodnoty.resize(hodnoty_.size());
}

// Inputs take the first slots, and each later layer writes its activations right after the
// previous layer's, reading only those. The caller checks the input count.
void TPerceptronova::dopredu(std::span<const double> aVstupy, double* hodnoty) const
{
    const double lambda = gGlobalData_.gLambda;
    const double* vahy = vahy_.data();
    for (size_t i = 0; i < aVstupy.size(); ++i)
        hodnoty[i] = aVstupy[i];
    for (size_t k = 1; k < vrstvy_.size(); ++k) {
        const int32_t n = vrstvy_[k];
        double* out = hodnoty + neuronOd_[k];
        sumyVrstvy(hodnoty + neuronOd_[k - 1], vrstvy_[k - 1], vahy + biasOd_[k], vahy + vahyOd_[k], n, out);
        for (int32_t j = 0; j < n; ++j)
            out[j] = aktivacniFunkce(lambda, out[j]);
    }
}

std::span<const double> TPerceptronova::vyhodnot(std::span<const double> aVstupy, Pamet& pamet) const
{
    pozadavek(aVstupy.size() == size_t(getPocetVstupu()), "TPerceptronova::vyhodnot: wrong number of inputs");
    pozadavek(pamet.hodnoty.size() >= hodnoty_.size(), "TPerceptronova::vyhodnot: scratch memory of another network");
    dopredu(aVstupy, pamet.hodnoty.data());
    // The view points into pamet and stays valid until pamet is reused or resized.
    return {pamet.hodnoty.data() + neuronOd_.back(), size_t(vrstvy_.back())};
}

bool TPerceptronova::vyhodnotSit(Interaction& ui, std::span<const double> aVstupy)
{
    if (aVstupy.size() != size_t(getPocetVstupu())) {
        ui.zprava(QStringLiteral("Počet vstupů nekoresponduje s počtem vstupních neuronů."));
        return false;
    }
    // Leaves the activations in hodnoty_, where vyhodnotAVrat reads the output layer.
    dopredu(aVstupy, hodnoty_.data());
    return true;
}

void TPerceptronova::vyhodnotAVrat(Interaction& ui, std::span<const double> aVstupy, TSeznamDouble& aVysledky)
{
    if (!vyhodnotSit(ui, aVstupy))
        return;
    const double* vystup = hodnoty_.data() + neuronOd_.back();
    aVysledky.assign(vystup, vystup + vrstvy_.back());
}

void TPerceptronova::krokUceni(std::span<const double> aVstupy, std::span<const double> aSpravneVystupy)
{
    dopredu(aVstupy, hodnoty_.data());

    const double lambda = gGlobalData_.gLambda;
    const double eta = gGlobalData_.gEta;
    const size_t posledni = vrstvy_.size() - 1;

    // Every error term before any weight moves: hidden errors use the old weights.
    for (size_t k = posledni; k >= 1; --k) {
        const int32_t n = vrstvy_[k];
        const double* y = hodnoty_.data() + neuronOd_[k];
        double* e = e_.data() + neuronOd_[k];
        double* d = d_.data() + neuronOd_[k];
        for (int32_t j = 0; j < n; ++j)
            d[j] = lambda * y[j] * (1 - y[j]);
        if (k == posledni) {
            for (int32_t j = 0; j < n; ++j)
                e[j] = y[j] - aSpravneVystupy[size_t(j)];
            continue;
        }
        // The edges leaving neuron j are row j of the next layer's matrix, in the
        // order of that layer's neurons.
        const int32_t nDal = vrstvy_[k + 1];
        const double* eDal = e_.data() + neuronOd_[k + 1];
        const double* dDal = d_.data() + neuronOd_[k + 1];
        const double* WDal = vahy_.data() + vahyOd_[k + 1];
        for (int32_t j = 0; j < n; ++j) {
            const double* w = WDal + int64_t(j) * nDal;
            double s = 0;
            for (int32_t c = 0; c < nDal; ++c)
                s += eDal[c] * dDal[c] * w[c];
            e[j] = s;
        }
    }

    // All e and d values are in place, so the layers may update in any order.
    for (size_t k = posledni; k >= 1; --k) {
        const int32_t n = vrstvy_[k];
        const int32_t m = vrstvy_[k - 1];
        const double* x = hodnoty_.data() + neuronOd_[k - 1];
        const double* e = e_.data() + neuronOd_[k];
        const double* d = d_.data() + neuronOd_[k];
        double* b = vahy_.data() + biasOd_[k];
        double* W = vahy_.data() + vahyOd_[k];
        for (int32_t i = 0; i < m; ++i) {
            // Row i holds the n weights leaving neuron i, so this walk is contiguous.
            double* w = W + int64_t(i) * n;
            const double etaX = eta * x[i];
            for (int32_t j = 0; j < n; ++j)
                w[j] -= etaX * e[j] * d[j];
        }
        for (int32_t j = 0; j < n; ++j)
            b[j] -= eta * 1.0 * e[j] * d[j];
    }
}

// One checked training step on a single pattern.
bool TPerceptronova::naucVzor(Interaction& ui, std::span<const double> aVstupy,
                              std::span<const double> aSpravneVystupy)
{
    if (aVstupy.size() != size_t(getPocetVstupu())) {
        ui.zprava(QStringLiteral("Počet vstupů nekoresponduje."));
        return false;
    }
    if (size_t(getPocetVystupu()) != aSpravneVystupy.size()) {
        ui.zprava(QStringLiteral("Počet výstupů nekoresponduje."));
        return false;
    }
    krokUceni(aVstupy, aSpravneVystupy);
    return true;
}

bool TPerceptronova::train(Interaction& ui, const TMaticeDouble& aMaticeVstupu,
                           const TMaticeDouble& aMaticeSpravnychVystupu, int32_t pocetIteraci)
{
    auto odmitni = [&ui](const char* zprava) {
        ui.zprava(QString::fromUtf8(zprava));
        return false;
    };
    // No rows at all is no training data either.
    if (aMaticeVstupu.size() != aMaticeSpravnychVystupu.size() || aMaticeVstupu.empty())
        return odmitni("Počet variant výsledků neodpovídá počtu variant vstupů.");
    // Row 0 is checked against the network, and every row against the next, so all rows fit.
    if (aMaticeVstupu[0].size() != size_t(getPocetVstupu()))
        return odmitni("Počet vstupů nekoresponduje s počtem vstupních neuronů.");
    if (size_t(getPocetVystupu()) != aMaticeSpravnychVystupu[0].size())
        return odmitni("Počet správných výstupů nekoresponduje s počtem výstupních neuronů.");
    for (size_t r = 0; r + 1 < aMaticeVstupu.size(); ++r) {
        if (aMaticeVstupu[r].size() != aMaticeVstupu[r + 1].size())
            return odmitni("Počty záznamů v matici vstupů nekorespondují.");
        if (aMaticeSpravnychVystupu[r].size() != aMaticeSpravnychVystupu[r + 1].size())
            return odmitni("Počty záznamů v matici správných výstupů nekorespondují.");
    }

    const int32_t radku = int32_t(aMaticeVstupu.size());
    OknoUceni okno;
    TFormMessageProgress::beginning(ui, okno.okno, QStringLiteral("Proces učení sítě"), pocetIteraci, false, 250);
    // pocetIteraci ≤ 0 trains nothing. A true answer from step ends the loop early, and train
    // still answers true.
    for (int32_t it = 0; it < pocetIteraci; ++it) {
        if (TFormMessageProgress::step(okno.okno.get()))
            break;
        // Each step draws a row with replacement, so within one run some rows may be skipped and
        // others repeated.
        const size_t r = size_t(nahodneCeleCislo(radku));
        krokUceni(aMaticeVstupu[r], aMaticeSpravnychVystupu[r]);
    }
    return true;
}

} // namespace fravo
