// A filter or threshold record whose text slot cannot be read fails its replay with a
// typed error instead of filtering with a half-read matrix or table.
#include "colour_test_support.h"
#include "core/errors.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/procedure/run_procedure.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace fravo {
namespace {

TEST(FilterAndThresholdReplay, AnUnreadableTextSlotThrowsATypedError)
{
    struct Pripad {
        TTypOperace typ;
        const char* text;
    };
    const Pripad pripady[] = {
        {iLinearniFiltr, "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;"}, // 24 items
        {iLinearniFiltr, "a;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
        {iPrahovat, "127;0;"},
        {iPrahovat, "127;x;255;"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, test::pestryObrazek(4, 4), QStringLiteral("a.bmp"));
        TParametry sloty;
        sloty[0] = QString::fromUtf8(p.text);
        const TFravoOperace op(doc.getAktivniOblast(), nullptr, p.typ, sloty);
        EXPECT_THROW(runProcedure(doc, op), Chyba);
    }
}

} // namespace
} // namespace fravo
