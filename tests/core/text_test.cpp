/*
 * Tests the number and text helpers. It covers realNaText's general form and its round trip
 * through textNaReal, the parsers' accept and reject rules, the cleaners for typed text, cutting
 * and padding of decimals, splitting on a separator, a few small helpers, and overVstup's checks
 * with the messages it sends through an Interaction. Cases that depend on the locale run under a
 * Czech QLocale set through test::Lokalizace, so comma handling does not depend on the machine's
 * settings. ScriptedMessages keeps every message in order, so the overVstup tests can compare the
 * exact texts and their count.
 */
#include "core/text.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/progress.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace fravo {
namespace {

// overVstup only ever shows messages.
struct ScriptedMessages : Interaction {
    // Every text passed to zprava, in call order; the OverVstup tests check both how many there
    // are and each one.
    std::vector<QString> zpravy;
    void zprava(const QString& text) override { zpravy.push_back(text); }
    // Both progress factories return null, so a caller that asked for a window would get nothing
    // to drive.
    std::unique_ptr<TFormMessageProgress> novyProgress() override { return nullptr; }
    std::unique_ptr<TFormMessageDoubleProgress> novyDvojityProgress() override { return nullptr; }
};

TEST(RealNaText, GeneralFormWithDot)
{
    struct Case { double x; const char* expected; };
    // Worked bounds of the general form. 123456789012345 has 15 digits and stays plain, but 1e15
    // switches to "1E15". 0.00001 stays plain, but 0.000001 becomes "1E-6". 1/3 is cut to 15
    // significant digits. The exponent uses a capital E with no plus sign and no leading zeros.
    for (const Case c : {Case{0, "0"}, {10, "10"}, {0.5, "0.5"}, {-2.25, "-2.25"}, {1.0 / 3, "0.333333333333333"},
                         {123456789012345, "123456789012345"}, {1e15, "1E15"}, {1.5e20, "1.5E20"},
                         {0.0001, "0.0001"}, {0.00001, "0.00001"}, {0.000001, "1E-6"}, {-3.5e-9, "-3.5E-9"},
                         {1.5707963, "1.5707963"}, {100, "100"}})
        EXPECT_EQ(realNaText(c.x), QString::fromLatin1(c.expected)) << c.x;
}

TEST(RealNaText, RoundTripsThroughTextNaReal)
{
    // The tolerance is relative, |x|·1e-14, which fits 15 significant digits; for 0.1 it is 1e-15.
    // The list has no zero, because a zero tolerance would demand an exact match.
    for (double x : {0.1, 2.6, 3.141592653589793, -1e-7, 12345.678, 1e300, 4095.5})
        EXPECT_NEAR(textNaReal(realNaText(x)), x, std::abs(x) * 1e-14) << x;
}

TEST(TextNaReal, AcceptsDotOrFirstCommaRegardlessOfLocale)
{
    // The Czech decimal separator is a comma, yet the dot form below still parses, so textNaReal
    // does not follow the locale.
    const test::Lokalizace lokalizace{QLocale(QLocale::Czech)};
    EXPECT_DOUBLE_EQ(textNaReal(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(textNaReal(QStringLiteral("1,5")), 1.5);
    // Surrounding spaces are ignored and an exponent is accepted: -2E3 reads as -2000.
    EXPECT_DOUBLE_EQ(textNaReal(QStringLiteral(" -2E3 ")), -2000);
    EXPECT_DOUBLE_EQ(textNaReal(QStringLiteral("+7")), 7);
}

TEST(TextNaReal, RejectsWhatIsNotANumberAndCarriesTheText)
{
    // Each kind of reject: empty text, letters, a second separator ("1.2.3", "1,2,3", so only the
    // first comma acts as the point), the nan and inf words, overflow (1e999), trailing junk, a
    // double sign, a hex prefix, an inner space and a non-Latin letter.
    for (const char* bad : {"", "abc", "1.2.3", "1,2,3", "nan", "inf", "1e999", "12x", "--1", "0x10", "1 2", "ř"}) {
        try {
            textNaReal(QString::fromUtf8(bad));
            // Reached only when textNaReal returned instead of throwing.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const ChybaKonverze& e) {
            // The exception carries the rejected input unchanged, so a caller can quote it back to
            // the user.
            EXPECT_EQ(e.text(), QString::fromUtf8(bad));
        }
    }
}

TEST(TextNaCele, ReadsWholeNumbersOnly)
{
    // Spaces are trimmed here too. A fraction is refused rather than cut off, and 99999999999 is
    // refused because it lies outside the range of the result.
    EXPECT_EQ(textNaCele(QStringLiteral(" -42 ")), -42);
    EXPECT_THROW(textNaCele(QStringLiteral("4.2")), ChybaKonverze);
    EXPECT_THROW(textNaCele(QStringLiteral("99999999999")), ChybaKonverze);
    EXPECT_THROW(textNaCele(QString()), ChybaKonverze);
}

TEST(Ocisti, TypedTextBecomesAValidNumber)
{
    struct Case { const char* in; const char* real; const char* whole; };
    // Worked cleanups. "-.5" gives real "-0.5" (a zero is put before the point) but whole "-5"
    // (the point is dropped and the digits kept). "1,2,3" gives "1.23": the first comma becomes
    // the point and later separators vanish. "5-3" gives "53" because a minus survives only at the
    // front. Empty or sign-only input gives "0".
    for (const Case c : {Case{"-.5", "-0.5", "-5"}, {"1,2,3", "1.23", "123"}, {"12.", "12", "12"},
                         {"abc", "0", "0"}, {"--5", "-5", "-5"}, {"", "0", "0"}, {"-", "0", "0"},
                         {"5-3", "53", "53"}, {",", "0", "0"}, {"a1b.2c", "1.2", "12"}}) {
        EXPECT_EQ(ocistiRealneCislo(QString::fromLatin1(c.in)), QString::fromLatin1(c.real)) << c.in;
        EXPECT_EQ(ocistiCeleCislo(QString::fromLatin1(c.in)), QString::fromLatin1(c.whole)) << c.in;
    }
}

TEST(Desetiny, CutAndPad)
{
    struct Case { const char* in; int n; const char* pad; const char* cut; };
    // The pad column is for naPocetDesetin, which fills missing decimals with zeros ("3" becomes
    // "3.00"). The cut column is for orizniDesetiny, which only shortens ("3.1", "3" and "2." stay
    // as given). Both keep the separator they found, so a comma stays a comma.
    for (const Case c : {Case{"3.14159", 2, "3.14", "3.14"}, {"3.1", 2, "3.10", "3.1"}, {"3", 2, "3.00", "3"},
                         {"3,14159", 2, "3,14", "3,14"}, {"2.75", 0, "2.7", "2.7"}, {"2.", 1, "2.0", "2."}})
    {
        EXPECT_EQ(naPocetDesetin(QString::fromLatin1(c.in), c.n), QString::fromLatin1(c.pad)) << c.in;
        EXPECT_EQ(orizniDesetiny(QString::fromLatin1(c.in), c.n), QString::fromLatin1(c.cut)) << c.in;
    }
}

TEST(RozdelText, PiecesBetweenSeparators)
{
    struct Case { const char* in; std::vector<const char*> pieces; };
    // Splitting rules shown: a trailing separator adds no empty piece ("a:b:" gives a, b), while a
    // doubled one inside does. ":" gives a single empty piece, empty text gives none, and text
    // without a separator comes back whole.
    const Case cases[] = {
        {"a:b:", {"a", "b"}}, {"a::b", {"a", "", "b"}}, {":", {""}}, {"", {}},
        {"z:3:1.5::", {"z", "3", "1.5", ""}}, {"abc", {"abc"}},
    };
    // The list starts out holding "stale", so each comparison also proves that rozdelText clears
    // the list before filling it.
    TSeznamString seznam{QStringLiteral("stale")};
    for (const Case& c : cases) {
        rozdelText(seznam, QString::fromLatin1(c.in), QLatin1Char(':'));
        TSeznamString expected;
        for (const char* p : c.pieces)
            expected.push_back(QString::fromLatin1(p));
        EXPECT_EQ(seznam, expected) << c.in;
    }
}

TEST(SmallTextHelpers, RepeatAlignFraction)
{
    EXPECT_EQ(retezecZnaku(QLatin1Char('x'), 3), QStringLiteral("xxx"));
    // A negative count gives an empty string, not an error.
    EXPECT_EQ(retezecZnaku(QLatin1Char('x'), -1), QString());
    EXPECT_EQ(zarovnejVpravo(QStringLiteral("abc"), 5), QStringLiteral("  abc"));
    // Longer text is cut from the left and keeps its rightmost characters; shorter text is padded
    // on the left with spaces.
    EXPECT_EQ(zarovnejVpravo(QStringLiteral("abcdef"), 2), QStringLiteral("ef"));
    EXPECT_DOUBLE_EQ(zlomek(7, 2), 0.5);
    // zlomek keeps the sign of the quotient's fraction: 7/2 = 3.5 gives 0.5, and -7/2 = -3.5 gives
    // -0.5.
    EXPECT_DOUBLE_EQ(zlomek(-7, 2), -0.5);
}

TEST(OverVstup, ParsesChecksAndTellsTheUserWhy)
{
    ScriptedMessages ui;
    // The preset -1 is checked again after the failures below, showing that a refused input leaves
    // v untouched.
    double v = -1;
    // Success writes the parsed value into v and sends no message.
    EXPECT_TRUE(overVstup(ui, QStringLiteral("12"), TypVstupu::celeCislo, 1, 20, true, true, v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(ui.zpravy.empty());

    v = -1;
    // With both flags false no range is checked, so these two fail on form alone.
    EXPECT_FALSE(overVstup(ui, QStringLiteral("1.5"), TypVstupu::celeCislo, 0, 0, false, false, v));
    EXPECT_FALSE(overVstup(ui, QStringLiteral("x"), TypVstupu::realneTeckou, 0, 0, false, false, v));
    // The minimum 3 is above the maximum 2, so the impossible range is reported instead of judging
    // the value 5.
    EXPECT_FALSE(overVstup(ui, QStringLiteral("5"), TypVstupu::realneTeckou, 3, 2, true, true, v));
    EXPECT_FALSE(overVstup(ui, QStringLiteral("25"), TypVstupu::realneTeckou, 1, 20.5, true, true, v));
    // With only the first flag set, -1 fails the lower bound 0, yet the message still prints both
    // bounds.
    EXPECT_FALSE(overVstup(ui, QStringLiteral("-1"), TypVstupu::celeCislo, 0, 0, true, false, v));
    EXPECT_EQ(v, -1);
    // One message per failed call, in the order of the calls above.
    ASSERT_EQ(ui.zpravy.size(), 5u);
    EXPECT_EQ(ui.zpravy[0], QStringLiteral("\"1.5\" není celé číslo."));
    EXPECT_EQ(ui.zpravy[1], QStringLiteral("\"x\" není reálné číslo ve tvaru XXX.YYY ."));
    EXPECT_EQ(ui.zpravy[2], QStringLiteral("Hodnota maxima je menší než hodnota minima. Žádné číslo nemůže splňovat podmínku."));
    EXPECT_EQ(ui.zpravy[3], QStringLiteral("Hodnota musí být v intervalu < 1, 20.5 >."));
    EXPECT_EQ(ui.zpravy[4], QStringLiteral("Hodnota musí být v intervalu < 0, 0 >."));
}

TEST(OverVstup, LocaleFormUsesTheUsersDecimalSeparator)
{
    const test::Lokalizace lokalizace{QLocale(QLocale::Czech)};
    ScriptedMessages ui;
    double v = 0;
    // realneLokalni reads the locale's comma, and its error message below shows the XXX,YYY form
    // instead of XXX.YYY.
    EXPECT_TRUE(overVstup(ui, QStringLiteral("2,5"), TypVstupu::realneLokalni, 0, 0, false, false, v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_FALSE(overVstup(ui, QStringLiteral("abc"), TypVstupu::realneLokalni, 0, 0, false, false, v));
    EXPECT_EQ(ui.zpravy.back(), QStringLiteral("\"abc\" není reálné číslo ve tvaru XXX,YYY ."));
}

} // namespace
} // namespace fravo
