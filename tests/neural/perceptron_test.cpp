/*
 * Tests the multilayer perceptron. Construction sets the layer sizes, draws weights in a fixed
 * order, and rejects empty or oversized networks. Evaluation must match a neuron-by-neuron
 * reference bit for bit. Wrong lengths are reported and change nothing. One backpropagation step
 * is checked against expressions written in the same order of operations. Training draws a row
 * with replacement on each iteration, reports progress, and stops when the window closes.
 */
#include "core/errors.h"
#include "core/random.h"
#include "neural/perceptron.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fravo {
namespace {

// The network neuron by neuron, as the object model evaluates it: each sum starts at
// the bias and adds the incoming edges in order.
TSeznamDouble vyhodnotPoNeuronech(const TPerceptronova& sit, const TSeznamDouble& vstupy)
{
    // Layer 0 holds the inputs. vaha(k, j, i) is the edge from neuron i of layer k−1 to neuron j
    // of layer k, and vaha0 is the bias. Writing s = s + w·x in this order keeps the rounding
    // identical to the network's.
    TSeznamDouble x = vstupy;
    for (int32_t k = 1; k < sit.pocetVrstev(); ++k) {
        TSeznamDouble y(size_t(sit.velikostVrstvy(k)));
        for (int32_t j = 0; j < sit.velikostVrstvy(k); ++j) {
            double s = sit.vaha0(k, j);
            for (int32_t i = 0; i < sit.velikostVrstvy(k - 1); ++i)
                s = s + sit.vaha(k, j, i) * x[size_t(i)];
            y[size_t(j)] = aktivacniFunkce(sit.globalData().gLambda, s);
        }
        x = y;
    }
    return x;
}

TEST(Perceptron, BuildsLayersAndDrawsEachEdgeThenABias)
{
    const TSeznamInt skryte{3, 2};
    // With 4 inputs, 2 outputs and hidden layers {3, 2}, the network has 4 layers and 12 + 6 + 4 =
    // 22 edges.
    const TPerceptronova sit(4, 2, skryte, 1, 1, 77u);
    ASSERT_EQ(sit.pocetVrstev(), 4);
    EXPECT_EQ(sit.getPocetVstupu(), 4);
    EXPECT_EQ(sit.velikostVrstvy(1), 3);
    EXPECT_EQ(sit.velikostVrstvy(2), 2);
    EXPECT_EQ(sit.getPocetVystupu(), 2);
    EXPECT_EQ(sit.pocetHran(), 4 * 3 + 3 * 2 + 2 * 2);

    // Replaying seed 77 checks the draw order. For each edge the test expects a weight draw
    // followed by one more draw. The bias equals the draw taken after the neuron's last edge, and
    // every weight lies in [−1, 1).
    zasejNahodu(77u);
    for (int32_t k = 1; k < sit.pocetVrstev(); ++k)
        for (int32_t j = 0; j < sit.velikostVrstvy(k); ++j) {
            double bias = 0;
            for (int32_t i = 0; i < sit.velikostVrstvy(k - 1); ++i) {
                const double w = nahodnaVaha();
                bias = nahodnaVaha();
                EXPECT_EQ(sit.vaha(k, j, i), w) << k << "," << j << "," << i;
                EXPECT_GE(w, -1.0);
                EXPECT_LT(w, 1.0);
            }
            EXPECT_EQ(sit.vaha0(k, j), bias) << k << "," << j;
        }
}

TEST(Perceptron, RefusesEmptyLayersAndNetworksTooLargeToHold)
{
    // The rejected cases are zero inputs, a hidden layer of width 0, zero outputs, and a first
    // layer of 10¹⁰ edges. Each throws ChybaVelikosti.
    EXPECT_THROW(TPerceptronova(0, 1, {}, 1, 1), ChybaVelikosti);
    EXPECT_THROW(TPerceptronova(3, 1, {4, 0}, 1, 1), ChybaVelikosti);
    EXPECT_THROW(TPerceptronova(3, 0, {}, 1, 1), ChybaVelikosti);
    EXPECT_THROW(TPerceptronova(100000, 1, {100000}, 1, 1), ChybaVelikosti);
}

TEST(Perceptron, EvaluatesBiasFirstThenEdgesInOrderForEveryShape)
{
    struct Tvar {
        int32_t vstupu;
        TSeznamInt skryte;
        int32_t vystupu;
    };
    // Layer widths around the four-neuron blocks of the evaluation, and no hidden layer.
    const Tvar tvary[] = {{3, {}, 2}, {27, {10}, 1}, {5, {4, 7, 9}, 3}, {1, {1}, 1}, {49, {8}, 5}};
    for (const Tvar& t : tvary) {
        TPerceptronova sit(t.vstupu, t.vystupu, t.skryte, 0.8, 1, 5u);
        TSeznamDouble vstupy(size_t(t.vstupu));
        for (size_t i = 0; i < vstupy.size(); ++i)
            vstupy[i] = std::sin(double(i) * 1.7) * 0.9;
        const TSeznamDouble ocekavane = vyhodnotPoNeuronech(sit, vstupy);

        test::ScriptedInteraction ui;
        TSeznamDouble vysledky;
        sit.vyhodnotAVrat(ui, vstupy, vysledky);
        // Exact equality, not a tolerance, requires the same summation order as the reference.
        EXPECT_EQ(vysledky, ocekavane) << t.vstupu;

        TPerceptronova::Pamet pamet;
        sit.pripravPamet(pamet);
        const auto rychle = sit.vyhodnot(vstupy, pamet);
        // vyhodnot uses the prepared memory and returns a range, which is copied into a list for
        // comparison.
        EXPECT_EQ(TSeznamDouble(rychle.begin(), rychle.end()), ocekavane) << t.vstupu;
        EXPECT_TRUE(ui.zpravy().isEmpty());
    }
}

TEST(Perceptron, ZeroWeightsGiveOneHalfEverywhere)
{
    // With every weight and bias set to 0, each sum is 0. With λ = 1 the sigmoid then gives 1/(1 +
    // e⁰) = 0.5.
    TPerceptronova sit(3, 2, {4}, 1, 1);
    for (int32_t k = 1; k < sit.pocetVrstev(); ++k)
        for (int32_t j = 0; j < sit.velikostVrstvy(k); ++j) {
            sit.nastavVahu0(k, j, 0);
            for (int32_t i = 0; i < sit.velikostVrstvy(k - 1); ++i)
                sit.nastavVahu(k, j, i, 0);
        }
    test::ScriptedInteraction ui;
    TSeznamDouble vysledky;
    const TSeznamDouble vstupy{0.3, 0.9, 0.1};
    sit.vyhodnotAVrat(ui, vstupy, vysledky);
    EXPECT_EQ(vysledky, (TSeznamDouble{0.5, 0.5}));
    for (int32_t j = 0; j < 4; ++j)
        EXPECT_EQ(sit.hodnota(1, j), 0.5);
    // Values stay stored per layer, and layer 0 keeps the given inputs.
    EXPECT_EQ(sit.hodnota(0, 1), 0.9);
}

TEST(Perceptron, WrongInputLengthIsReportedAndChangesNothing)
{
    TPerceptronova sit(3, 1, {2}, 1, 1);
    test::ScriptedInteraction ui;
    TSeznamDouble vysledky;
    sit.vyhodnotAVrat(ui, TSeznamDouble{0.1, 0.2, 0.3}, vysledky);
    // A first call with the right length stores values that the failing call must leave untouched.
    const double predtim = sit.hodnota(2, 0);

    TSeznamDouble zustane{42};
    sit.vyhodnotAVrat(ui, TSeznamDouble{0.5, 0.5}, zustane);
    // The output list keeps its old content, 42, when the input length is wrong.
    EXPECT_EQ(zustane, TSeznamDouble{42});
    EXPECT_EQ(sit.hodnota(2, 0), predtim);
    EXPECT_EQ(sit.hodnota(0, 0), 0.1);
    ASSERT_EQ(ui.zpravy().size(), 1);
    EXPECT_EQ(ui.zpravy()[0], QStringLiteral("Počet vstupů nekoresponduje s počtem vstupních neuronů."));

    // Training a pattern checks the input length before the output length, adds one message for
    // each failure, and returns false.
    EXPECT_FALSE(sit.naucVzor(ui, TSeznamDouble{1, 2}, TSeznamDouble{1}));
    EXPECT_FALSE(sit.naucVzor(ui, TSeznamDouble{1, 2, 3}, TSeznamDouble{1, 0}));
    EXPECT_EQ(ui.zpravy().mid(1), (QStringList{QStringLiteral("Počet vstupů nekoresponduje."),
                                               QStringLiteral("Počet výstupů nekoresponduje.")}));
}

// One step on a 2-2-1 network worked through by hand in the textbook order: all error
// terms from the old weights first, then every weight moves by η·x·e·d, multiplied
// left to right. Many random networks, since a different grouping of the products
// often rounds to the same double.
TEST(Perceptron, OneTrainingStepFollowsTheOrderOfOperations)
{
    for (uint32_t semeno = 1; semeno <= 300; ++semeno) {
        // The 300 seeds vary λ over 0.5 to 1.1 and η over 0.5 to 1.5, and t alternates between 0
        // and 1.
        const double lambda = 0.5 + (semeno % 7) * 0.1, eta = 0.5 + (semeno % 11) * 0.1;
        TPerceptronova sit(2, 1, {2}, lambda, eta, semeno);
        double v1[2][2], b1[2], v2[2]; // v1[hidden j][input i]
        for (int j = 0; j < 2; ++j) {
            b1[j] = sit.vaha0(1, j);
            v2[j] = sit.vaha(2, 0, j);
            for (int i = 0; i < 2; ++i)
                v1[j][i] = sit.vaha(1, j, i);
        }
        const double b2 = sit.vaha0(2, 0);
        const double x[2] = {nahodneRealneCislo(), nahodneRealneCislo()};
        const double t = semeno % 2;

        double h[2];
        for (int j = 0; j < 2; ++j) {
            double s = b1[j];
            s = s + v1[j][0] * x[0];
            s = s + v1[j][1] * x[1];
            h[j] = 1 / (std::exp(-lambda * s) + 1);
        }
        double so = b2;
        so = so + v2[0] * h[0];
        so = so + v2[1] * h[1];
        const double y = 1 / (std::exp(-lambda * so) + 1);
        // For the output neuron, d is the sigmoid's derivative λ·y·(1−y) and e is y − t.
        const double dO = lambda * y * (1 - y);
        const double eO = y - t;
        double dH[2], eH[2];
        for (int j = 0; j < 2; ++j) {
            dH[j] = lambda * h[j] * (1 - h[j]);
            // Each hidden error is built from the old output weight, starting from 0 as a sum over
            // outputs would. All weights therefore move only after every e and d is known.
            eH[j] = 0 + eO * dO * v2[j];
        }

        test::ScriptedInteraction ui;
        ASSERT_TRUE(sit.naucVzor(ui, TSeznamDouble{x[0], x[1]}, TSeznamDouble{t}));

        SCOPED_TRACE(semeno);
        ASSERT_EQ(sit.e(2, 0), eO);
        ASSERT_EQ(sit.d(2, 0), dO);
        // The bias moves like a weight whose input is 1.
        ASSERT_EQ(sit.vaha0(2, 0), b2 - eta * 1 * eO * dO);
        for (int j = 0; j < 2; ++j) {
            ASSERT_EQ(sit.e(1, j), eH[j]) << j;
            ASSERT_EQ(sit.d(1, j), dH[j]) << j;
            ASSERT_EQ(sit.vaha(2, 0, j), v2[j] - eta * h[j] * eO * dO) << j;
            ASSERT_EQ(sit.vaha0(1, j), b1[j] - eta * 1 * eH[j] * dH[j]) << j;
            for (int i = 0; i < 2; ++i)
                ASSERT_EQ(sit.vaha(1, j, i), v1[j][i] - eta * x[i] * eH[j] * dH[j]) << j << "," << i;
        }
    }
}

TEST(Perceptron, SingleNeuronStepMatchesTheClosedForm)
{
    struct Pripad {
        double w, b, x, t, eta;
    };
    // The third case has x = 0, so its weight must stay 0.1 and only the bias changes.
    const Pripad pripady[] = {{0.5, -0.2, 0.7, 1, 1}, {-0.9, 0.4, 0.25, 0, 0.6}, {0.1, 0.1, 0, 1, 1.5}};
    for (const Pripad& p : pripady) {
        TPerceptronova sit(1, 1, {}, 1, p.eta);
        sit.nastavVahu(1, 0, 0, p.w);
        sit.nastavVahu0(1, 0, p.b);
        test::ScriptedInteraction ui;
        ASSERT_TRUE(sit.naucVzor(ui, TSeznamDouble{p.x}, TSeznamDouble{p.t}));
        const double y = 1 / (1 + std::exp(-(p.b + p.w * p.x)));
        // This closed form groups the products differently from the network, so a tolerance of a
        // few ULP is used instead of exact equality.
        EXPECT_DOUBLE_EQ(sit.vaha(1, 0, 0), p.w - p.eta * p.x * (y - p.t) * y * (1 - y));
        EXPECT_DOUBLE_EQ(sit.vaha0(1, 0), p.b - p.eta * (y - p.t) * y * (1 - y));
    }
}

TEST(Perceptron, TrainingRefusesMatricesThatDoNotFit)
{
    const TSeznamDouble r3{0.1, 0.2, 0.3};
    const TSeznamDouble r2{0.1, 0.2};
    struct Pripad {
        TMaticeDouble vstupy;
        TMaticeDouble vystupy;
        const char* zprava;
    };
    // The checks run in a fixed order. First, the row counts of the two matrices are compared,
    // which fails for empty matrices too. Next, the first input row is checked against the input
    // neurons, and the first output row against the output neurons. Last, the row lengths within
    // each matrix must agree.
    const Pripad pripady[] = {
        {{r3, r3}, {{1}}, "Počet variant výsledků neodpovídá počtu variant vstupů."},
        {{}, {}, "Počet variant výsledků neodpovídá počtu variant vstupů."},
        {{r2, r3}, {{1}, {0}}, "Počet vstupů nekoresponduje s počtem vstupních neuronů."},
        {{r3, r3}, {{1, 0}, {0, 1}}, "Počet správných výstupů nekoresponduje s počtem výstupních neuronů."},
        {{r3, r3, r2}, {{1}, {0}, {1}}, "Počty záznamů v matici vstupů nekorespondují."},
        {{r3, r3, r3}, {{1}, {0, 1}, {1}}, "Počty záznamů v matici správných výstupů nekorespondují."},
        // Pairwise, the input check first: row 1 fails both, the inputs are named.
        {{r3, r2}, {{1}, {0, 0}}, "Počty záznamů v matici vstupů nekorespondují."},
    };
    for (const Pripad& p : pripady) {
        TPerceptronova sit(3, 1, {2}, 1, 1, 3u);
        const double predtim = sit.vaha(1, 0, 0);
        test::ScriptedInteraction ui;
        // A failed check returns false with exactly one message, opens no progress window, and
        // leaves the weights as they were.
        EXPECT_FALSE(sit.train(ui, p.vstupy, p.vystupy, 100)) << p.zprava;
        EXPECT_EQ(ui.zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_TRUE(ui.progressy().empty());
        EXPECT_EQ(sit.vaha(1, 0, 0), predtim);
    }
}

TEST(Perceptron, TrainingDrawsARowWithReplacementForEveryIteration)
{
    TMaticeDouble vstupy, vystupy;
    for (int r = 0; r < 10; ++r) {
        vstupy.push_back({r / 10.0, 1 - r / 20.0});
        vystupy.push_back({r % 2 ? 1.0 : 0.0});
    }
    const TPerceptronova puvodni(2, 1, {3}, 1, 1.2, 11u);

    // Both copies start from the same weights, so any difference must come from the training
    // itself.
    TPerceptronova trenovana = puvodni;
    test::ScriptedInteraction ui;
    zasejNahodu(1234u);
    EXPECT_TRUE(trenovana.train(ui, vstupy, vystupy, 10000));

    TPerceptronova rucne = puvodni;
    zasejNahodu(1234u);
    // The same seed and one nahodneCeleCislo(10) draw per iteration reproduce the trained weights
    // exactly.
    for (int it = 0; it < 10000; ++it) {
        const size_t r = size_t(nahodneCeleCislo(10));
        ASSERT_TRUE(rucne.naucVzor(ui, vstupy[r], vystupy[r]));
    }
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t i = 0; i < 2; ++i)
            EXPECT_EQ(trenovana.vaha(1, j, i), rucne.vaha(1, j, i));
    EXPECT_EQ(trenovana.vaha0(2, 0), rucne.vaha0(2, 0));

    // Training opens one progress window, 250 wide, with one titled phase of 10000 steps, and
    // closes it when done.
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_TRUE(okna[0].ukoncen);
    EXPECT_EQ(okna[0].sirka, 250);
    ASSERT_EQ(okna[0].faze.size(), 1u);
    EXPECT_EQ(okna[0].faze[0].titulek, QStringLiteral("Proces učení sítě"));
    EXPECT_EQ(okna[0].faze[0].maximum, 10000);
    EXPECT_EQ(okna[0].kroky, 10000);
}

TEST(Perceptron, ClosingTheWindowStopsTrainingBeforeThatIterationLearns)
{
    const TMaticeDouble vstupy{{0.1, 0.9}, {0.8, 0.2}, {0.5, 0.5}};
    const TMaticeDouble vystupy{{1}, {0}, {1}};
    const TPerceptronova puvodni(2, 1, {2}, 1, 1, 21u);

    TPerceptronova zrusena = puvodni;
    test::ScriptedInteraction ui;
    // Closing the window at step 5 still returns true. The weights then equal those after 4
    // iterations, so the fifth iteration did not learn. They also differ from the starting
    // weights, so the first four did.
    ui.zavriPriKroku(5);
    zasejNahodu(99u);
    EXPECT_TRUE(zrusena.train(ui, vstupy, vystupy, 1000));
    const auto okna = ui.progressy();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].kroky, 5);
    EXPECT_TRUE(okna[0].ukoncen);

    TPerceptronova ctyri = puvodni;
    test::ScriptedInteraction tiche;
    zasejNahodu(99u);
    EXPECT_TRUE(ctyri.train(tiche, vstupy, vystupy, 4));
    EXPECT_EQ(zrusena.vaha(1, 1, 0), ctyri.vaha(1, 1, 0));
    EXPECT_EQ(zrusena.vaha0(2, 0), ctyri.vaha0(2, 0));
    EXPECT_NE(zrusena.vaha0(2, 0), puvodni.vaha0(2, 0));
}

} // namespace
} // namespace fravo
