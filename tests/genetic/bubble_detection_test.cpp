// Bubble detection on a document: the record, the family it creates, the outline
// kinds, cancels and replay.
#include "genetic/bubbles/bubble_detection.h"

#include "core/errors.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_type.h"
#include "regions/family.h"
#include "regions/free_form.h"
#include "regions/region.h"
#include "support/scripted_interaction.h"
#include "support/synthetic_interferogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace fravo {
namespace {

// Three mutation weights in the form the main window passes; the record stores them as the text
// 0.8;0.15;0.05; with a trailing separator.
const TTypMutace hlavniMutace{0.8, 0.15, 0.05};

// Only the picture of the synthetic interferogram is kept; the generated centres are dropped.
Bitmap syntetickyObraz(int pocetBublin = 10)
{
    test::SyntetickyInterferogram p;
    p.pocetBublin = pocetBublin;
    return test::vytvorSyntetickyInterferogram(p).obraz;
}

// The main window's settings with a small, quick GA.
void detekuj(TFravoImage& doc, TTypBublinoveOblasti typ, int32_t velikostPopulace = 30)
{
    // The threshold 127, the kind, 12, the population size, 8, the three named choices, the
    // weights and 15 land in record slots 1 to 10 in this order, as the record test checks.
    detekceHEBublinUV(doc, 127, typ, 12, velikostPopulace, 8, tvRuletovy, tkDiskretni, hlavniMutace, tzNejhorsi, 15);
}

// Every point of the outline is a neighbour of the next, the last of the first.
void ocekavejUzavrenouHranici(const TSeznamBodu& h)
{
    // A closed outline needs three points at least. Neighbours are compared by the larger of the x
    // and y differences, so diagonal steps count, and the modulo joins the last point back to the
    // first.
    ASSERT_GE(h.size(), 3u);
    for (size_t i = 0; i < h.size(); ++i) {
        const TBod p = h[i];
        const TBod q = h[(i + 1) % h.size()];
        EXPECT_LE(std::max(std::abs(p.X - q.X), std::abs(p.Y - q.Y)), 1) << i;
    }
}

TEST(BubbleDetection, RecordsItsSlotsAndCreatesTheFamilyWithoutANewState)
{
    zasejNahodu(7);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, syntetickyObraz(), QStringLiteral("x.bmp"));
    const int stavu = doc.pocetBMP();
    const size_t zaznamu = doc.log().size();
    detekuj(doc, tboReprezentanti);

    // Detection adds exactly one record. Slot 0 holds the index under which the family is
    // obtained, compared with the family's index below.
    ASSERT_EQ(doc.log().size(), zaznamu + 1);
    const TFravoOperace& op = doc.log()[zaznamu];
    EXPECT_EQ(op.typOperace, iDetekceHEBublin);
    EXPECT_EQ(op.par[1].naCele(), 127);
    EXPECT_EQ(op.par[2].naCele(), int(tboReprezentanti));
    EXPECT_EQ(op.par[3].naCele(), 12);
    EXPECT_EQ(op.par[4].naCele(), 30);
    EXPECT_EQ(op.par[5].naCele(), 8);
    EXPECT_EQ(op.par[6].naCele(), int(tvRuletovy));
    EXPECT_EQ(op.par[7].naCele(), int(tkDiskretni));
    EXPECT_EQ(op.par[8].naText(), QStringLiteral("0.8;0.15;0.05;"));
    EXPECT_EQ(op.par[9].naCele(), int(tzNejhorsi));
    EXPECT_EQ(op.par[10].naCele(), 15);
    // Slots 11 to 15 stay empty for this call.
    for (int i = 11; i < 16; ++i)
        EXPECT_TRUE(op.par[size_t(i)].jePrazdny()) << i;

    // The number of bitmap states is unchanged: detection adds a family and an active region, not
    // a new picture state.
    EXPECT_EQ(doc.pocetBMP(), stavu);
    ASSERT_NE(doc.aktivRodina(), nullptr);
    EXPECT_EQ(doc.aktivRodina()->GetNazev(), QStringLiteral("He bubliny"));
    EXPECT_EQ(doc.aktivRodina()->GetObtainedIndex(), op.par[0].naCele());
    EXPECT_NE(doc.getAktivniOblast(), nullptr);

    // One progress window, closed, ran 3 of 3 steps for this kind; the JB representative kind runs
    // 4, as the next test shows.
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_TRUE(okna[0].ukoncen);
    EXPECT_EQ(okna[0].kroky, 3);
    EXPECT_EQ(okna[0].maximum, 3);
}

