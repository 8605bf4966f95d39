/*
 * Checks that replaying the last record of a geometric operation on a second document gives the
 * same picture, the same parameters and a progress window with the same title. The second document
 * has the same picture, and the same region where a case uses one. prehraj does the document's
 * side of replay: it finds the counterpart region, transforms it as the record says and records a
 * copy. It then runs the replay row for the type and finishes the operation.
 */
#include "geometry_fixture.h"

#include "core/constants.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/replay_table.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fravo {
namespace {

using test::ScriptedInteraction;
using test::geometrie::ocislovany;
using test::geometrie::stejne;

// The document's side of replaying rec on doc, as procedure replay does it: the
// counterpart region of the same obtained index, transformed as the record says
// (a rotation recomputes its centre into slots 1 and 2), recorded, then the replay
// row of the type runs the worker.
void prehraj(TFravoImage& doc, const TFravoOperace& rec)
{
    // The counterpart is the active state's first region with the record's obtained index; without
    // one, the ASSERT returns and nothing is replayed.
    std::shared_ptr<TOblast> protejsek;
    for (const auto& o : doc.aktivBitmap().listOblasti)
        if (o->getObtainedIndex() == rec.oblast->getObtainedIndex()) {
            protejsek = o;
            break;
        }
    ASSERT_TRUE(protejsek);
    // A copy, because a rotation overwrites slots 1 and 2 with the centre it computes.
    TParametry par = rec.par;
    std::shared_ptr<TOblast> cil;
    switch (rec.typOperace) {
    case iRoztahnout:
        cil = protejsek->newOblastRoztazena(par[0].naRealne(), par[1].naRealne(), false);
        break;
    case iPosunout:
        cil = protejsek->newOblastPosunuta(par[0].naCele(), par[1].naCele());
        break;
    case iPreklopit:
        cil = protejsek->newOblastPreklopena(par[0].naBool(), protejsek->rodina()->celySnimek(),
                                             doc.aktivBitmap().bmp.width(), doc.aktivBitmap().bmp.height());
        break;
    case iOtocitLib: {
        double x = 0, y = 0;
        cil = protejsek->newOblastOtocenaLib(par[0].naRealne(), x, y, false);
        // Writing the recomputed centre lets the recorded copy's parameters match the original
        // record, as the test checks.
        par[1] = x;
        par[2] = y;
        break;
    }
    default:
        FAIL() << "not a geometric type";
    }
    const Prehravac prehravac = prehravacOperace(rec.typOperace);
    // A null row means the type has no replay.
    ASSERT_NE(prehravac, nullptr);
    // The copy is recorded before the worker runs, and the worker gets the region as held by the
    // recorded copy.
    TFravoOperace* kopie = doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(cil, nullptr, rec.typOperace, par));
    std::shared_ptr<TOblast> oblast = kopie->oblast;
    prehravac(doc, oblast, *kopie);
    doc.dokonciOperaci();
}

TEST(GeometryReplay, ReplayingARecordOnAnEqualDocumentGivesTheSamePicture)
{
    struct Case {
        std::string popis;
        bool oblast; // in a region of obtained index −1 instead of the whole image
        std::function<void(TFravoImage&)> operace;
    };
    const std::vector<Case> cases = {
        {"sharp resize", false, [](TFravoImage& d) { roztahnoutUV(d, 1.7, 0.6, false); }},
        {"smoothed resize of a region", true, [](TFravoImage& d) { roztahnoutUV(d, 0.4, 2.5, true); }},
        {"shift", false, [](TFravoImage& d) { PosunoutUV(d, -3, 2); }},
        {"shift of a region", true, [](TFravoImage& d) { PosunoutUV(d, 4, -1); }},
        {"flip about a horizontal axis", false, [](TFravoImage& d) { preklopitUV(d, true); }},
        {"mirror of a region", true, [](TFravoImage& d) { preklopitUV(d, false); }},
        {"sharp rotation", false, [](TFravoImage& d) { otocitLibUV(d, 0.9, false); }},
        {"smoothed rotation of a region", true, [](TFravoImage& d) { otocitLibUV(d, -2.2, true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.popis);
        const Bitmap zdroj = ocislovany(11, 8);
        ScriptedInteraction ui1, ui2;
        TFravoImage puvodni(ui1, zdroj, QStringLiteral("a.bmp"));
        TFravoImage prehravany(ui2, zdroj, QStringLiteral("b.bmp"));
        if (k.oblast) {
            // The same rectangle and index −1 in both documents, so the counterpart search finds a
            // match.
            puvodni.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 1, 7, 5, -1);
            prehravany.vytvorObdelnikovouOblast(QStringLiteral("R"), 2, 1, 7, 5, -1);
        }
        k.operace(puvodni);
        prehraj(prehravany, *puvodni.log().getPosledniOperace());
        EXPECT_TRUE(stejne(prehravany.aktivBitmap().bmp, puvodni.aktivBitmap().bmp));
        EXPECT_EQ(prehravany.log().getPosledniOperace()->par, puvodni.log().getPosledniOperace()->par);
        // Replay opens exactly one window, with the same first phase title as the operation
        // itself.
        ASSERT_EQ(ui2.progressy().size(), 1u);
        EXPECT_EQ(ui2.progressy()[0].faze.at(0).titulek, ui1.progressy().at(0).faze.at(0).titulek);
    }
}

} // namespace
} // namespace fravo
