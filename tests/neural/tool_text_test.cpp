#include "core/text.h"
#include "neural/fravo_perceptronova.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace fravo {
namespace {

QStringList pole(const QString& text)
{
    TSeznamString kusy;
    rozdelText(kusy, text, QLatin1Char(':'));
    return QStringList(kusy.begin(), kusy.end());
}

TEST(ToolText, LaysOutHeaderLayerSizesAndOneBiasPerInput)
{
    const TFravoPerceptronova nastroj(9, {4}, 0.75, 1.25, 10, 100, TVPNRGB, QStringLiteral("3-okraj"), 8u);
    const QString text = nastroj.toStr();
    EXPECT_TRUE(text.endsWith(QLatin1Char(':')));
    const QStringList p = pole(text);
    ASSERT_EQ(p.size(), 6 + 3 + 9 + 4 * 10 + 5);
    EXPECT_EQ(p.mid(0, 9), (QStringList{"n3-okraj", "p", "1", "0.75", "1.25", "3", "9", "4", "1"}));
    EXPECT_EQ(p.mid(9, 9), QStringList(9, QStringLiteral("0")));
    // Each neuron: its bias, then its incoming weights in edge order.
    EXPECT_EQ(p[18], realNaText(nastroj.vaha0(1, 0)));
    EXPECT_EQ(p[19], realNaText(nastroj.vaha(1, 0, 0)));
    EXPECT_EQ(p[27], realNaText(nastroj.vaha(1, 0, 8)));
    EXPECT_EQ(p[28], realNaText(nastroj.vaha0(1, 1)));
    EXPECT_EQ(p[58], realNaText(nastroj.vaha0(2, 0)));
    EXPECT_EQ(p[62], realNaText(nastroj.vaha(2, 0, 3)));
}

TEST(ToolText, ReadsBackATrainedToolThatWritesTheSameText)
{
    const TFravoPerceptronova puvodni(25, {6, 3}, 0.9, 0.5, 10, 5000, TVPNLightIntensity,
                                      QStringLiteral("7-bubliny žluté"), 42u);
    const QString text = puvodni.toStr();
    const auto nacteny = TFravoPerceptronova::strToNastroj(text);
    ASSERT_NE(nacteny, nullptr);
    EXPECT_EQ(nacteny->toStr(), text);
    EXPECT_EQ(nacteny->Nazev(), QStringLiteral("7-bubliny žluté"));
    EXPECT_EQ(nacteny->TypVstupu(), TVPNLightIntensity);
    EXPECT_TRUE(nacteny->sitJeNaucena());
    EXPECT_EQ(nacteny->pocetVzoru(), 0);
    EXPECT_EQ(nacteny->pocetIteraciUceni(), 0);
    EXPECT_EQ(nacteny->pocetVrstev(), 4);
    EXPECT_EQ(nacteny->getPocetVystupu(), 1);
    EXPECT_NEAR(nacteny->vaha(2, 1, 4), puvodni.vaha(2, 1, 4), 1e-14);
    EXPECT_EQ(nacteny->globalData().gLambda, 0.9);
}

TEST(ToolText, ColonsInTheNameBecomeSpaces)
{
    const TFravoPerceptronova nastroj(9, {}, 1, 1, 4, 10, TVPNLightIntensity, QStringLiteral("a:b:"));
    EXPECT_EQ(nastroj.Nazev(), QStringLiteral("a b "));
    EXPECT_TRUE(nastroj.toStr().startsWith(QStringLiteral("na b :p:0:")));
    ASSERT_NE(TFravoPerceptronova::strToNastroj(nastroj.toStr()), nullptr);
}

TEST(ToolText, RefusesAnythingThatIsNotAWellFormedTool)
{
    // A valid two-input tool without hidden layers, to break one field at a time.
    const QString dobry = QStringLiteral("nx:p:0:1:1:2:2:1:0:0:0.5:0.25:-1:");
    ASSERT_NE(TFravoPerceptronova::strToNastroj(dobry), nullptr);

    const char* spatne[] = {
        "",
        "x:p:0:1:1:2:2:1:0:0:0.5:0.25:-1:",  // not a tool
        "Nx:p:0:1:1:2:2:1:0:0:0.5:0.25:-1:", // the mark is a lower-case n
        "nx:p:0:1:1:2:2:1:0:0:0.5:0.25:",    // a weight missing
        "nx:p:0:1:1:2:2:1:0:0:0.5:0.25:-1:7:", // a field too many
        "nx:p:0:1:1:2:2:1:0:0:0.5:abc:-1:",  // not a number
        "nx:p:0:1:1:2:2:1:0:0:0.5:nan:-1:",  // not a finite number
        "nx:p:0:1:1:2:2:1:0:y:0.5:0.25:-1:", // an input's bias not a number
        "nx:p:2:1:1:2:2:1:0:0:0.5:0.25:-1:", // no such input kind
        "nx:p:0:1:1:1:2:0:0:",               // fewer than two layers
        "nx:p:0:1:1:2:2:2:0:0:0.5:0.25:-1:0.5:0.25:-1:", // more than one output
        "nx:p:0:1:1:3:2:0:1:0:0:0:",         // an empty hidden layer
        "nx:p:0:1:1:2:-2:1:0:0:0.5:0.25:-1:", // a negative layer
        "nx:p:0:1:1:2:2:1",                  // cut short in the header
        "nx:p:0:1:1:99999:2:1:0:0:0.5:0.25:-1:",
        // Sizes that would take gigabytes, on a line that pays for none of them.
        "nx:p:0:1:1:4:2000000000:2000000000:2000000000:1:0:0:",
        "nx:p:0:1:1:3:46341:46341:1:0:",
    };
    for (const char* text : spatne)
        EXPECT_EQ(TFravoPerceptronova::strToNastroj(QString::fromUtf8(text)), nullptr) << text;
}

} // namespace
} // namespace fravo
