/*
 * Parses the two kinds of dialog numbers, turning every conversion failure or out-of-range value
 * into a Chyba whose message the dialog can show.
 */
#include "operations/filter/dialog_values.h"

#include "core/errors.h"
#include "core/text.h"

namespace fravo {

int32_t ctiPolomerOkoli(const QString& text)
{
    int32_t r = -1;
    try {
        r = textNaCele(text);
    } catch (const ChybaKonverze&) {
        r = -1;
    }
    if (r < 0)
        throw Chyba(QStringLiteral("Nesprávný formát poloměru okolí\nPovolený formát: kladné celé číslo"));
    return r;
}

double ctiHodnotuCanny(const QString& text, double min, double max)
{
    double v = 0;
    try {
        v = textNaReal(text);
    } catch (const ChybaKonverze&) {
        throw Chyba(QLatin1Char('"') + text + QStringLiteral("\" není reálné číslo."));
    }
    // Both bounds are inclusive, so min and max themselves are accepted.
    if (v < min || v > max)
        throw Chyba(QStringLiteral("Hodnota musí být v intervalu <%1;%2>").arg(realNaText(min), realNaText(max)));
    return v;
}

} // namespace fravo
