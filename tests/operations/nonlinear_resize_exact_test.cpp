// The nonlinear edge detector's resize as it runs against the same resize with every
// chain ordered by the plain node graph: on noise nearly every pixel seeds a chain, so
// any difference in which chains are searched, or in the path a search returns, shows
// in the picture.
#include "operations/edges/edges_ops.h"
#include "operations/edges/nonlinear_resize.h"

#include "core/bitmap.h"
#include "core/colour.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace fravo {
namespace {

using test::ScriptedInteraction;

Bitmap sum(int sirka, int vyska, uint32_t seminko, bool barevny)
{
    std::mt19937 los(seminko);
    Bitmap b(sirka, vyska);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x) {
            const int g = int(los() & 0xFF);
            b.nastavPixel(x, y, barevny ? slozBarvu(g, int(los() & 0xFF), int(los() & 0xFF)) : slozBarvu(g, g, g));
        }
    return b;
}

Bitmap zmenena(const Bitmap& zdroj, double koefX, double koefY, double k, detail::RazeniRetezu razeni)
{
    ScriptedInteraction ui;
    TFravoImage doc(ui, zdroj, QStringLiteral("sum.bmp"));
    detail::roztahnoutNelinDetekUV(doc, koefX, koefY, k, razeni);
    return doc.aktivBitmap().bmp;
}

TEST(NonlinearResizeOnNoise, TheFastChainOrderingGivesTheLiteralPicture)
{
    struct Pripad {
        int sirka, vyska;
        double koefX, koefY, k;
        bool barevny;
    };
    // Shrinking leaves most of the source beyond the target's edge; a strong factor
    // makes nearly every pixel a seed, and chains run to their longest.
    const Pripad pripady[] = {
        {31, 27, 0.5, 0.5, 1, false}, {23, 19, 2, 2, 4, false},  {21, 23, 0.5, 0.5, 3, false},
        {27, 21, 2, 2, 1, true},      {25, 19, 0.5, 2, 2, false}, {19, 17, 0.37, 0.61, 2, false},
        // Long enough that seeds lie further beyond the target's edge than a chain reaches.
        {97, 21, 0.3, 0.9, 3, false}, {21, 89, 0.8, 0.3, 4, true},
    };
    uint32_t seminko = 11;
    for (const Pripad& p : pripady) {
        const Bitmap zdroj = sum(p.sirka, p.vyska, ++seminko, p.barevny);
        SCOPED_TRACE(std::to_string(p.sirka) + " x " + std::to_string(p.vyska) + " by " + std::to_string(p.koefX) +
                     ", " + std::to_string(p.koefY) + ", k " + std::to_string(p.k));
        const Bitmap rychle = zmenena(zdroj, p.koefX, p.koefY, p.k, detail::RazeniRetezu::rychle);
        const Bitmap doslovne = zmenena(zdroj, p.koefX, p.koefY, p.k, detail::RazeniRetezu::doslovne);
        ASSERT_EQ(rychle.sirka(), doslovne.sirka());
        ASSERT_EQ(rychle.vyska(), doslovne.vyska());
        int ruzne = 0;
        for (int y = 0; y < rychle.vyska(); ++y)
            for (int x = 0; x < rychle.sirka(); ++x)
                ruzne += rychle.radek(y)[x] != doslovne.radek(y)[x] ? 1 : 0;
        EXPECT_EQ(ruzne, 0);
        // The resize did redraw edges: the comparison is not of two smoothed pictures.
        EXPECT_NE(doslovne, zmenena(zdroj, p.koefX, p.koefY, 0, detail::RazeniRetezu::doslovne));
    }
}

} // namespace
} // namespace fravo
