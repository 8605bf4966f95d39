/*
 * Tests the region-sequence evaluation, whose stages run in order: origins, boundary points,
 * fitted lines, then the resultant with its variance over the checked frames. Helpers either write
 * wedge outlines to a temporary folder and load them through nactiStopuOblasti, or skip the early
 * stages by setting each frame's two lines and axis directly and marking those stages known. The
 * tests cover the angle difference modulo π, which frames are left out and listed, the message a
 * stage gives when an earlier one is missing, and how a folder of frame files is read and
 * numbered.
 */
#include "evaluation/region_sequence.h"

#include "core/constants.h"
#include "core/errors.h"
#include "regions/family.h"
#include "regions/rectangle.h"
#include "track_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace fravo {
namespace {

// Converts degrees to radians with the project's π constant; every angle the tests compare is
// built through it.
double rad(double deg) { return deg * GpiD / 180; }

// The line through (x, y) whose direction is deg degrees.
TPrimka primka(double deg, double x = 50, double y = 40)
{
    // Builds the line a·x + b·y + c = 0 with (a, b) = (sin, cos) of the angle, and c chosen so the
    // given point lies on it; e.g. 0° gives a = 0, b = 1, c = −40, the line y = 40 through the
    // default point (50, 40).
    const double a = std::sin(rad(deg)), b = std::cos(rad(deg));
    return {a, b, -(a * x + b * y)};
}

// A minimal frame for a track: file name, frame number, a three-point outline and the end point
// (100, 80).
SnimekStopy snimek(const QString& soubor, int cislo)
{
    SnimekStopy s;
    s.soubor = soubor;
    s.cisloSnimku = cislo;
    s.obrys = {{0, 0}, {100, 0}, {100, 80}};
    s.koncX = 100;
    s.koncY = 80;
    return s;
}

// Frames whose lines are set directly: line 1 at deg1, line 2 at deg2 through (50, 40).
OblastVSekvenci sPrimkami(const std::vector<std::pair<double, double>>& smery)
{
    std::vector<SnimekStopy> stopa;
    for (size_t i = 0; i < smery.size(); ++i)
        stopa.push_back(snimek(QStringLiteral("f%1.txt").arg(i + 1), int(i) + 1));
    // The sequence takes the moved track, and the loop below reads its frames back through snimky
    // in the same order.
    OblastVSekvenci o(std::move(stopa));
    for (size_t i = 0; i < smery.size(); ++i) {
        TParametryOblasti& p = o.snimky[i].parametry;
        const TPrimka p1 = primka(smery[i].first), p2 = primka(smery[i].second);
        p.a1 = p1.a, p.b1 = p1.b, p.c1 = p1.c;
        p.a2 = p2.a, p.b2 = p2.b, p.c2 = p2.c;
        // Both lines vanish at (50, 40), so the sum of their coefficients vanishes there too and
        // this axis passes through the common crossing.
        p.ao = p1.a + p2.a, p.bo = p1.b + p2.b, p.co = p1.c + p2.c; // any known axis
    }
    // Marking origin, boundary and approximation as known lets urciVyslednici run without the
    // earlier stages, which it otherwise refuses, as the stage-order test shows.
    o.znamyPoc = o.znamaHranice = o.znamaAproximace = true;
    return o;
}

// The cases wrap across 0°/180°: 179° and 1° differ by 2°, −5° and 175° are the same line (0°),
// and −80° against 80° is 160°, folded to 20°.
TEST(RozdilSmeru, IsTheAngleBetweenLineDirectionsModuloPi)
{
    struct Case { double u, v, deg; };
    const Case cases[] = {
        {179, 1, 2}, {1, 179, 2}, {10, 30, 20}, {0, 90, 90}, {30, 30, 0}, {-5, 175, 0}, {-80, 80, 20},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rozdilSmeru(rad(c.u), rad(c.v)), rad(c.deg), 1e-12) << c.u << " vs " << c.v;
}

TEST(OblastVSekvenci, ResultantAndVarianceOfTheChosenFrames)
{
    // Line 1 at 8° and 12° (2° either side of 10°), line 2 at 28° and 32°; a third
    // frame far off is unchecked and must not count.
    OblastVSekvenci o = sPrimkami({{8, 28}, {12, 32}, {60, 80}});
    // An unchecked frame stays in the sequence but out of the resultant; if 60°/80° counted, side
    // 1 would no longer average to 10°.
    o.snimky[2].povolen = false;
    ASSERT_TRUE(o.urciVyslednici().isEmpty());
    EXPECT_TRUE(o.znamaVyslednice);
    EXPECT_NEAR(o.DegV1(), 10, 1e-9);
    EXPECT_NEAR(o.DegV2(), 30, 1e-9);
    EXPECT_NEAR(o.DegVO(), 20, 1e-9);
    EXPECT_NEAR(-(o.ao * 50 + o.bo * 40), o.co, 1e-9) << "the axis runs through the common crossing";
    // Variance is in squared degrees over the chosen frames: deviations of ±2° give (4 + 4) / 2 =
    // 4, and SO1 is its square root, 2.
    EXPECT_NEAR(o.rozptyl1, 4, 1e-9);
    EXPECT_NEAR(o.SO1(), 2, 1e-9);
    EXPECT_NEAR(o.rozptyl2, 4, 1e-9);
    EXPECT_TRUE(o.vynechane.empty());
}

TEST(OblastVSekvenci, FramesWithoutLinesAreLeftOutAndListed)
{
    OblastVSekvenci o = sPrimkami({{8, 28}, {0, 0}, {12, 32}});
    TParametryOblasti& bez = o.snimky[1].parametry;
    bez.a1 = bez.b1 = bez.c1 = bez.ao = bez.bo = bez.co = 0; // side 1 could not be fitted
    ASSERT_TRUE(o.urciVyslednici().isEmpty());
    EXPECT_NEAR(o.rozptyl1, 4, 1e-9) << "the frame without a line is not a 0° direction";
    // The skipped frame is named both in vynechane, filled by urciVyslednici, and by
    // neurceneSnimky.
    EXPECT_EQ(o.vynechane, TSeznamString{QStringLiteral("f2.txt")});
    EXPECT_EQ(o.neurceneSnimky(), TSeznamString{QStringLiteral("f2.txt")});
    // Leaving a frame out must not turn the averaged coefficients or the axis variance into NaN or
    // infinity.
    EXPECT_TRUE(std::isfinite(o.a1) && std::isfinite(o.c1) && std::isfinite(o.rozptylo));

    // Chooses only the frame without lines, so no chosen frame can count and urciVyslednici must
    // return a message instead of an empty string.
    for (SnimekOblasti& s : o.snimky)
        s.povolen = s.stopa.soubor == QLatin1String("f2.txt");
    EXPECT_FALSE(o.urciVyslednici().isEmpty()) << "no chosen frame has lines";
}

TEST(OblastVSekvenci, StagesInTheWrongOrderSayWhatIsMissing)
{
    std::vector<SnimekStopy> stopa{snimek(QStringLiteral("a.txt"), 1)};
    OblastVSekvenci o(std::move(stopa));
    // Each stage returns an empty string on success and a message naming the missing earlier stage
    // otherwise: boundaries need the origin, lines need boundaries, the resultant needs the
    // approximation.
    EXPECT_EQ(o.urciHraniceVsech(20, 70, 10), QStringLiteral("Neznámý počátek proudu."));
    EXPECT_EQ(o.urciPrimkyVsech(), QStringLiteral("Je třeba určit body hranice, které se budou prokládat."));
    EXPECT_EQ(o.urciVyslednici(), QStringLiteral("Je třeba provést aproximaci hraničních bodů."));

    OblastVSekvenci s = sPrimkami({{8, 28}});
    s.snimky[0].povolen = false;
    // With the earlier stages known but every frame unchecked, the resultant fails and its flag
    // stays false.
    EXPECT_EQ(s.urciVyslednici(), QStringLiteral("Žádný povolený snímek."));
    EXPECT_FALSE(s.znamaVyslednice);

    s.snimky[0].povolen = true;
    ASSERT_TRUE(s.urciVyslednici().isEmpty());
    // Setting an origin voids everything computed from the old one, so every later flag drops back
    // to false.
    s.zadatPocatky(0, 0);
    EXPECT_TRUE(s.znamyPoc);
    EXPECT_FALSE(s.znamaHranice || s.znamaAproximace || s.znamaVyslednice) << "a new origin voids later stages";
}

TEST(OblastVSekvenci, WedgesGiveTheirSidesAndTheAxisBetween)
{
    // Three wedges from apex (50, 300) whose sides turn by 2° from frame to frame, written as
    // free-form regions so they take the same reading path as real tracks.
    QTemporaryDir dir;
    const QString stopa = dir.filePath(QStringLiteral("OI3"));
    const std::pair<double, double> smery[] = {{8, 28}, {10, 30}, {12, 32}};
    for (int i = 0; i < 3; ++i)
        test::zapisSnimek(stopa, QStringLiteral("s%1.txt").arg(i + 1),
                          test::textVolne(test::klin(50, 300, smery[i].first, smery[i].second)));

    OblastVSekvenci o(nactiStopuOblasti(stopa));
    EXPECT_EQ(o.pocX, 50);
    // dopocitatPocatky places each frame's origin; for a wedge this is the apex, and maxDistance
    // comes out near the side length of 200.
    ASSERT_TRUE(o.dopocitatPocatky());
    for (const SnimekOblasti& s : o.snimky) {
        EXPECT_EQ(s.parametry.pocX, 50) << "the apex is the origin";
        EXPECT_EQ(s.parametry.pocY, 300);
        EXPECT_NEAR(s.parametry.maxDistance, 200, 1);
    }
    ASSERT_TRUE(o.urciHraniceVsech(20, 70, 10).isEmpty());
    ASSERT_TRUE(o.urciPrimkyVsech().isEmpty());
    EXPECT_TRUE(o.neurceneSnimky().empty());
    for (int i = 0; i < 3; ++i) {
        const TParametryOblasti& p = o.snimky[size_t(i)].parametry;
        const double d1 = std::min(p.Deg1(), p.Deg2()), d2 = std::max(p.Deg1(), p.Deg2());
        EXPECT_NEAR(d1, smery[i].first, 0.75) << i;
        EXPECT_NEAR(d2, smery[i].second, 0.75) << i;
    }
    ASSERT_TRUE(o.urciVyslednici().isEmpty());
    EXPECT_NEAR(o.DegVO(), 20, 0.5);
    EXPECT_NEAR(std::abs(o.DegV1() - o.DegV2()), 20, 0.5);
    // (4 + 0 + 4) / 3 squared degrees; the wide margin covers pixel rounding of the fitted lines.
    EXPECT_NEAR(o.rozptyl1, 8.0 / 3, 1) << "2°, 0° and 2° off the resultant";
}

TEST(OblastVSekvenci, AFrameWithADegenerateSideIsNamed)
{
    QTemporaryDir dir;
    const QString stopa = dir.filePath(QStringLiteral("OI3"));
    test::zapisSnimek(stopa, QStringLiteral("a.txt"), test::textVolne(test::klin(50, 300, 10, 30)));
    // A 2 × 2 square: its sides, walked 10 pixels apart, hold one point at most.
    test::zapisSnimek(stopa, QStringLiteral("b.txt"), test::textVolne({{60, 300}, {61, 300}, {61, 301}, {60, 301}}));
    OblastVSekvenci o(nactiStopuOblasti(stopa));
    // The stages run without asserting, since the degenerate frame must not stop the others.
    o.dopocitatPocatky();
    o.urciHraniceVsech(20, 70, 10);
    o.urciPrimkyVsech();
    // Only b.txt, whose square yields too few boundary points for a line, is listed as
    // undetermined, and it is later left out of the resultant.
    EXPECT_EQ(o.neurceneSnimky(), TSeznamString{QStringLiteral("b.txt")});
    ASSERT_TRUE(o.urciVyslednici().isEmpty());
    EXPECT_EQ(o.vynechane, TSeznamString{QStringLiteral("b.txt")});
    // With a single counted frame every deviation is zero, so the variance is exactly 0.
    EXPECT_EQ(o.rozptyl1, 0) << "only the one good frame counts";
}

TEST(NactiStopuOblasti, ReadsAnyShapeInNameOrderWithFrameNumbers)
{
    QTemporaryDir dir;
    const QString stopa = dir.filePath(QStringLiteral("OI3"));
    // The family is used only to build the rectangle region written as frame 2.
    TRodina rodina(QStringLiteral("Proud"), 3, false);
    // Frame 3 lost its region: the track holds frames 1, 2 and 4. Frame 2 is a
    // rectangle, not an outline.
    test::zapisSnimek(stopa, QStringLiteral("img04.txt"), test::textVolne(test::klin(50, 300, 10, 30)));
    test::zapisSnimek(stopa, QStringLiteral("img01.txt"), test::textVolne(test::klin(50, 300, 12, 32)));
    test::zapisSnimek(stopa, QStringLiteral("img02.txt"),
                      TObdelnikova::create(&rodina, 20, 20, 100, 100, 0.3, 0.3 + GpiD / 2)->toStr());
    // A copy under a non-.txt name; the count of three below shows the reader does not pick it up.
    QFile::copy(QDir(stopa).filePath(QStringLiteral("img04.txt")), QDir(stopa).filePath(QStringLiteral("notes.dat")));

    const TSeznamString snimky{QStringLiteral("/data/img01.bmp"), QStringLiteral("/data/img02.bmp"),
                               QStringLiteral("/data/img03.bmp"), QStringLiteral("/data/img04.bmp")};
    // With the frame list, each file is numbered by the 1-based position of its matching picture
    // name, so img04.txt gets 4 although it is third in the folder.
    const std::vector<SnimekStopy> s = nactiStopuOblasti(stopa, snimky);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].soubor, QLatin1String("img01.txt"));
    EXPECT_EQ(s[1].soubor, QLatin1String("img02.txt"));
    EXPECT_EQ(s[2].soubor, QLatin1String("img04.txt"));
    EXPECT_EQ(s[0].cisloSnimku, 1);
    EXPECT_EQ(s[1].cisloSnimku, 2);
    EXPECT_EQ(s[2].cisloSnimku, 4);
    // The rectangle is turned into an outline of many points rather than its four corners.
    EXPECT_GT(s[1].obrys.size(), 40u) << "the rectangle's outline";
    EXPECT_LE(s[1].pocX, 86);

    // Without the list, the number is the 1-based position in name order, so img04.txt becomes 3.
    EXPECT_EQ(nactiStopuOblasti(stopa)[2].cisloSnimku, 3) << "without the frame list: position in the folder";
}