TEST(BubbleDetection, PointKindsCreateTheBubbleFamily)
{
    // Each point kind, not only the representatives, produces the family named He bubliny.
    for (const TTypBublinoveOblasti typ : {tboBubliny, tboReprezentanti, tboReprezentantiJB}) {
        SCOPED_TRACE(int(typ));
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, syntetickyObraz(), QStringLiteral("x.bmp"));
        detekuj(doc, typ);
        ASSERT_EQ(doc.aktivRodina()->GetNazev(), QStringLiteral("He bubliny"));
        const auto oblast = doc.getAktivniOblast();
        ASSERT_NE(oblast, nullptr);
        // All bubbles lie in the stream's wedge above (128, 240).
        EXPECT_LT(oblast->KoncY(), 240);
        EXPECT_GT(oblast->vyska(), 100);
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_EQ(okna[0].kroky, typ == tboReprezentantiJB ? 4 : 3);
    }
}

TEST(BubbleDetection, OutlineKindsGiveClosedOutlinesAroundTheStream)
{
    // Convex kinds open only the detection window, while the concave GA kinds open a second window
    // for the population.
    struct Pripad {
        TTypBublinoveOblasti typ;
        size_t okenGA;
    } pripady[] = {{tboKonvexni, 0}, {tboKonvexniJB, 0}, {tboKonkavniGA, 1}, {tboKonkavniGAJB, 1}};
    for (const Pripad& p : pripady) {
        // Reseeding in each case makes every GA run repeatable, whatever ran before it.
        zasejNahodu(11);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, syntetickyObraz(), QStringLiteral("x.bmp"));
        detekuj(doc, p.typ);
        SCOPED_TRACE(int(p.typ));
        // Outline kinds name their family differently from the point kinds.
        ASSERT_EQ(doc.aktivRodina()->GetNazev(), QStringLiteral("He Tvar proudu²"));
        const auto* volna = dynamic_cast<const TVolna*>(doc.getAktivniOblast().get());
        ASSERT_NE(volna, nullptr);
        ocekavejUzavrenouHranici(volna->hranice());
        // The stream lies in the wedge above (128, 240): the outline spans much of it.
        EXPECT_GT(volna->vyska(), 100);
        EXPECT_LT(volna->KoncY(), 240);
        const auto okna = ui.progressy();
        ASSERT_EQ(okna.size(), 1 + p.okenGA);
        if (p.okenGA) {
            ASSERT_FALSE(okna[1].faze.empty());
            EXPECT_EQ(okna[1].faze[0].titulek, QStringLiteral("Inicializace populace"));
            // The info 29 / 30 follows from the population of 30 that detekuj passes.
            EXPECT_EQ(okna[1].sirka, 250);
            EXPECT_EQ(okna[1].info, QStringLiteral("29 / 30"));
        }
    }
}

TEST(BubbleDetection, TwoBubblesGetTheConvexOutlineWithoutTheSearch)
{
    // Two dark 7 by 7 squares on white give only two bubbles. The GA kind then opens no second
    // window, yet the outline family still appears.
    Bitmap b(60, 40, 0x00FFFFFF);
    for (const TBod c : {TBod{10, 10}, TBod{45, 30}})
        for (int y = c.Y - 3; y <= c.Y + 3; ++y)
            for (int x = c.X - 3; x <= c.X + 3; ++x)
                b.nastavPixel(x, y, 0);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, b, QStringLiteral("x.bmp"));
    detekuj(doc, tboKonkavniGA);
    EXPECT_EQ(ui.progressy().size(), 1u);
    const auto* volna = dynamic_cast<const TVolna*>(doc.getAktivniOblast().get());
    ASSERT_NE(volna, nullptr);
    EXPECT_EQ(doc.aktivRodina()->GetNazev(), QStringLiteral("He Tvar proudu²"));
}

