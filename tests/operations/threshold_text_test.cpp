// The threshold parameter text and the numbers and checks of the threshold dialogs.
#include "operations/threshold/threshold_text.h"

#include "core/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fravo {
namespace {

using V = std::vector<int32_t>;

// With n numbers, the first (n − 1) / 2 are thresholds and the remaining (n + 1) / 2 are levels: 3
// gives 1 + 2, 5 gives 2 + 3, 7 gives 3 + 4. Spaces around a number are accepted, and so is a
// missing final ';'. Levels outside 0..255 and unsorted thresholds are kept as read. textPrahovani
// writes a ';' after every number.
TEST(ThresholdText, ReadsThresholdsThenLevelsWithOrWithoutTheFinalSeparator)
{
    struct Pripad {
        const char* text;
        V prahy, hodnoty;
    };
    const Pripad pripady[] = {
        {"127;0;255;", {127}, {0, 255}},
        {"127;0;255", {127}, {0, 255}},
        {"63;126;189;0;95;158;255;", {63, 126, 189}, {0, 95, 158, 255}},
        {" 10 ;-5;300;", {10}, {-5, 300}},
        {"200;100;1;2;3;", {200, 100}, {1, 2, 3}}, // unsorted is read as it is
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        const ParametryPrahovani par = ctiParametryPrahovani(QString::fromUtf8(p.text));
        EXPECT_EQ(par.prahy, p.prahy);
        EXPECT_EQ(par.hodnoty, p.hodnoty);
    }
    EXPECT_EQ(textPrahovani({{63, 126, 189}, {0, 95, 158, 255}}), QStringLiteral("63;126;189;0;95;158;255;"));
}

// Zero numbers, or an even count of them, cannot split into thresholds plus one more level, and
// throws Chyba. A letter, a decimal or an empty field throws the more specific ChybaKonverze.
TEST(ThresholdText, ATextThatLeavesAClassWithoutALevelOrHoldsANonIntegerThrows)
{
    // An even count would have the worker read a level past the last one.
    for (const char* text : {"", ";", "127;", "127;0;", "127;0;255;7;", "1;2;3;4;5;6;"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ctiParametryPrahovani(QString::fromUtf8(text)), Chyba);
    }
    for (const char* text : {"12a;0;255;", "127;0;2.5;", "127;;255;"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ctiParametryPrahovani(QString::fromUtf8(text)), ChybaKonverze);
    }
}

// The thresholds are k · Floor(255 / (n + 1)) for k = 1..n. For n = 3 that is 63, 126, 189, not
// Floor(2 · 255 / 4) = 127. For n = 10 the step is 23. The levels are 0 and 255 at the ends, with
// the midpoint of each adjacent threshold pair between them.
TEST(ThresholdDialogNumbers, EvenThresholdsAndMiddleLevels)
{
    EXPECT_EQ(rovnomernePrahy(1), V({127}));
    EXPECT_EQ(rovnomernePrahy(3), V({63, 126, 189}));
    EXPECT_EQ(rovnomernePrahy(10), V({23, 46, 69, 92, 115, 138, 161, 184, 207, 230}));
    // Round(94.5) = 95 and Round(157.5) = 158: halves go up.
    EXPECT_EQ(stredyHodnot({63, 126, 189}), V({0, 95, 158, 255}));
    EXPECT_EQ(stredyHodnot({127}), V({0, 255}));
}

// Returns the message of a thrown Chyba, or an empty string when nothing is thrown, so a missing
// error shows as a text mismatch.
QString zpravaChyby(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Chyba& e) {
        return e.zprava();
    }
    return {};
}

// Equal adjacent thresholds (10, 10) and a level of 300 pass the check. A decreasing pair gives
// the order message, and a non-integer in either list gives the fill-in message. ctiPocetPrahu
// accepts 1 and 10; each listed bad input gives the same message.
TEST(ThresholdDialogNumbers, TypedValuesAreCheckedWithTheDialogsMessages)
{
    const auto q = [](const char* s) { return QString::fromUtf8(s); };
    const ParametryPrahovani p = ctiPolePrahovani({q("10"), q("10"), q("20")}, {q("0"), q("1"), q("2"), q("300")});
    EXPECT_EQ(p.prahy, V({10, 10, 20}));
    EXPECT_EQ(p.hodnoty, V({0, 1, 2, 300}));
    EXPECT_EQ(zpravaChyby([&] { ctiPolePrahovani({q("20"), q("10")}, {q("0"), q("1"), q("2")}); }),
              q("Prahy nejsou zadány postupně."));
    EXPECT_EQ(zpravaChyby([&] { ctiPolePrahovani({q("x")}, {q("0"), q("1")}); }),
              q("Parametry nejsou vyplněny správně."));
    EXPECT_EQ(zpravaChyby([&] { ctiPolePrahovani({q("1")}, {q("0"), q("1.5")}); }),
              q("Parametry nejsou vyplněny správně."));

    EXPECT_EQ(ctiPocetPrahu(q("1")), 1);
    EXPECT_EQ(ctiPocetPrahu(q("10")), 10);
    for (const char* s : {"0", "11", "-1", "3.5", "tri", ""})
        EXPECT_EQ(zpravaChyby([&] { ctiPocetPrahu(q(s)); }), q("Musíte zadat celé číslo v rozsahu <0,10>.")) << s;

    const ParametryPodmPrahu a = ctiParametryPodmPrahu(q("85"), q("170"), q("0"), q("255"));
    EXPECT_EQ(V({a.P1, a.P2, a.H1, a.H2}), V({85, 170, 0, 255}));
    // Thresholds given the wrong way round swap together with their values.
    const ParametryPodmPrahu b = ctiParametryPodmPrahu(q("170"), q("85"), q("10"), q("200"));
    EXPECT_EQ(V({b.P1, b.P2, b.H1, b.H2}), V({85, 170, 200, 10}));
    EXPECT_EQ(zpravaChyby([&] { ctiParametryPodmPrahu(q("85"), q("x"), q("0"), q("255")); }),
              q("Nesprávné hodnoty"));
}

} // namespace
} // namespace fravo
