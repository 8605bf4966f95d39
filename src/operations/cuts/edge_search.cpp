// The edge search in one cut and the assembly of the stream's outline from the edges
// of all cuts.
#include "operations/cuts/cuts_ops.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "core/geometry.h"

namespace fravo {
namespace {

using Hrany = std::optional<std::pair<size_t, size_t>>;

// The foot below the straight rise from pixel 0 to pixel i: the first pixel lying
// furthest below the chord, or 0 when none lies below it. The chord divides by the
// number of pixels 0 … i, not by i, so it never quite reaches I(i).
size_t pataOdZacatku(const std::vector<double>& I, size_t i)
{
    const double sklon = (I[i] - I[0]) / double(i + 1);
    size_t pata = 0;
    double nejvic = 0;
    for (size_t j = 0; j <= i; ++j) {
        const double D = I[0] + double(j) * sklon - I[j];
        if (D > nejvic) {
            nejvic = D;
            pata = j;
        }
    }
    return pata;
}

// The same from the last pixel n down to l; ties go to the larger index.
size_t pataOdKonce(const std::vector<double>& I, size_t l)
{
    const size_t n = I.size() - 1;
    const double sklon = (I[l] - I[n]) / double(n - l + 1);
    size_t pata = n;
    double nejvic = 0;
    for (size_t j = n + 1; j-- > l;) {
        const double D = I[n] + double(n - j) * sklon - I[j];
        if (D > nejvic) {
            nejvic = D;
            pata = j;
        }
    }
    return pata;
}

// The first and the last index whose intensity exceeds its threshold.
template <class Nad>
Hrany prvniAPosledni(const std::vector<double>& I, Nad&& nadZacatku, Nad&& nadKoncem)
{
    size_t i = 0;
    while (i < I.size() && !nadZacatku(I[i]))
        ++i;
    size_t l = I.size();
    while (l > 0 && !nadKoncem(I[l - 1]))
        --l;
    if (i == I.size() || l == 0)
        return std::nullopt;
    return std::pair{i, l - 1};
}

Hrany podlePomeru(const std::vector<double>& I, double parametr)
{
    size_t m = 0;
    double Imin = I[0];
    for (size_t k = 1; k < I.size(); ++k) {
        if (I[k] > I[m])
            m = k;
        Imin = std::min(Imin, I[k]);
    }
    const double a = parametr * I[m] / 100;
    // A cut every pixel of which passes (a uniform background) has no edge.
    if (Imin >= a)
        return std::nullopt;
    size_t j = 0;
    while (j <= m && !(I[j] >= a))
        ++j;
    size_t f = I.size() - 1;
    while (f >= m && !(I[f] >= a)) {
        if (f == m)
            return std::nullopt;
        --f;
    }
    if (j > m)
        return std::nullopt;
    return std::pair{j, f};
}

} // namespace

std::optional<std::pair<size_t, size_t>> najdiHranyVIntenzitach(const std::vector<double>& I,
                                                                TTypDetekceVRezu typ, double parametr)
{
    if (I.empty())
        return std::nullopt;
    const auto nad = [](double prah) { return [prah](double v) { return v > prah; }; };
    switch (typ) {
    case tdvrZmena: {
        const Hrany h = prvniAPosledni(I, nad(parametr + I.front()), nad(parametr + I.back()));
        if (!h)
            return std::nullopt;
        return std::pair{pataOdZacatku(I, h->first), pataOdKonce(I, h->second)};
    }
    case tdvrUroven:
        return prvniAPosledni(I, nad(parametr), nad(parametr));
    case tdvrPomer:
        return podlePomeru(I, parametr);
    case tdvrPata: {
        const Hrany h = prvniAPosledni(I, nad(parametr), nad(parametr));
        if (!h)
            return std::nullopt;
        return std::pair{pataOdZacatku(I, h->first), pataOdKonce(I, h->second)};
    }
    }
    return std::nullopt;
}

bool najdiHranyVRezu(const Bitmap& bitmap, const TSeznamBodu& cut, TTypDetekceVRezu typ, double parametr,
                     TBod& zacatek, TBod& konec)
{
    std::vector<double> I;
    return najdiHranyVRezu(bitmap, cut, typ, parametr, zacatek, konec, I);
}

bool najdiHranyVRezu(const Bitmap& bitmap, const TSeznamBodu& cut, TTypDetekceVRezu typ, double parametr,
                     TBod& zacatek, TBod& konec, std::vector<double>& I)
{
    // The rows are contiguous: a cut across them reads each pixel from the start of
    // the picture instead of asking for its row.
    I.resize(cut.size());
    if (!cut.empty()) {
        const TColor* obraz = bitmap.radek(0);
        const size_t sirka = size_t(bitmap.sirka());
        for (size_t k = 0; k < cut.size(); ++k)
            I[k] = prumerRGB(obraz[size_t(cut[k].Y) * sirka + size_t(cut[k].X)]);
    }
    const auto hrany = najdiHranyVIntenzitach(I, typ, parametr);
    if (!hrany)
        return false;
    zacatek = cut[hrany->first];
    konec = cut[hrany->second];
    return true;
}

TSeznamBodu sestavObrysProudu(const TSeznamBodu& A, const TSeznamBodu& B)
{
    TSeznamBodu vrcholy(A.begin(), A.end());
    vrcholy.insert(vrcholy.end(), B.rbegin(), B.rend());
    if (vrcholy.empty())
        return {};
    vrcholy.push_back(vrcholy.front());
    TSeznamBodu obrys;
    TSeznamBodu usecka;
    for (size_t k = 0; k + 1 < vrcholy.size(); ++k) {
        const TBod p = vrcholy[k];
        const TBod q = vrcholy[k + 1];
        vratBodyUsecky(usecka, p.X, p.Y, q.X, q.Y);
        obrys.insert(obrys.end(), usecka.begin(), usecka.end() - 1);
    }
    return obrys;
}

} // namespace fravo