TEST(BubbleDetection, CancelOrNothingDarkLeavesTheRecordWithoutAFamily)
{
    struct Pripad {
        const char* nazev;
        TTypBublinoveOblasti typ;
        std::vector<int64_t> zavrit;
        bool tmave;
    } pripady[] = {
        {"first step", tboBubliny, {1}, true},
        {"last step", tboReprezentantiJB, {4}, true},
        {"population", tboKonkavniGA, {0, 5}, true},
        {"no dark pixel", tboBubliny, {}, false},
        {"no dark pixel, outline", tboKonvexni, {}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        test::ScriptedInteraction ui;
        for (const int64_t n : p.zavrit)
            ui.zavriPriKroku(n);
        // The 30 by 30 white picture has a channel sum of 765, not below 3 × 127 = 381, so no
        // pixel counts as dark.
        TFravoImage doc(ui, p.tmave ? syntetickyObraz() : Bitmap(30, 30, 0x00FFFFFF), QStringLiteral("x.bmp"));
        const size_t rodin = doc.listRodin().size();
        TRodina* pred = doc.aktivRodina();
        const size_t zaznamu = doc.log().size();
        detekuj(doc, p.typ);
        EXPECT_EQ(doc.log().size(), zaznamu + 1);
        EXPECT_EQ(doc.listRodin().size(), rodin);
        EXPECT_EQ(doc.aktivRodina(), pred);
        for (const auto& okno : ui.progressy())
            EXPECT_TRUE(okno.ukoncen);
    }
}

TEST(BubbleDetection, ReplayRecreatesTheFamilyUnderTheSameIndex)
{
    zasejNahodu(3);
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, syntetickyObraz(), QStringLiteral("x.bmp"));
    detekuj(doc, tboKonvexni);
    const TFravoOperace& op = doc.log()[doc.log().size() - 1];
    ASSERT_EQ(op.typOperace, iDetekceHEBublin);
    const auto* puvodni = dynamic_cast<const TVolna*>(doc.getAktivniOblast().get());
    ASSERT_NE(puvodni, nullptr);

    // The handler is looked up by operation type and run on a second document with the same
    // picture. The family must return under the recorded index with an identical outline.
    const Prehravac prehraj = prehravacOperace(iDetekceHEBublin);
    ASSERT_NE(prehraj, nullptr);
    TFravoImage jiny(ui, syntetickyObraz(), QStringLiteral("y.bmp"));
    std::shared_ptr<TOblast> oblast = jiny.getAktivniOblast();
    prehraj(jiny, oblast, op);
    EXPECT_EQ(jiny.aktivRodina()->GetObtainedIndex(), op.par[0].naCele());
    const auto* znovu = dynamic_cast<const TVolna*>(jiny.getAktivniOblast().get());
    ASSERT_NE(znovu, nullptr);
    EXPECT_EQ(znovu->hranice(), puvodni->hranice());
}

TEST(BubbleDetection, AnEmptyPopulationFailsAndClosesEveryWindow)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, syntetickyObraz(), QStringLiteral("x.bmp"));
    const size_t rodin = doc.listRodin().size();
    // A population of 0 throws; every progress window opened before that must be closed and no
    // family added.
    EXPECT_THROW(detekuj(doc, tboKonkavniGA, 0), Chyba);
    EXPECT_EQ(doc.listRodin().size(), rodin);
    for (const auto& okno : ui.progressy())
        EXPECT_TRUE(okno.ukoncen);
}

TEST(BubbleDetection, UnknownKindIsRefused)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, syntetickyObraz(), QStringLiteral("x.bmp"));
    const size_t zaznamu = doc.log().size();
    // Kind 7 is not one of the known kinds. It is refused before any record is written, so the log
    // size stays the same.
    EXPECT_THROW(detekuj(doc, TTypBublinoveOblasti(7)), Chyba);
    EXPECT_EQ(doc.log().size(), zaznamu);
}

TEST(BubbleDetectionText, MutationTableAndThresholdCheck)
{
    EXPECT_EQ(mutaceNaText(hlavniMutace), QStringLiteral("0.8;0.15;0.05;"));
    EXPECT_EQ(mutaceZTextu(QStringLiteral("0.8;0.15;0.05;")), hlavniMutace);
    // An empty weight table gives empty text, and a non-numeric entry throws a conversion error.
    EXPECT_EQ(mutaceNaText({}), QString());
    EXPECT_THROW(mutaceZTextu(QStringLiteral("0.8;x;")), ChybaKonverze);

    const KontrolaPrahu dobre = overPrahBublin(QStringLiteral("127"));
    ASSERT_TRUE(dobre.prah.has_value());
    EXPECT_EQ(*dobre.prah, 127);
    // A decimal comma makes the text a non-integer, so no threshold is returned and the message
    // quotes the input.
    const KontrolaPrahu spatne = overPrahBublin(QStringLiteral("12,5"));
    EXPECT_FALSE(spatne.prah.has_value());
    EXPECT_EQ(spatne.zprava, QStringLiteral("\"12,5\" není celé číslo."));
}

} // namespace
} // namespace fravo
