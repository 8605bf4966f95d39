// An operation whose worker fails is still finished: the shown picture is rebuilt from
// the state the worker left, and the progress window is closed.
#include "document_fixture.h"

#include "core/constants.h"
#include "core/errors.h"
#include "document/operation_run.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(OperationRun, AWorkerThatThrowsStillFinishesTheOperation)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, test::ocislovanyObrazek(6, 5), QStringLiteral("a.bmp"));
    for (int i = 0; i < GpocetZpet + 1; ++i)
        test::pridejKPixelum(doc, 1);
    const Bitmap& shown = doc.zobrazenyObraz(); // built now, so a stale copy would stay
    const uint64_t verze = doc.verzeObrazu();
    const TColor pred = shown.pixel(2, 2);

    EXPECT_THROW(spustVAktivniOblasti(doc, iInvertujBarvy, {},
                                      [&](std::shared_ptr<TOblast>& oblast) {
                                          BehOperace beh(doc, oblast, QStringLiteral("Test"));
                                          doc.aktivBitmap().bmp.nastavPixel(2, 2, 0x123456);
                                          throw Chyba(QStringLiteral("selhání"));
                                      }),
                 Chyba);

    EXPECT_NE(doc.verzeObrazu(), verze);
    EXPECT_NE(pred, 0x123456u);
    EXPECT_EQ(doc.zobrazenyObraz().pixel(2, 2), 0x123456u);
    EXPECT_EQ(doc.pocetBMP(), GpocetZpet);
    EXPECT_TRUE(doc.upraveno());
    ASSERT_FALSE(ui.progressy().empty());
    EXPECT_TRUE(ui.progressy().back().ukoncen);
}

} // namespace
} // namespace fravo