TEST(NactiStopuOblasti, FailuresNameTheFolderOrTheFile)
{
    QTemporaryDir dir;
    const QString chybi = dir.filePath(QStringLiteral("OI7"));
    // Returns the message of the thrown Chyba, or an empty string if reading succeeds.
    const auto zprava = [](const QString& slozka) {
        try {
            nactiStopuOblasti(slozka);
        } catch (const Chyba& e) {
            return e.zprava();
        }
        return QString();
    };
    // The message for a missing folder includes its path.
    EXPECT_TRUE(zprava(chybi).contains(chybi));

    QDir().mkpath(chybi);
    EXPECT_TRUE(zprava(chybi).contains(QLatin1String("neobsahuje")))
        << "an empty folder is an error, not an empty list";

    // Each bad file gets its own folder alongside a valid a.txt, so the failure can only come from
    // the bad file and the message must name it.
    const struct {
        const char* soubor;
        QString text;
    } vadne[] = {
        {"b.txt", QStringLiteral("o:3:Proud:v:10:x:")},  // a coordinate that is no number
        {"c.txt", QStringLiteral("není to oblast")},      // no region at all
    };
    for (const auto& v : vadne) {
        const QString slozka = dir.filePath(QLatin1String(v.soubor) + QStringLiteral("_dir"));
        test::zapisSnimek(slozka, QStringLiteral("a.txt"), test::textVolne(test::klin(50, 300, 10, 30)));
        test::zapisSnimek(slozka, QLatin1String(v.soubor), v.text);
        EXPECT_TRUE(zprava(slozka).contains(QLatin1String(v.soubor)))
            << v.soubor << ": " << zprava(slozka).toStdString();
    }
}

} // namespace
} // namespace fravo
