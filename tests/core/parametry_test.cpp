/*
 * Tests Parametr, which holds an integer, a real, a boolean, text or nothing and converts between
 * these on request, and TParametry, which indexes a set of them. The fixture sets a Czech locale
 * for each test through test::Lokalizace, so reals print and parse with a decimal comma. A text
 * that cannot be converted throws ChybaKonverze carrying that text.
 */
#include "core/parametry.h"

#include "core/errors.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace fravo {
namespace {

class ParametryTest : public ::testing::Test {
protected:
    const test::Lokalizace lokalizace_{QLocale(QLocale::Czech)};
};

TEST_F(ParametryTest, ConversionsBetweenKinds)
{
    TParametry par;
    par[0] = int32_t(7);
    par[1] = 2.5;
    par[2] = true;
    par[3] = QStringLiteral("3,25");
    par[4] = QStringLiteral("False");

    // A slot never assigned reads as empty and converts to an empty string and zero.
    EXPECT_TRUE(par[15].jePrazdny());
    EXPECT_EQ(par[15].naText(), QString());
    EXPECT_EQ(par[15].naCele(), 0);

    EXPECT_EQ(par[0].naText(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(par[0].naRealne(), 7);
    EXPECT_TRUE(par[0].naBool());

    EXPECT_EQ(par[1].naText(), QStringLiteral("2,5")); // the user's locale
    // 2.5 becomes 3, so the integer conversion rounds rather than truncating.
    EXPECT_EQ(par[1].naCele(), 3);

    EXPECT_EQ(par[2].naText(), QStringLiteral("True"));
    EXPECT_EQ(par[2].naCele(), 1);

    EXPECT_DOUBLE_EQ(par[3].naRealne(), 3.25);
    // Boolean text is matched without regard to case: "False" and "true" both parse.
    EXPECT_FALSE(par[4].naBool());
    EXPECT_TRUE(Parametr(QStringLiteral("true")).naBool());
}

TEST_F(ParametryTest, TextRoundTripKeepsTheValue)
{
    for (double x : {0.1, -1234567.125, 1e-12, 3.141592653589793}) {
        const Parametr p(x);
        // The text form must keep enough digits for 1e-12 and pi to read back within the four ulps
        // EXPECT_DOUBLE_EQ allows.
        EXPECT_DOUBLE_EQ(Parametr(p.naText()).naRealne(), x) << x;
    }
}

TEST_F(ParametryTest, BadTextRaisesATypedErrorWithTheText)
{
    try {
        Parametr(QStringLiteral("abc")).naRealne();
        FAIL();
    } catch (const ChybaKonverze& e) {
        EXPECT_EQ(e.text(), QStringLiteral("abc"));
    }
    EXPECT_THROW(Parametr(QStringLiteral("ano")).naBool(), ChybaKonverze);
    // 1e20 does not fit an integer, so the integer conversion throws instead of wrapping.
    EXPECT_THROW(Parametr(QStringLiteral("1e20")).naCele(), ChybaKonverze);
}

TEST_F(ParametryTest, AGroupSeparatorNeverMakesThousands)
{
    // Under a dot locale the comma is the group separator: "1,500" from a comma-locale
    // file must not become 1500.
    lokalizace_.nastav(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_THROW(Parametr(QStringLiteral("1,500")).naRealne(), ChybaKonverze);
    EXPECT_DOUBLE_EQ(Parametr(QStringLiteral("1.5")).naRealne(), 1.5);
    // Under a comma locale the space groups thousands there.
    lokalizace_.nastav(QLocale(QLocale::Czech));
    EXPECT_DOUBLE_EQ(Parametr(QStringLiteral("1,500")).naRealne(), 1.5);
    // Grouped digits are rejected, so only plain digits with the locale's decimal separator parse.
    EXPECT_THROW(Parametr(QStringLiteral("1 500")).naRealne(), ChybaKonverze);
}

} // namespace
} // namespace fravo
