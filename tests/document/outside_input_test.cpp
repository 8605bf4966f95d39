// Calls that take what another document or a file brought refuse it with an error
// the caller can show, and leave the document as it was.
#include "document_fixture.h"

#include "core/errors.h"
#include "document/operation.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(OutsideInput, RefusedRecordsAndMovesLeaveTheDocumentAsItWas)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, test::ocislovanyObrazek(4, 3), QStringLiteral("a.bmp"));
    const TFravoOperace bezOblasti(nullptr, nullptr, iInvertujBarvy);
    EXPECT_THROW(doc.zaznamenejOperaciPostupu(bezOblasti), Chyba);
    EXPECT_THROW(doc.posunZpet(), Chyba);
    EXPECT_THROW(doc.posunVpred(), Chyba);
    EXPECT_EQ(doc.log().size(), 1u);
    EXPECT_EQ(doc.pocetBMP(), 1);
    EXPECT_EQ(doc.pocetBMPprev(), 0);
}

} // namespace
} // namespace fravo
