// Small documents and a stand-in pixel operation for the document tests.
#pragma once

#include "core/bitmap.h"
#include "document/fravo_image.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"

#include <QStringList>

#include <memory>

namespace fravo::test {

// A picture whose every pixel tells where it is, so moved pixels are easy to spot.
inline Bitmap ocislovanyObrazek(int w, int h)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.nastavPixel(x, y, TColor(y * 1000 + x));
    return b;
}

// Adds `pridat` to every pixel of the active region through the full protocol, as
// any pixel operation does (recorded as a negative so the log shows a real type).
inline TFravoOperace* pridejKPixelum(TFravoImage& doc, TColor pridat, TTypOperace typ = iInvertujBarvy)
{
    TParametry par;
    par[0] = int32_t(pridat);
    TFravoOperace* op = doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(doc.getAktivniOblast(), nullptr, typ, par));
    std::shared_ptr<TOblast> oblast = op->oblast;
    {
        BehOperace beh(doc, oblast, QStringLiteral("Test"));
        const Bitmap& stary = doc.oldBitmap().bmp;
        Bitmap& novy = doc.aktivBitmap().bmp;
        for (const RadekOblasti& r : oblast->radky()) {
            bool zruseno = false;
            const int64_t k = beh.kroky(int64_t(r.x1) - r.x0 + 1, zruseno);
            for (int32_t x = r.x0; x < r.x0 + k; ++x)
                novy.radek(r.y)[x] = (x < stary.sirka() && r.y < stary.vyska() ? stary.radek(r.y)[x] : 0) + pridat;
            if (zruseno)
                return op;
        }
    }
    doc.dokonciOperaci();
    return op;
}

// The log as "type:slot0" words, head first.
inline QStringList popisLogu(const TFravoImage& doc)
{
    QStringList s;
    for (size_t i = 0; i < doc.log().size(); ++i) {
        const TFravoOperace& op = doc.log()[i];
        s << QString::number(int(op.typOperace)) + (op.par[0].jePrazdny() ? QString() : QLatin1Char(':') + op.par[0].naText());
    }
    return s;
}

} // namespace fravo::test
