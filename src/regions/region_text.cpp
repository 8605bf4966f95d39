#include "regions/region_text.h"

#include "core/errors.h"
#include "core/lists.h"
#include "core/text.h"
#include "regions/curve.h"
#include "regions/ellipse.h"
#include "regions/free_form.h"
#include "regions/point_lists.h"
#include "regions/rectangle.h"

#include <limits>
#include <vector>

namespace fravo {

namespace {

// The fields of one region text, with errors that say which text and which field.
// Only where each field starts is kept: a text of millions of points split into
// separate strings would cost some thirty times its own size.
class PolozkyTextu {
public:
    explicit PolozkyTextu(const QString& text) : text_(text)
    {
        if (text.isEmpty())
            return;
        if (text.size() > qsizetype(std::numeric_limits<uint32_t>::max()))
            chyba(QStringLiteral("text je příliš dlouhý"));
        qsizetype od = 0;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == QLatin1Char(':')) {
                zacatky_.push_back(uint32_t(od));
                od = i + 1;
            }
        if (text.back() != QLatin1Char(':'))
            zacatky_.push_back(uint32_t(od));
    }

    size_t pocet() const { return zacatky_.size(); }

    QString kus(size_t i) const
    {
        if (i >= zacatky_.size())
            chyba(QStringLiteral("chybí údaj č. %1").arg(i));
        const qsizetype od = zacatky_[i];
        qsizetype konec = text_.indexOf(QLatin1Char(':'), od);
        if (konec < 0)
            konec = text_.size();
        return text_.mid(od, konec - od);
    }

    double realne(size_t i) const
    {
        const QString k = kus(i);
        try {
            return textNaReal(k);
        } catch (const ChybaKonverze&) {
            chyba(QStringLiteral("údaj č. %1 \"%2\" není reálné číslo").arg(i).arg(zkratka(k)));
        }
    }

    int32_t cele(size_t i) const
    {
        const QString k = kus(i);
        try {
            return textNaCele(k);
        } catch (const ChybaKonverze&) {
            chyba(QStringLiteral("údaj č. %1 \"%2\" není celé číslo").arg(i).arg(zkratka(k)));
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
    std::vector<uint32_t> zacatky_;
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

// Reads the text; with jenOverit the region is checked as strToOblast would check it
// (fields, coordinate range, bounding-box area) but not built, so a free form's pixels
// are never filled. Null then stands for "a region".
NactenaOblast ctiOblast(const QString& s, bool jenOverit)
{
    if (s.isEmpty())
        return {};
    const PolozkyTextu polozky(s);
    if (polozky.pocet() == 0 || !polozky.kus(0).startsWith(QLatin1Char('o')))
        return {};
    const QString tvar = polozky.kus(3);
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
        // Fills nothing until asked for its rows.
        vysledek.oblast = TObdelnikova::create(rodina, a, b, sX, sY, alfa, beta);
    } else if (tvar == QLatin1String("e")) {
        const double sX = polozky.realne(4), sY = polozky.realne(5);
        const double a = polozky.realne(6), b = polozky.realne(7);
        const double alfa = polozky.realne(8);
        if (jenOverit)
            TElypticka::overRozmery(sX, sY, a, b, alfa);
        else
            vysledek.oblast = TElypticka::create(rodina, sX, sY, a, b, alfa);
    } else if (jenOverit) {
        overeneOhraniceni(nactiBody(polozky));
    } else if (tvar == QLatin1String("v")) {
        vysledek.oblast = TVolna::create(rodina, nactiBody(polozky));
    } else {
        vysledek.oblast = TKrivka::create(rodina, nactiBody(polozky));
    }
    return vysledek;
}

} // namespace

NactenaOblast strToOblast(const QString& s)
{
    return ctiOblast(s, false);
}

bool overTextOblasti(const QString& s)
{
    return ctiOblast(s, true).rodina != nullptr;
}

} // namespace fravo
