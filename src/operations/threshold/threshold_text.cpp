/*
 * Parses and checks the numbers the threshold dialogs produce, and writes the threshold text back.
 * Each reader throws Chyba with the message the dialog shows.
 */
#include "operations/threshold/threshold_text.h"

#include "core/errors.h"
#include "core/lists.h"
#include "core/rounding.h"
#include "core/text.h"


namespace fravo {

ParametryPrahovani ctiParametryPrahovani(const QString& par)
{
    TSeznamString polozky;
    rozdelText(polozky, par, QLatin1Char(';'));
    const int N = int(polozky.size());
    // An even count or fewer than 3 items would leave a class without a level.
    if (N < 3 || N % 2 == 0)
        throw Chyba(QStringLiteral("Text prahování \"%1\" nemá k prahů a k + 1 hodnot (má %2 položek).").arg(par).arg(N));

    // The split the worker has always used; for an odd N it gives k = (N − 1)/2
    // thresholds and k + 1 levels.
    const int posledniPrah = zaokrouhli((N - 3) / 2.0);
    // N = 5: thresholds are items 0 and 1 (Round(1) = 1), levels are items 2..4 (Round(2) = 2).
    const int prvniHodnota = zaokrouhli((N - 1) / 2.0);
    ParametryPrahovani p;
    for (int i = 0; i <= posledniPrah; ++i)
        p.prahy.push_back(textNaCele(polozky[size_t(i)]));
    for (int i = prvniHodnota; i < N; ++i)
        p.hodnoty.push_back(textNaCele(polozky[size_t(i)]));
    return p;
}

QString textPrahovani(const ParametryPrahovani& par)
{
    QString text;
    for (const int32_t v : par.prahy)
        text += QString::number(v) + QLatin1Char(';');
    for (const int32_t v : par.hodnoty)
        text += QString::number(v) + QLatin1Char(';');
    return text;
}

ParametryPrahovani ctiPolePrahovani(const std::vector<QString>& prahy, const std::vector<QString>& hodnoty)
{
    pozadavek(hodnoty.size() == prahy.size() + 1, "ctiPolePrahovani: one value more than thresholds expected");
    const auto cti = [](const QString& s) {
        try {
            return textNaCele(s);
        } catch (const ChybaKonverze&) {
            throw Chyba(QStringLiteral("Parametry nejsou vyplněny správně."));
        }
    };
    ParametryPrahovani p;
    for (const QString& s : prahy) {
        const int32_t v = cti(s);
        // Equal neighbouring thresholds are accepted; only a decrease is rejected.
        if (!p.prahy.empty() && v < p.prahy.back())
            throw Chyba(QStringLiteral("Prahy nejsou zadány postupně."));
        p.prahy.push_back(v);
    }
    for (const QString& s : hodnoty)
        p.hodnoty.push_back(cti(s));
    return p;
}

int ctiPocetPrahu(const QString& text)
{
    int32_t n = 0;
    try {
        n = textNaCele(text);
    } catch (const ChybaKonverze&) {
        // A non-integer becomes 0, so it ends in the range error below.
        n = 0;
    }
    if (n < 1 || n > maxPocetPrahu)
        throw Chyba(QStringLiteral("Musíte zadat celé číslo v rozsahu <0,10>."));
    return n;
}

std::vector<int32_t> rovnomernePrahy(int k)
{
    std::vector<int32_t> prahy;
    // k = 3: krok = 255 / 4 = 63, giving 63, 126 and 189.
    const int32_t krok = 255 / (k + 1);
    for (int i = 1; i <= k; ++i)
        prahy.push_back(i * krok);
    return prahy;
}

std::vector<int32_t> stredyHodnot(const std::vector<int32_t>& prahy)
{
    const int k = int(prahy.size());
    std::vector<int32_t> hodnoty(size_t(k) + 1);
    hodnoty[0] = 0;
    // Thresholds 60, 120, 190 give levels 0, 90, 155, 255; with k = 1 the loop is empty and the
    // levels are 0 and 255.
    for (int i = 1; i < k; ++i)
        hodnoty[size_t(i)] = zaokrouhli((double(prahy[size_t(i - 1)]) + prahy[size_t(i)]) / 2);
    hodnoty[size_t(k)] = 255;
    return hodnoty;
}

ParametryPodmPrahu ctiParametryPodmPrahu(const QString& P1, const QString& P2, const QString& H1, const QString& H2)
{
    ParametryPodmPrahu p;
    try {
        p.P1 = textNaCele(P1);
        p.P2 = textNaCele(P2);
        p.H1 = textNaCele(H1);
        p.H2 = textNaCele(H2);
    } catch (const ChybaKonverze&) {
        throw Chyba(QStringLiteral("Nesprávné hodnoty"));
    }
    // Each value swaps with its threshold, so H1 stays the value of the lower threshold.
    if (p.P2 < p.P1) {
        std::swap(p.P1, p.P2);
        std::swap(p.H1, p.H2);
    }
    return p;
}

} // namespace fravo
