// Region tracks written the way the sequence's region update writes them: one text
// file per frame holding the region's text form, UTF-8 with CR LF.
#pragma once

#include "core/geometry.h"
#include "core/lists.h"
#include "core/text_file.h"
#include "regions/family.h"
#include "regions/free_form.h"

#include <QDir>
#include <QString>

#include <cmath>

namespace fravo::test {

// A stream leaving (x0, y0) between two straight sides of length delka whose
// directions are deg1 and deg2 degrees (counter-clockwise as pictures are read, so
// a positive angle goes up), closed by the segment between their far ends.
inline TSeznamBodu klin(int x0, int y0, double deg1, double deg2, double delka = 200)
{
    const auto konec = [&](double deg) {
        const double r = deg * 3.14159265358979323846 / 180;
        return TBod{int32_t(std::lround(x0 + delka * std::cos(r))), int32_t(std::lround(y0 - delka * std::sin(r)))};
    };
    const TBod b = konec(deg1), c = konec(deg2);
    TSeznamBodu obrys;
    const auto usecka = [&obrys](TBod p, TBod q) {
        TSeznamBodu u;
        vratBodyUsecky(u, p.X, p.Y, q.X, q.Y);
        obrys.insert(obrys.end(), u.begin(), u.end() - 1);
    };
    usecka({x0, y0}, b);
    usecka(b, c);
    usecka(c, {x0, y0});
    return obrys;
}

inline QString textVolne(const TSeznamBodu& obrys)
{
    TRodina rodina(QStringLiteral("Proud"), 3, false);
    return TVolna::create(&rodina, obrys)->toStr();
}

inline void zapisSnimek(const QString& slozka, const QString& soubor, const QString& text)
{
    QDir().mkpath(slozka);
    zapisTextovySoubor(QDir(slozka).filePath(soubor), {text});
}

} // namespace fravo::test
