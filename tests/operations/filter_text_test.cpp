// The filter matrix text, the linear filter dialog's grid and its presets.
#include "operations/filter/linear_presets.h"
#include "operations/filter/matrix_text.h"

#include "core/errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace fravo {
namespace {

// Runs f and returns the message of the Chyba it throws, or an empty string if it throws none.
// Other exception types pass through.
QString zpravaChyby(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Chyba& e) {
        return e.zprava();
    }
    return {};
}

TEST(MatrixText, WritesElementOrderWithDotsAndReadsItBack)
{
    TMatice m{};
    m[size_t(indexMatice(-1, 0))] = -0.5; // element (dx + 2)·5 + (dy + 2) = 7
    m[size_t(indexMatice(0, 0))] = 3;
    m[24] = 1.0 / 16;
    const QString text = maticeNaText(m);
    // Every element is followed by ';' and uses '.' as the decimal point; 1/16 is written as
    // 0.0625.
    EXPECT_EQ(text, QStringLiteral("0;0;0;0;0;0;0;-0.5;0;0;0;0;3;0;0;0;0;0;0;0;0;0;0;0;0.0625;"));
    EXPECT_EQ(textNaMatici(text), m);
    EXPECT_EQ(textNaMatici(text.chopped(1)), m); // without the final separator
}

TEST(MatrixText, AnythingButTwentyFiveRealsThrows)
{
    // Exactly 25 numbers are accepted. 24 numbers, 26 numbers and an empty text throw Chyba, and
    // an item that is not a number throws ChybaKonverze.
    const QString dvacetCtyri = QStringLiteral("1;").repeated(24);
    EXPECT_THROW(textNaMatici(dvacetCtyri), Chyba);
    EXPECT_THROW(textNaMatici(dvacetCtyri + QStringLiteral("1;1;")), Chyba);
    EXPECT_THROW(textNaMatici(QString()), Chyba);
    EXPECT_THROW(textNaMatici(dvacetCtyri + QStringLiteral("x;")), ChybaKonverze);
}

TEST(LinearFilterGrid, CellsDividedByTheDenominatorWithTheDialogsMessages)
{
    std::array<QString, 25> bunky;
    bunky.fill(QStringLiteral("0"));
    bunky[0] = QStringLiteral("2");  // row dy = −2, column dx = −2
    bunky[1] = QStringLiteral("-4"); // row dy = −2, column dx = −1
    bunky[5] = QStringLiteral("1");  // row dy = −1, column dx = −2
    // Each cell is divided by the denominator: 2/4 = 0.5, −4/4 = −1 and 1/4 = 0.25. Cells run row
    // by row with the row as dy, so cell 1 lands at indexMatice(−1, −2).
    const TMatice m = maticeZPoli(bunky, QStringLiteral("4"));
    EXPECT_EQ(m[size_t(indexMatice(-2, -2))], 0.5);
    EXPECT_EQ(m[size_t(indexMatice(-1, -2))], -1.0);
    EXPECT_EQ(m[size_t(indexMatice(-2, -1))], 0.25);

    EXPECT_EQ(zpravaChyby([&] { maticeZPoli(bunky, QStringLiteral("0")); }),
              QStringLiteral("Jmenovatel nesmí být roven 0."));
    // One unreadable cell is enough for the field message, even with a valid denominator.
    bunky[7] = QStringLiteral("1,5x");
    EXPECT_EQ(zpravaChyby([&] { maticeZPoli(bunky, QStringLiteral("1")); }),
              QStringLiteral("Nesprávně vyplněné pole."));
}

TEST(LinearFilterPresets, TheButtonsTheirInnerCellsAndDenominators)
{
    const auto p = predvolbyFiltru();
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[0].nazevText(), QStringLiteral("Dolní propust"));
    EXPECT_EQ(p[1].nazevText(), QStringLiteral("Horní propust - čtyřkolí"));
    EXPECT_EQ(p[3].nazevText(), QStringLiteral("Reliéf"));
    EXPECT_EQ(p[7].nazevText(), QStringLiteral("Sobel - vertikální"));
    EXPECT_EQ(p[8].nazevText(), QStringLiteral("Gauss"));

    // Sobel vertical: row dy = −1 reads −1 0 1, so (dx, dy) = (1, −1) is 1.
    const std::array<QString, 25> b = p[7].bunky();
    // Cell index = (dy + 2)·5 + (dx + 2). Cell 1·5 + 3 is therefore dy = −1, dx = 1, and cell 2·5
    // + 1 is dy = 0, dx = −1.
    EXPECT_EQ(b[size_t(1 * 5 + 1)], QStringLiteral("-1"));
    EXPECT_EQ(b[size_t(1 * 5 + 3)], QStringLiteral("1"));
    EXPECT_EQ(b[size_t(2 * 5 + 1)], QStringLiteral("-2"));
    EXPECT_EQ(b[0], QStringLiteral("0"));
    EXPECT_EQ(p[7].matice()[size_t(indexMatice(1, -1))], 1.0);
    EXPECT_EQ(p[7].matice()[size_t(indexMatice(-1, 0))], -2.0);
    EXPECT_EQ(p[1].bunky()[size_t(2 * 5 + 1)], QStringLiteral("-0.5"));

    for (const PredvolbaFiltru& f : p) {
        SCOPED_TRACE(f.nazev);
        const TMatice m = f.matice();
        double soucet = 0;
        for (int i = 0; i < 25; ++i) {
            // Matrix elements are in the transposed order: i / 5 gives dx and i % 5 gives dy.
            const int dx = i / 5 - 2, dy = i % 5 - 2;
            // Presets fill only the inner 3 × 3; every element on the outer ring must be zero.
            if (std::abs(dx) == 2 || std::abs(dy) == 2) {
                EXPECT_EQ(m[size_t(i)], 0.0);
            }
            soucet += m[size_t(i)];
        }
        // Smoothing and sharpening keep a uniform area; edge detectors give zero.
        const bool hranovy = f.nazevText().startsWith(QStringLiteral("Laplace"))
                             || f.nazevText().startsWith(QStringLiteral("Sobel"))
                             || f.nazevText() == QStringLiteral("Reliéf");
        // The weights must sum to 1, or to 0 for the edge detectors, within 1e-12 to allow for
        // fractions such as −0.5.
        EXPECT_NEAR(soucet, hranovy ? 0.0 : 1.0, 1e-12);
    }
}

} // namespace
} // namespace fravo
