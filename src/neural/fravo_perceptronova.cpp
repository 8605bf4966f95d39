/*
 * Builds the tool on TPerceptronova with one output neuron. Patterns go into three parallel stores
 * (input rows, expected 1.0 or 0.0, source pixel), and true and false counters cap each half.
 * TrenujZeVzoru feeds the stores to train and then empties them. toStr writes the network layer by
 * layer, and strToNastroj reads it back through prectiNastroj, whose helpers turn any unreadable
 * number into SpatnyText so that one catch maps every bad text to nullptr.
 */
#include "neural/fravo_perceptronova.h"

#include "core/errors.h"
#include "core/text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

namespace fravo {
namespace {

int32_t sudyPocetVzoru(int32_t a)
{
    // Even counts split into equal halves, so AddPattern's limit of pocetVzoru / 2 per kind adds
    // up to the whole.
    if (a % 2 == 0)
        return a;
    if (a == std::numeric_limits<int32_t>::max())
        return a - 1; // the only odd count that cannot move away from zero
    return a > 0 ? a + 1 : a - 1;
}

QString bezDvojtecek(QString nazev)
{
    // ':' ends every field of the text form, so a name keeping one would shift all later fields
    // when read back.
    nazev.replace(QLatin1Char(':'), QLatin1Char(' '));
    return nazev;
}

// Header fields before the layer sizes: name, "p", input kind, λ, η, layer count.
constexpr size_t poliHlavicky = 6;

// A tool text that cannot be read; never leaves strToNastroj.
struct SpatnyText {};

int32_t cele(const QString& s)
{
    try {
        // Rethrown as SpatnyText, which only strToNastroj catches.
        return textNaCele(s);
    } catch (const ChybaKonverze&) {
        throw SpatnyText{};
    }
}

double realne(const QString& s)
{
    try {
        return textNaReal(s);
    } catch (const ChybaKonverze&) {
        throw SpatnyText{};
    }
}

std::unique_ptr<TFravoPerceptronova> prectiNastroj(const QString& txt)
{
    TSeznamString pole;
    rozdelText(pole, txt, QLatin1Char(':'));
    // The six header fields plus at least the input and output sizes; fewer cannot be a tool.
    if (pole.size() < poliHlavicky + 2)
        return nullptr;

    // The first field is 'n' followed by the name, and mid(1) drops the 'n'.
    const QString nazev = pole[0].mid(1);
    const int32_t typ = cele(pole[2]);
    if (!jePlatnyTypVstupu(typ))
        return nullptr;
    const double lambda = realne(pole[3]);
    const double eta = realne(pole[4]);
    const int32_t L = cele(pole[5]);
    // Each of the L sizes needs a field of its own after the header.
    if (L < 2 || size_t(L) > pole.size() - poliHlavicky)
        return nullptr;

    // The sizes must account for every remaining field exactly; counting first keeps
    // a forged size from allocating anything the text does not pay for.
    TSeznamInt velikosti(static_cast<size_t>(L));
    const int64_t poli = int64_t(pole.size());
    int64_t ocekavano = int64_t(poliHlavicky) + L;
    for (int32_t k = 0; k < L; ++k) {
        velikosti[size_t(k)] = cele(pole[poliHlavicky + size_t(k)]);
        if (velikosti[size_t(k)] < 1)
            return nullptr;
        // Input neurons take one field each; other neurons take a bias plus one weight per neuron
        // of the layer before. Sizes 9, 3, 1: 6 + 3 = 9, then + 9 = 18, + 3·10 = 48, + 1·4 = 52
        // fields.
        ocekavano += k == 0 ? velikosti[0] : int64_t(velikosti[size_t(k)]) * (int64_t(velikosti[size_t(k) - 1]) + 1);
        // Stopping here keeps the int64 sum bounded: it exceeds the field count by at most one
        // product of two int32 sizes.
        if (ocekavano > poli)
            return nullptr;
    }
    // A tool has exactly one output neuron.
    if (ocekavano != poli || velikosti.back() != 1)
        return nullptr;

    const TSeznamInt skryte(velikosti.begin() + 1, velikosti.end() - 1);
    // λ and η come from the text. Zero patterns make AddPattern refuse every pattern. The
    // constructor's ChybaVelikosti is caught in strToNastroj.
    auto nastroj = std::make_unique<TFravoPerceptronova>(velikosti[0], skryte, lambda, eta, 0, 0,
                                                         TTypVstupuPerceptronNeural(typ), nazev);
    size_t p = poliHlavicky + size_t(L);
    // Input neurons keep no bias; their field must still be a number.
    for (int32_t j = 0; j < velikosti[0]; ++j)
        realne(pole[p++]);
    for (int32_t k = 1; k < L; ++k)
        for (int32_t j = 0; j < velikosti[size_t(k)]; ++j) {
            // Each neuron's bias, then its incoming weights, in the order toStr writes them.
            nastroj->nastavVahu0(k, j, realne(pole[p++]));
            for (int32_t i = 0; i < velikosti[size_t(k) - 1]; ++i)
                nastroj->nastavVahu(k, j, i, realne(pole[p++]));
        }
    return nastroj;
}

} // namespace

TFravoPerceptronova::TFravoPerceptronova(int32_t apocetVstupu, const TSeznamInt& apoctyNeuronuSkrytychVrstev,
                                         double alambda, double aeta, int32_t apocetVzoru,
                                         int32_t aPocetIteraciUceni, TTypVstupuPerceptronNeural atypVstupu,
                                         const QString& aNazev, std::optional<uint32_t> semeno)
    : TPerceptronova(apocetVstupu, 1, apoctyNeuronuSkrytychVrstev, alambda, aeta, semeno),
      pocetVzoru_(sudyPocetVzoru(apocetVzoru)),
      pocetIteraciUceni_(aPocetIteraciUceni),
      Nazev_(bezDvojtecek(aNazev)),
      TypVstupu_(atypVstupu)
{
}

bool TFravoPerceptronova::AddPattern(std::span<const double> vstupy, bool vystup, TBod bod, int32_t& nacteno,
                                     int32_t& zKolikaCelkem)
{
    // The counts are filled before any refusal, so the caller sees the current state either way.
    nacteno = int32_t(zdrojoveBody_.size());
    zKolikaCelkem = pocetVzoru_;
    if (nacteno == pocetVzoru_)
        return false;
    if (vstupy.size() != size_t(getPocetVstupu()))
        return false;
    // With pocetVzoru 10, each kind stops at 5. A negative pocetVzoru gives a negative half, so
    // every pattern is refused.
    const int32_t pulka = pocetVzoru_ / 2;
    if ((vystup && countTruePattern_ >= pulka) || (!vystup && countFalsePattern_ >= pulka))
        return false;

    // Index i of the three stores describes the same pattern.
    maticeVstupu_.emplace_back(vstupy.begin(), vstupy.end());
    maticeSpravnychVystupu_.push_back({vystup ? 1.0 : 0.0});
    zdrojoveBody_.push_back(bod);
    ++(vystup ? countTruePattern_ : countFalsePattern_);
    nacteno = int32_t(zdrojoveBody_.size());
    return true;
}

bool TFravoPerceptronova::DeleteLastPattern(int32_t& nacteno, int32_t& zKolikaCelkem)
{
    nacteno = int32_t(zdrojoveBody_.size());
    zKolikaCelkem = pocetVzoru_;
    if (zdrojoveBody_.empty())
        return false;
    // AddPattern stores exactly 1.0 or 0.0, so the exact comparison picks the counter the pattern
    // raised.
    --(maticeSpravnychVystupu_.back()[0] == 1.0 ? countTruePattern_ : countFalsePattern_);
    maticeVstupu_.pop_back();
    maticeSpravnychVystupu_.pop_back();
    zdrojoveBody_.pop_back();
    --nacteno;
    return true;
}

void TFravoPerceptronova::poctyVzoru(int32_t& aktual, int32_t& celkem) const
{
    aktual = int32_t(zdrojoveBody_.size());
    celkem = pocetVzoru_;
}

std::optional<TBod> TFravoPerceptronova::zdrojovyBod(int32_t index) const
{
    if (zdrojoveBody_.empty())
        return std::nullopt;
    // Index −3 gives the first pattern; an index past the end gives the last.
    return zdrojoveBody_[size_t(std::clamp<int64_t>(index, 0, int64_t(zdrojoveBody_.size()) - 1))];
}

void TFravoPerceptronova::returnActualPatterns(TMaticeDouble& amaticeVstupu, TSeznamBool& aVystupy,
                                               TSeznamBodu& aZdrojoveBody) const
{
    amaticeVstupu = maticeVstupu_;
    aVystupy.clear();
    for (const TSeznamDouble& radek : maticeSpravnychVystupu_)
        aVystupy.push_back(radek[0] == 1.0);
    aZdrojoveBody = zdrojoveBody_;
}

void TFravoPerceptronova::TrenujZeVzoru(Interaction& ui)
{
    train(ui, maticeVstupu_, maticeSpravnychVystupu_, pocetIteraciUceni_);
    maticeVstupu_.clear();
    maticeSpravnychVystupu_.clear();
    zdrojoveBody_.clear();
    // The counters follow the emptied store, so the two halves still add up to it.
    countTruePattern_ = 0;
    countFalsePattern_ = 0;
    sitJeNaucena_ = true;
}

QString TFravoPerceptronova::toStr() const
{
    const QChar konec = QLatin1Char(':');
    QString s;
    // A rough guess of 24 characters per written number; the string grows past it if needed.
    s.reserve(64 + 24 * int(pocetHran() + getPocetVstupu()));
    s += QLatin1Char('n') + Nazev_ + konec;
    s += QLatin1Char('p') + konec;
    s += QString::number(int32_t(TypVstupu_)) + konec;
    s += realNaText(globalData().gLambda) + konec;
    s += realNaText(globalData().gEta) + konec;
    const int32_t L = pocetVrstev();
    s += QString::number(L) + konec;
    for (int32_t k = 0; k < L; ++k)
        s += QString::number(velikostVrstvy(k)) + konec;
    for (int32_t j = 0; j < getPocetVstupu(); ++j)
        s += QLatin1Char('0') + konec;
    for (int32_t k = 1; k < L; ++k)
        for (int32_t j = 0; j < velikostVrstvy(k); ++j) {
            s += realNaText(vaha0(k, j)) + konec;
            for (int32_t i = 0; i < velikostVrstvy(k - 1); ++i)
                s += realNaText(vaha(k, j, i)) + konec;
        }
    return s;
}

std::unique_ptr<TFravoPerceptronova> TFravoPerceptronova::strToNastroj(const QString& txt)
{
    // Texts not starting with 'n' are refused before any splitting.
    if (!txt.startsWith(QLatin1Char('n')))
        return nullptr;
    try {
        auto nastroj = prectiNastroj(txt);
        if (nastroj)
            nastroj->sitJeNaucena_ = true;
        return nastroj;
    } catch (const SpatnyText&) {
        return nullptr;
    } catch (const ChybaVelikosti&) {
        // Thrown by the network constructor for layer sizes it rejects, such as too many weights.
        return nullptr;
    } catch (const std::bad_alloc&) {
        // An allocation that fails for a large but consistent text also yields nullptr.
        return nullptr;
    }
}

} // namespace fravo
