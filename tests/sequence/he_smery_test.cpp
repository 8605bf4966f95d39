#include "core/colour.h"
#include "core/image_io.h"
#include "core/rounding.h"
#include "data_folder_guard.h"
#include "sequence/fravo_slozka_snimku.h"
#include "sequence/he_smery.h"
#include "sequence/raster_stroke.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

namespace fravo {
namespace {

constexpr TColor bila = 0xFFFFFF;
constexpr TColor tmava = 0x101010;

// The blob search exactly as written out: every pixel in raster order, membership
// by searching the lists, growth in the bubble list itself.
TSeznamOblasti najdiBublinyDoslovne(const Bitmap& b, int minimum, int prah)
{
    const auto tmavy = [&](int x, int y) {
        const SlozkyBarvy s = rozlozBarvu(b.pixel(x, y));
        return s.R + s.G + s.B < 3 * prah;
    };
    const auto vSeznamu = [](const TSeznamBodu& body, TBod p) {
        return std::find(body.begin(), body.end(), p) != body.end();
    };
    TSeznamOblasti bubliny;
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x) {
            if (!tmavy(x, y))
                continue;
            if (std::any_of(bubliny.begin(), bubliny.end(), [&](const TSeznamBodu& t) { return vSeznamu(t, {x, y}); }))
                continue;
            TSeznamBodu bublina{{x, y}};
            for (size_t i = 0; i < bublina.size(); ++i) {
                const TBod p = bublina[i];
                for (const TBod s : {TBod{p.X - 1, p.Y}, TBod{p.X, p.Y + 1}, TBod{p.X + 1, p.Y}, TBod{p.X, p.Y - 1}})
                    if (s.X >= 0 && s.Y >= 0 && s.X < b.sirka() && s.Y < b.vyska() && tmavy(s.X, s.Y)
                        && !vSeznamu(bublina, s))
                        bublina.push_back(s);
            }
            if (int(bublina.size()) <= minimum)
                continue;
            std::swap(bublina[0], bublina[size_t(zaokrouhli(double(bublina.size() - 1) / 2))]);
            bubliny.push_back(bublina);
        }
    return bubliny;
}

TEST(HeSmery, BlobSearchMatchesTheWrittenOutDefinition)
{
    std::mt19937 gen(17);
    test::ScriptedInteraction ui;
    int nalezeno = 0;
    for (int pokus = 0; pokus < 40; ++pokus) {
        const int w = 1 + int(gen() % 30);
        const int h = 1 + int(gen() % 30);
        // From sparse specks to nearly all dark, grey levels around the threshold.
        const double hustota = double(pokus % 8) / 8 + 0.05;
        std::bernoulli_distribution tmavy(hustota);
        std::uniform_int_distribution<int> slozka(0, 255);
        Bitmap b(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                b.nastavPixel(x, y, tmavy(gen) ? slozBarvu(slozka(gen) / 4, slozka(gen) / 4, slozka(gen) / 4)
                                               : slozBarvu(slozka(gen), 200, slozka(gen)));
        for (const int minimum : {1, 3}) {
            const TSeznamOblasti ocekavane = najdiBublinyDoslovne(b, minimum, 60);
            EXPECT_EQ(najdiBubliny(ui, b, minimum, 60), ocekavane) << w << "x" << h << ", minimum " << minimum;
            nalezeno += int(ocekavane.size());
        }
    }
    EXPECT_GT(nalezeno, 100);

    // Three dark pixels: too few in the first frame of a triple, enough in the others.
    Bitmap tri(6, 4, bila);
    for (const int x : {1, 2, 3})
        tri.nastavPixel(x, 2, tmava);
    EXPECT_TRUE(najdiBubliny(ui, tri, 3, 60).empty());
    EXPECT_EQ(najdiBubliny(ui, tri, 1, 60), (TSeznamOblasti{{{2, 2}, {1, 2}, {3, 2}}}));
    const auto okna = ui.progressy();
    ASSERT_FALSE(okna.empty());
    EXPECT_EQ(okna.back().faze.front().titulek, QStringLiteral("Detekce bublin"));
    EXPECT_EQ(okna.back().info, QStringLiteral("Hledání potenciálních bublin"));
    EXPECT_EQ(okna.back().sirka, 250);
    EXPECT_TRUE(okna.back().ukoncen);
}

TEST(HeSmery, NearestPointsBreakTiesTowardsTheLaterCandidate)
{
    const auto bubliny = [](const TSeznamBodu& body) {
        TSeznamOblasti b;
        for (const TBod p : body)
            b.push_back({p, {p.X + 100, p.Y}}); // only the first point counts
        return b;
    };
    struct Pripad {
        TSeznamBodu kandidati;
        TBod cil;
        int k;
        TSeznamBodu ocekavane;
    };
    const TBod P{2, 0}, Q{1, 0}, R{0, 2}, S{0, 1}, T{5, 5};
    const std::vector<Pripad> pripady{
        // Two pairs of ties: of each pair the later one first.
        {{P, Q, R, S, T}, {0, 0}, 5, {S, Q, R, P, T}},
        {{P, Q, R, S, T}, {0, 0}, 2, {S, Q}},
        // Later ties follow the reordered list: taking (1, 0) and (1, 1) out moves
        // (0, 2) to the front, so (2, 0), first at the start, now comes first.
        {{Q, P, R, {1, 1}}, {0, 0}, 4, {Q, {1, 1}, P, R}},
        // Nearest first, whatever the order in the list.
        {{{9, 9}, {3, 3}, {-1, 0}, {4, 4}}, {3, 2}, 3, {{3, 3}, {4, 4}, {-1, 0}}},
        // Fewer candidates than asked, none, and none asked.
        {{{7, 7}}, {0, 0}, 5, {{7, 7}}},
        {{}, {0, 0}, 5, {}},
        {{P, Q}, {0, 0}, 0, {}},
    };
    for (size_t i = 0; i < pripady.size(); ++i) {
        const Pripad& c = pripady[i];
        EXPECT_EQ(nejblizsiBody(c.cil.X, c.cil.Y, c.k, bubliny(c.kandidati)), c.ocekavane) << "case " << i;
    }
}

// A dark 3 × 3 square: its middle pixel in discovery order is its centre.
void ctverec(Bitmap& b, int cx, int cy)
{
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x)
            b.nastavPixel(x, y, tmava);
}

TEST(HeSmery, EachBubbleGetsTheStrokesOfItsBestContinuation)
{
    test::ScriptedInteraction ui;
    Bitmap s0(40, 30, bila), s1(40, 30, bila), s2(40, 30, bila);
    ctverec(s0, 10, 10);
    // The nearer bubble of the next frame turns sharply and steps unevenly; the
    // farther one goes on almost straight.
    ctverec(s1, 15, 10);
    ctverec(s1, 12, 14);
    ctverec(s2, 20, 11);
    const Bitmap obraz = obrazHeSmeru(ui, s0, s1, s2);

    Bitmap ocekavany = s0;
    caraPixelu(ocekavany, 10, 10, 15, 10, 0x0000FF);
    teckaPixelu(ocekavany, 15, 10, 0x0000FF);
    caraPixelu(ocekavany, 15, 10, 20, 11, 0x00FF00);
    teckaPixelu(ocekavany, 20, 11, 0x00FF00);
    EXPECT_EQ(obraz, ocekavany);
    EXPECT_EQ(obraz.pixel(15, 10), 0x00FF00u); // the lime stroke starts over the red dot
    EXPECT_EQ(obraz.pixel(9, 9), tmava);

    // No bubble in the next frame: a lime dot where the bubble is.
    const Bitmap sam = obrazHeSmeru(ui, s0, Bitmap(40, 30, bila), s2);
    Bitmap tecka = s0;
    teckaPixelu(tecka, 10, 10, 0x00FF00);
    EXPECT_EQ(sam, tecka);
    // Nothing in the third frame: dots only. A picture without dark pixels stays as it is.
    EXPECT_EQ(obrazHeSmeru(ui, s1, s1, Bitmap(40, 30, bila)).pixel(12, 14), 0x00FF00u);
    const Bitmap prazdny(40, 30, bila);
    EXPECT_EQ(obrazHeSmeru(ui, prazdny, s1, s1), prazdny);
}

TEST(HeSmery, TriplesOfASequenceAreSavedBesideTheirFirstFrameInItsFormat)
{
    test::VlastniDatovaSlozka data;
    QTemporaryDir tmp;
    test::ScriptedInteraction ui;
    const QString zdroj = tmp.filePath("snimky");
    QDir().mkpath(zdroj);
    TSeznamString seznam;
    for (int f = 0; f < 4; ++f) {
        Bitmap b(32, 24, bila);
        ctverec(b, 8 + 4 * f, 12);
        seznam.push_back(QDir(zdroj).filePath(QStringLiteral("f%1.%2").arg(f).arg(f == 1 ? "jpg" : "bmp")));
        ulozObrazek(seznam.back(), b, true);
    }
    const auto s = TFravoSlozkaSnimku::create(ui, zdroj, seznam, 0);
    Bitmap vysledek;
    EXPECT_FALSE(HeSmery(*s, -1, vysledek));
    for (const int i : {0, 1}) {
        ASSERT_TRUE(HeSmery(*s, i, vysledek)) << i;
        const QString ulozeny = QDir(s->cestaKeSnimkum()).filePath(QStringLiteral("f%1Result.%2").arg(i).arg(i == 1 ? "jpg" : "bmp"));
        QFile f(ulozeny);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        // The frame's own format: JPEG data under .jpg, a bitmap under .bmp.
        EXPECT_EQ(f.read(2), i == 1 ? QByteArray("\xFF\xD8") : QByteArray("BM")) << i;
        EXPECT_EQ(vysledek.sirka(), 32);
        if (i == 0) {
            EXPECT_EQ(nactiObrazek(ulozeny), vysledek);
        }
    }
    EXPECT_FALSE(HeSmery(*s, 2, vysledek));
    EXPECT_EQ(s->seznamSouboru.size(), 4u);
}

} // namespace
} // namespace fravo
