#include "regions/region_text.h"

#include "core/errors.h"
#include "core/lists.h"
#include "core/text.h"
#include "regions/curve.h"
#include "regions/ellipse.h"
#include "regions/free_form.h"
#include "regions/rectangle.h"

namespace fravo {

namespace {

// The fields of one region text, with errors that say which text and which field.
class PolozkyTextu {
public:
    explicit PolozkyTextu(const QString& text) : text_(text) { rozdelText(kusy_, text, QLatin1Char(':')); }

    size_t pocet() const { return kusy_.size(); }

    const QString& kus(size_t i) const
    {
        if (i >= kusy_.size())
            chyba(QStringLiteral("chybí údaj č. %1").arg(i));
        return kusy_[i];
    }

    double realne(size_t i) const
    {
        try {
            return textNaReal(kus(i));
        } catch (const ChybaKonverze&) {
            chyba(QStringLiteral("údaj č. %1 \"%2\" není reálné číslo").arg(i).arg(zkratka(kusy_[i])));
        }
    }

    int32_t cele(size_t i) const
    {
        try {
            return textNaCele(kus(i));
        } catch (const ChybaKonverze&) {
            chyba(QStringLiteral("údaj č. %1 \"%2\" není celé číslo").arg(i).arg(zkratka(kusy_[i])));
        }
    }

    [[noreturn]] void chyba(const QString& co) const
    {
        throw ChybaTextuOblasti(QStringLiteral("Chybný text oblasti \"%1\": %2.").arg(zkratka(text_), co));
    }

private:
    // Region texts can be megabytes long; a message needs only their start.
    static QString zkratka(const QString& s)
    {
        constexpr qsizetype kDelka = 80;
        return s.size() <= kDelka ? s : s.left(kDelka) + QStringLiteral("…");
    }

    const QString& text_;
    TSeznamString kusy_;
};

TSeznamBodu nactiBody(const PolozkyTextu& polozky)
{
    TSeznamBodu body;
    body.reserve(polozky.pocet() / 2);
    for (size_t i = 4; i + 1 < polozky.pocet(); i += 2)
        body.push_back({polozky.cele(i), polozky.cele(i + 1)});
    if (body.empty())
        polozky.chyba(QStringLiteral("oblast nemá žádný bod"));
    return body;
}

} // namespace

NactenaOblast strToOblast(const QString& s)
{
    if (s.isEmpty())
        return {};
    const PolozkyTextu polozky(s);
    if (polozky.pocet() == 0 || !polozky.kus(0).startsWith(QLatin1Char('o')))
        return {};
    const QString& tvar = polozky.kus(3);
    const bool obdelnik = tvar == QLatin1String("o");
    if (!obdelnik && tvar != QLatin1String("e") && tvar != QLatin1String("v") && tvar != QLatin1String("k"))
        return {};

    const int32_t index = polozky.cele(1);
    const bool celySnimek = obdelnik && polozky.kus(4) == QLatin1String("*");
    NactenaOblast vysledek;
    vysledek.rodina = std::make_unique<TRodina>(polozky.kus(2), index, celySnimek);
    TRodina* const rodina = vysledek.rodina.get();

    if (obdelnik) {
        const double sX = polozky.realne(5), sY = polozky.realne(6);
        const double a = polozky.realne(7), b = polozky.realne(8);
        const double alfa = polozky.realne(9), beta = polozky.realne(10);
        vysledek.oblast = TObdelnikova::create(rodina, a, b, sX, sY, alfa, beta);
    } else if (tvar == QLatin1String("e")) {
        const double sX = polozky.realne(4), sY = polozky.realne(5);
        const double a = polozky.realne(6), b = polozky.realne(7);
        const double alfa = polozky.realne(8);
        vysledek.oblast = TElypticka::create(rodina, sX, sY, a, b, alfa);
    } else if (tvar == QLatin1String("v")) {
        vysledek.oblast = TVolna::create(rodina, nactiBody(polozky));
    } else {
        vysledek.oblast = TKrivka::create(rodina, nactiBody(polozky));
    }
    return vysledek;
}

} // namespace fravo
