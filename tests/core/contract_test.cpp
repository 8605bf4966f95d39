// A public function called against its contract throws in every build, so a broken
// caller stops at the call instead of reading outside memory further on.
#include "core/errors.h"
#include "core/spreadsheet.h"
#include "core/string_grid.h"
#include "neural/fravo_perceptronova.h"
#include "neural/perceptron.h"
#include "neural/tool_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fravo {
namespace {

TEST(Contract, BrokenCallsThrowInsteadOfRunningOn)
{
    TStringGrid grid(2, 3);
    EXPECT_THROW(grid.cells(2, 0), ChybaPouziti);
    EXPECT_THROW(grid.cells(0, -1), ChybaPouziti);
    EXPECT_THROW(grid.resize(-1, 2), ChybaPouziti);
    EXPECT_NO_THROW(grid.cells(1, 2));

    EXPECT_THROW(nazevBunky(0, 1), ChybaPouziti);
    EXPECT_EQ(nazevBunky(1, 1), QStringLiteral("A1"));

    const TPerceptronova sit(3, 1, {2}, 1.0, 0.5, 7u);
    TPerceptronova::Pamet pamet;
    sit.pripravPamet(pamet);
    const std::vector<double> dva(2, 0.5), tri(3, 0.5);
    EXPECT_THROW(sit.vyhodnot(dva, pamet), ChybaPouziti);
    EXPECT_NO_THROW(sit.vyhodnot(tri, pamet));
    TPerceptronova::Pamet cizi;
    EXPECT_THROW(sit.vyhodnot(tri, cizi), ChybaPouziti);
}

TEST(Contract, ToolListTakesOnlyItsOwnTools)
{
    SeznamNastroju seznam;
    EXPECT_THROW(seznam.pridej(nullptr), ChybaPouziti);
    TFravoPerceptronova cizi(9, {2}, 1.0, 0.5, 10, 10, TTypVstupuPerceptronNeural(0), QStringLiteral("cizí"), 3u);
    EXPECT_THROW(seznam.nastavAktivNastroj(&cizi), ChybaPouziti);
    EXPECT_NO_THROW(seznam.nastavAktivNastroj(nullptr));
}

} // namespace
} // namespace fravo
