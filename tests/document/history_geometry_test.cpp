// Regions of other families follow whole-image resizes, flips and rotations through
// the history: forward when an operation or a redo enters the later state, backward
// when an undo carries a region made there into the earlier one.
#include "document_fixture.h"

#include "core/constants.h"
#include "core/geometry.h"
#include "operations/geometry/geometry_ops.h"
#include "regions/rectangle.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

using test::ocislovanyObrazek;

// A region's bounding box as four numbers; the defaulted == lets a single EXPECT_EQ compare whole
// boxes.
struct Ohraniceni {
    int32_t pocX, pocY, koncX, koncY;
    friend bool operator==(const Ohraniceni&, const Ohraniceni&) = default;
};

// gtest calls PrintTo to show a failing box as "(x0, y0)-(x1, y1)" instead of raw bytes.
void PrintTo(const Ohraniceni& o, std::ostream* os)
{
    *os << "(" << o.pocX << ", " << o.pocY << ")-(" << o.koncX << ", " << o.koncY << ")";
}

Ohraniceni ohraniceni(const TOblast& o) { return {o.PocX(), o.PocY(), o.KoncX(), o.KoncY()}; }

// The region of the family in the given state, or null.
std::shared_ptr<TOblast> oblastRodiny(const TFravoBitmap& stav, const TRodina* rodina)
{
    // Families are compared by pointer, so this finds a region of that very family object. If the
    // family has no region in the state, the result is null.
    for (const auto& o : stav.listOblasti)
        if (o->rodina() == rodina)
            return o;
    return nullptr;
}

TEST(HistoryGeometry, RegionMadeBeforeAWholeImageResizeFollowsItAndStaysAsItWasBehind)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(10, 8), QStringLiteral("a.bmp"));
    // The family pointer is kept because its region in each state is a different object. Switching
    // to the whole image afterwards makes the resize act on the picture, not on this rectangle.
    TRodina* rodina = doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 2, 5, 4, -1)->rodina();
    const std::shared_ptr<TOblast> puvodni = doc.getAktivniOblast();
    doc.NastavOblastCelySnimek();

    roztahnoutUV(doc, 2, 2, false);
    const std::shared_ptr<TOblast> vetsi = oblastRodiny(doc.aktivBitmap(), rodina);
    ASSERT_TRUE(vetsi);
    // Doubling about the origin doubles every bound: (2,2)-(5,4) becomes (4,4)-(10,8).
    EXPECT_EQ(ohraniceni(*vetsi), (Ohraniceni{4, 4, 10, 8})) << "stretched about the origin";

    doc.zpetUV();
    // Undo gives back the very object made earlier, compared by pointer, not a recomputed copy.
    EXPECT_EQ(oblastRodiny(doc.aktivBitmap(), rodina), puvodni) << "half the size of the later one";
    doc.vpredUV();
    EXPECT_EQ(oblastRodiny(doc.aktivBitmap(), rodina), vetsi);
}

TEST(HistoryGeometry, RegionMadeAfterAWholeImageResizeComesBackAtHalfSize)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(10, 8), QStringLiteral("a.bmp"));
    roztahnoutUV(doc, 2, 2, false);
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 4, 4, 10, 8, -1);
    const std::shared_ptr<TOblast> pozdejsi = doc.getAktivniOblast();

    doc.zpetUV();
    const std::shared_ptr<TOblast> zpet = doc.getAktivniOblast();
    ASSERT_TRUE(zpet);
    // Undoing the doubling halves the bounds: (4,4)-(10,8) becomes (2,2)-(5,4), still in the later
    // region's family.
    EXPECT_EQ(ohraniceni(*zpet), (Ohraniceni{2, 2, 5, 4}));
    EXPECT_EQ(zpet->rodina(), pozdejsi->rodina());

    doc.vpredUV();
    // Redo gives back the later state's own object, not one rebuilt from the earlier copy.
    EXPECT_EQ(doc.getAktivniOblast(), pozdejsi) << "the later state kept its own region";
}

