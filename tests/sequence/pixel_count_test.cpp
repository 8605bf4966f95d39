#include "core/image_io.h"
#include "data_folder_guard.h"
#include "sequence/fravo_slozka_snimku.h"
#include "sequence/pixel_count.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace fravo {
namespace {

constexpr TColor bila = 0xFFFFFF;
constexpr TColor cerna = 0x000000;
constexpr TColor seda = 0x808080;

// Ten frames 11 × 2: pixel (k, 0) is white in the first k frames, so column k is
// white in exactly k of them; everything else is grey.
Bitmap snimekTabulky(int f)
{
    Bitmap b(11, 2, seda);
    for (int k = 0; k <= 10; ++k)
        if (f <= k)
            b.nastavPixel(k, 0, bila);
    return b;
}

// Columns of row 0 that come out white.
std::vector<int> bileSloupce(const Bitmap& b)
{
    std::vector<int> k;
    for (int x = 0; x < b.sirka(); ++x)
        if (b.pixel(x, 0) == bila)
            k.push_back(x);
    return k;
}

TEST(PocitaniPixelu, ThresholdIsAnExactShareOfTheFrames)
{
    PocitadloPixelu p(11, 2);
    for (int f = 1; f <= 10; ++f)
        p.pridej(snimekTabulky(f), bila);
    ASSERT_EQ(p.pocetSnimku(), 10);
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(p.pocet(k, 0), k);

    struct Pripad {
        int procento;
        std::vector<int> bile;
    };
    // 30 % of 10 frames is exactly 3: a pixel in 3 frames is in, in 2 it is out.
    // 0 % takes every pixel, even the never-white ones; 100 % only those in all frames.
    const std::vector<Pripad> pripady{{30, {3, 4, 5, 6, 7, 8, 9, 10}},
                                      {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                      {100, {10}},
                                      {29, {3, 4, 5, 6, 7, 8, 9, 10}},
                                      {31, {4, 5, 6, 7, 8, 9, 10}}};
    for (const Pripad& c : pripady) {
        const Bitmap v = p.vysledek(bila, cerna, c.procento);
        EXPECT_EQ(bileSloupce(v), c.bile) << c.procento << " %";
        for (int x = 0; x < v.sirka(); ++x)
            EXPECT_EQ(v.pixel(x, 1), c.procento == 0 ? bila : cerna) << c.procento << " %, column " << x;
    }
}

TEST(PocitaniPixelu, FramesOfOtherSizesCountOverTheSharedArea)
{
    PocitadloPixelu p(4, 3);
    p.pridej(Bitmap(2, 5, bila), bila); // narrower and taller
    p.pridej(Bitmap(6, 2, bila), bila); // wider and lower
    p.pridej(Bitmap(0, 0), bila);       // an empty picture still counts as a frame
    const int ocekavane[3][4] = {{2, 2, 1, 1}, {2, 2, 1, 1}, {1, 1, 0, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(p.pocet(x, y), ocekavane[y][x]) << x << ", " << y;
    EXPECT_EQ(p.pocetSnimku(), 3);
    // 2 of 3 frames is 66.7 %: in at 66 %, out at 67 %.
    EXPECT_EQ(p.vysledek(bila, cerna, 66).pixel(0, 0), bila);
    EXPECT_EQ(p.vysledek(bila, cerna, 67).pixel(0, 0), cerna);
}

TEST(PocitaniPixelu, SequenceCountsItsProcessedFrames)
{
    test::VlastniDatovaSlozka data;
    QTemporaryDir tmp;
    const QString zdroj = tmp.filePath("snimky");
    QDir().mkpath(zdroj);
    TSeznamString seznam;
    for (int f = 1; f <= 10; ++f) {
        seznam.push_back(QDir(zdroj).filePath(QStringLiteral("s%1.bmp").arg(f, 2, 10, QLatin1Char('0'))));
        ulozObrazek(seznam.back(), snimekTabulky(f), true);
    }
    test::ScriptedInteraction ui;
    const auto s = TFravoSlozkaSnimku::create(ui, zdroj, seznam, 0);
    s->vlakna = 1;

    Bitmap vysledek;
    ASSERT_TRUE(pocitaniPixelu(*s, bila, cerna, 30, vysledek));
    EXPECT_EQ(bileSloupce(vysledek), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(vysledek.vyska(), 2);

    const auto okna = ui.progressy();
    ASSERT_FALSE(okna.empty());
    const test::ProgressRecord& posledni = okna.back();
    ASSERT_FALSE(posledni.faze.empty());
    EXPECT_EQ(posledni.faze.front().titulek, QStringLiteral("Počítání pixelů"));
    EXPECT_TRUE(posledni.dvojity);
    EXPECT_EQ(posledni.sirka, 250);
    EXPECT_EQ(posledni.pozice, 10);
    EXPECT_EQ(posledni.info, QStringLiteral("Snímek 10 / 10"));
    EXPECT_TRUE(posledni.ukoncen);
}

} // namespace
} // namespace fravo
