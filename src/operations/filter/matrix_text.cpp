/*
 * Converts the 5 × 5 filter matrix to and from ";"-separated text, and builds it from the dialog's
 * 25 cell texts and a denominator. In that build every cell is read before the denominator is
 * checked, and each quotient is stored at indexMatice(dx, dy).
 */
#include "operations/filter/matrix_text.h"

#include "core/errors.h"
#include "core/text.h"

namespace fravo {

QString maticeNaText(const TMatice& matice)
{
    QString text;
    for (const double v : matice)
        text += realNaText(v) + QLatin1Char(';');
    return text;
}

TMatice textNaMatici(const QString& text)
{
    TSeznamString polozky;
    rozdelText(polozky, text, QLatin1Char(';'));
    // Any other item count throws Chyba with the text and the count.
    if (polozky.size() != 25)
        throw Chyba(QStringLiteral("Matice filtru \"%1\" nemá 25 prvků, ale %2.").arg(text).arg(polozky.size()));
    TMatice m{};
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = textNaReal(polozky[i]);
    return m;
}

TMatice maticeZPoli(const std::array<QString, 25>& bunky, const QString& jmenovatel)
{
    // Only ChybaKonverze is turned into the dialog's general message; any other exception passes
    // through unchanged.
    const auto cti = [](const QString& s) {
        try {
            return textNaReal(s);
        } catch (const ChybaKonverze&) {
            throw Chyba(QStringLiteral("Nesprávně vyplněné pole."));
        }
    };
    std::array<double, 25> hodnoty{};
    for (size_t i = 0; i < bunky.size(); ++i)
        hodnoty[i] = cti(bunky[i]);
    const double j = cti(jmenovatel);
    if (j == 0)
        throw Chyba(QStringLiteral("Jmenovatel nesmí být roven 0."));
    TMatice m{};
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            m[size_t(indexMatice(dx, dy))] = hodnoty[size_t((dy + 2) * 5 + (dx + 2))] / j;
    return m;
}

} // namespace fravo
