/*
 * Checks the text form of regions read by strToOblast. Every shape kind written with toStr must
 * read back into a region and family that write the same text and cover the same pixels,
 * hand-written texts must give the expected shape kinds, and broken texts must end in one of three
 * outcomes. A result of strToOblast tests true only when a region was read; its region then points
 * at the family returned beside it. Text errors throw ChybaTextuOblasti, whose message quotes the
 * offending text and is shortened when that text is huge, and oversized shapes throw
 * ChybaVelikosti.
 */
#include "regions/region_text.h"

#include "core/constants.h"
#include "core/errors.h"
#include "regions/curve.h"
#include "regions/ellipse.h"
#include "regions/free_form.h"
#include "regions/rectangle.h"
#include "region_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace fravo {
namespace {

TEST(StrToOblast, EveryShapeReadsBackToTheSameTextAndPixels)
{
    // The two families differ in name, index and whole-image flag, so the read-back family is
    // checked against both kinds of value.
    TRodina r(QStringLiteral("Bublina"), -7, false);
    TRodina cely(QString(), 0, true);
    // Besides plain sizes, the parameters carry many significant digits, very small and very large
    // magnitudes, a negative value and an angle just short of GpiD, so the text must keep enough
    // of each number to rebuild the same pixels when read.
    const std::shared_ptr<TOblast> oblasti[] = {
        TObdelnikova::create(&r, 5, 5, 10, 20, 0.5, 2.6),
        TObdelnikova::create(&cely, 60.2, 60.2, 49.5, 24.5, 0.46, 2.68),
        TObdelnikova::create(&r, 3.1234567890123, 1e-7, -4.75, 1e5, 1 / 3.0, GpiD - 1e-9),
        TElypticka::create(&r, 10.5, 12, 3, 2, -0.25),
        TElypticka::create(&r, 1e-5, 0.1, 7.123456789012345, 2, 9.5),
        TVolna::create(&r, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
        TKrivka::create(&r, {{-3, 2}, {-2, 3}, {7, 7}}),
    };
    for (const auto& o : oblasti) {
        const QString text = o->toStr();
        // The read creates its own family, so the region's family pointer is compared with the
        // returned one rather than with r or cely.
        const NactenaOblast n = strToOblast(text);
        ASSERT_TRUE(n) << text.toStdString();
        // Writing the read region again must give the very same text, which catches a field read
        // into the wrong parameter as well as lost digits.
        EXPECT_EQ(n.oblast->toStr(), text);
        EXPECT_EQ(n.oblast->rodina(), n.rodina.get());
        EXPECT_EQ(n.rodina->GetNazev(), o->getNazev());
        EXPECT_EQ(n.rodina->GetObtainedIndex(), o->getObtainedIndex());
        EXPECT_EQ(n.rodina->celySnimek(), o->rodina()->celySnimek());
        // Comparing the row forms pixel by pixel shows the rebuilt shape is the same on the image,
        // not only in its text.
        EXPECT_EQ(testy::bodyRadku(*n.oblast), testy::bodyRadku(*o)) << text.toStdString();
    }
}

TEST(StrToOblast, ReadsTheWrittenExamples)
{
    // The asterisk after the shape letter goes with a family read as whole-image, with the name
    // taken from the third field and the index from the second.
    const NactenaOblast cely = strToOblast(QStringLiteral("o:2:A:o:*:1:1:1:1:0:1.5707963:"));
    ASSERT_TRUE(cely);
    EXPECT_TRUE(cely.rodina->celySnimek());
    EXPECT_EQ(cely.rodina->GetNazev(), QStringLiteral("A"));
    EXPECT_EQ(cely.rodina->GetObtainedIndex(), 2);
    ASSERT_TRUE(std::dynamic_pointer_cast<TObdelnikova>(cely.oblast));

    const NactenaOblast trojuhelnik = strToOblast(QStringLiteral("o:2:T:v:10:10:11:11:10:12:"));
    ASSERT_TRUE(trojuhelnik);
    EXPECT_FALSE(trojuhelnik.rodina->celySnimek());
    const auto volna = std::dynamic_pointer_cast<TVolna>(trojuhelnik.oblast);
    ASSERT_TRUE(volna);
    // The free form keeps its points, in written order, as its outline.
    EXPECT_EQ(volna->hranice(), (TSeznamBodu{{10, 10}, {11, 11}, {10, 12}}));

    // Pairs are read while both halves exist: a trailing odd field is ignored.
    const NactenaOblast licha = strToOblast(QStringLiteral("o:4:C:k:1:2:3:"));
    ASSERT_TRUE(licha);
    // Three numbers give one point, (1, 2); the 3 has no partner and is dropped without an error.
    EXPECT_EQ(std::dynamic_pointer_cast<TKrivka>(licha.oblast)->seznamBodu(), (TSeznamBodu{{1, 2}}));
}

// The three outcomes a text can have: no region and no error, a text error, or a size error.
enum class Vysledek { nic, chybaTextu, chybaVelikosti };

TEST(StrToOblast, MalformedTextsGiveNothingOrATypedErrorNeverACrash)
{
    struct Case { const char* text; Vysledek ocekavano; };
    // Texts with an unknown or empty first field or an unknown shape letter give an empty result.
    // Truncated texts, non-numbers, an eleven-digit index, infinite or NaN values, point lists
    // with no complete pair, a lone coordinate and fractional curve coordinates are text errors.
    // Parameters whose shape would be too large are size errors.
    const Case cases[] = {
        {"", Vysledek::nic},
        {"x:1:A:o::1:1:1:1:0:1:", Vysledek::nic},
        {":1:A:o::1:1:1:1:0:1:", Vysledek::nic},
        {"o:1:A:z:1:2:", Vysledek::nic},
        {"o:1:A:oo::1:1:1:1:0:1:", Vysledek::nic},
        {"o:1:A:", Vysledek::chybaTextu},
        {"oops", Vysledek::chybaTextu},
        {"o:x:A:e:1:2:3:4:0:", Vysledek::chybaTextu},
        {"o:99999999999:A:e:1:2:3:4:0:", Vysledek::chybaTextu},
        {"o:1:A:o::1:1:1:1:0:", Vysledek::chybaTextu},
        {"o:1:A:e:1:2:3:", Vysledek::chybaTextu},
        {"o:1:A:e:1:2:abc:4:0:", Vysledek::chybaTextu},
        {"o:1:A:e:1:2::4:0:", Vysledek::chybaTextu},
        {"o:1:A:o::1:1:1:1:0:NAN:", Vysledek::chybaTextu},
        {"o:1:A:o::1:1:INF:1:0:1:", Vysledek::chybaTextu},
        {"o:1:A:e:1:1:1:1:-inf:", Vysledek::chybaTextu},
        {"o:1:A:v:", Vysledek::chybaTextu},
        {"o:1:A:v:5:", Vysledek::chybaTextu},
        {"o:1:A:v:1:x:", Vysledek::chybaTextu},
        {"o:1:A:k:1.5:2:", Vysledek::chybaTextu},
        {"o:1:A:o::0:0:1e12:1e12:0.7:2.3:", Vysledek::chybaVelikosti},
        {"o:1:A:o::1e300:0:1:1:0:1:", Vysledek::chybaVelikosti},
        {"o:1:A:o::0:0:1e308:1e308:0.7:2.3:", Vysledek::chybaVelikosti},
        {"o:1:A:e:0:0:1e9:1e9:0:", Vysledek::chybaVelikosti},
        {"o:1:A:e:0:0:1e300:1e-300:0.3:", Vysledek::chybaVelikosti},
        {"o:1:A:v:0:0:100000:100000:", Vysledek::chybaVelikosti},
        {"o:1:A:k:0:0:300000000:0:", Vysledek::chybaVelikosti},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        switch (c.ocekavano) {
        case Vysledek::nic:
            EXPECT_FALSE(strToOblast(text)) << c.text;
            break;
        case Vysledek::chybaTextu:
            // Any other exception type escapes the catch and fails the test through gtest, so only
            // the text error counts as a pass here.
            try {
                strToOblast(text);
                ADD_FAILURE() << c.text << ": no error";
            } catch (const ChybaTextuOblasti& e) {
                // For these short texts the message quotes the whole input.
                EXPECT_TRUE(e.zprava().contains(text)) << e.what();
            }
            break;
        case Vysledek::chybaVelikosti:
            EXPECT_THROW(strToOblast(text), ChybaVelikosti) << c.text;
            break;
        }
    }
}

TEST(StrToOblast, ErrorMessagesQuoteOnlyTheStartOfAHugeText)
{
    // The 20000 pairs take 4 characters for i % 50 below 10 and 6 otherwise, 280 per 50 pairs, so
    // about 112000 characters come before the bad field.
    QString text = QStringLiteral("o:1:A:v:");
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("%1:%1:").arg(i % 50);
    text += QStringLiteral("x:1:");
    try {
        strToOblast(text);
        FAIL() << "no error";
    } catch (const ChybaTextuOblasti& e) {
        // The message stays under 300 characters yet still names the bad field "x" in double
        // quotes.
        EXPECT_LT(e.zprava().size(), 300);
        EXPECT_TRUE(e.zprava().contains(QStringLiteral("\"x\"")));
    }
}

} // namespace
} // namespace fravo