TEST(HistoryGeometry, RegionMadeAfterAWholeImageRotationComesBackTurnedBackAboutTheSameCentre)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(20, 14), QStringLiteral("a.bmp"));
    otocitLibUV(doc, 0.3, false);
    const TParametry& par = doc.log().getPosledniOperace()->par;
    // The rotation centre is read from slots 1 and 2 of the rotation's log record, because the
    // expected values are computed about that same point.
    const double sx = par[1].naRealne();
    const double sy = par[2].naRealne();
    auto* pozdejsi = dynamic_cast<TObdelnikova*>(doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 8, 6, 15, 11, -1));
    ASSERT_TRUE(pozdejsi);

    doc.zpetUV();
    const auto* zpet = dynamic_cast<const TObdelnikova*>(doc.getAktivniOblast().get());
    ASSERT_TRUE(zpet);
    // The expected centre of the carried-back region is the later centre turned by -0.3 about the
    // recorded centre.
    const TPresnyBod stred = otocPresnyBod(pozdejsi->sX(), pozdejsi->sY(), -0.3, sx, sy);
    EXPECT_NEAR(zpet->sX(), stred.X, 1e-9);
    EXPECT_NEAR(zpet->sY(), stred.Y, 1e-9);
    // The diagonals turn by −0.3 too (angles live in [0, π)).
    EXPECT_NEAR(std::fmod(zpet->alfa() + 0.3, GpiD), std::fmod(pozdejsi->alfa(), GpiD), 1e-9);
    // Turning leaves a() as it was.
    EXPECT_NEAR(zpet->a(), pozdejsi->a(), 1e-12);
    // Turning it forward again about the recorded centre lands on the later region.
    const TPresnyBod znovu = otocPresnyBod(zpet->sX(), zpet->sY(), 0.3, sx, sy);
    EXPECT_NEAR(znovu.X, pozdejsi->sX(), 1e-9);
    EXPECT_NEAR(znovu.Y, pozdejsi->sY(), 1e-9);
}

TEST(HistoryGeometry, UndoAndRedoOfAFlipGiveTheSameRegions)
{
    for (const bool vodorovnaOsa : {true, false}) {
        SCOPED_TRACE(vodorovnaOsa ? "horizontal axis" : "vertical axis");
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, ocislovanyObrazek(10, 8), QStringLiteral("a.bmp"));
        preklopitUV(doc, vodorovnaOsa);
        // Undoing at once leaves the earlier state active with a redo pending, so the region made
        // next must be carried through the flip.
        doc.zpetUV();

        // Made in the earlier state: the redo carries it forward mirrored about the
        // picture's middle, and further undos and redos keep those two objects.
        TRodina* rodina = doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 2, 3, 6, -1)->rodina();
        const std::shared_ptr<TOblast> pred = doc.getAktivniOblast();
        doc.vpredUV();
        const std::shared_ptr<TOblast> po = oblastRodiny(doc.aktivBitmap(), rodina);
        ASSERT_TRUE(po);
        // Picture 10×8. A horizontal axis maps y to 7−y, so rows 2..6 become 5..1. A vertical axis
        // maps x to 9−x, so columns 1..3 become 8..6.
        EXPECT_EQ(ohraniceni(*po), vodorovnaOsa ? (Ohraniceni{1, 1, 3, 5}) : (Ohraniceni{6, 2, 8, 6}));
        // Repeated undo and redo must keep reusing the same two objects instead of making new ones
        // each time.
        for (int i = 0; i < 2; ++i) {
            doc.zpetUV();
            EXPECT_EQ(oblastRodiny(doc.aktivBitmap(), rodina), pred);
            doc.vpredUV();
            EXPECT_EQ(oblastRodiny(doc.aktivBitmap(), rodina), po);
        }
        // Flipping the later region back with the picture size 10×8 must rebuild the earlier
        // region's exact text form.
        EXPECT_EQ(pred->toStr(), po->newOblastPreklopena(vodorovnaOsa, true, 10, 8)->toStr())
            << "flipping the later one back gives the earlier one";
    }
}

TEST(HistoryGeometry, AShiftCarriesOtherRegionsUnchanged)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, ocislovanyObrazek(10, 8), QStringLiteral("a.bmp"));
    TRodina* rodina = doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 2, 5, 4, -1)->rodina();
    const std::shared_ptr<TOblast> puvodni = doc.getAktivniOblast();
    doc.NastavOblastCelySnimek();
    // A shift of (3, 1) leaves the other family's region untouched: the next state holds the same
    // object.
    PosunoutUV(doc, 3, 1);
    EXPECT_EQ(oblastRodiny(doc.aktivBitmap(), rodina), puvodni);
}

} // namespace
} // namespace fravo
