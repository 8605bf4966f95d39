// Tools written out by hand for the tool-driven operation tests: a network without
// hidden layers whose bias and weights are chosen so that each pixel's output is known
// exactly. A bias or sum of ±1000 saturates the logistic function to exactly 1 or 0.
#pragma once

#include "neural/fravo_perceptronova.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace fravo::test::nastroje {

// The text form of a tool with `vstupu` inputs straight into its output neuron:
// bias and the weights given by input index (the others 0).
inline QString textNastroje(const QString& nazev, int vstupu, TTypVstupuPerceptronNeural typ, double bias,
                            const std::map<int, double>& vahy = {})
{
    QStringList pole{QLatin1Char('n') + nazev, QStringLiteral("p"), QString::number(int(typ)), QStringLiteral("1"),
                     QStringLiteral("1"), QStringLiteral("2"), QString::number(vstupu), QStringLiteral("1")};
    for (int i = 0; i < vstupu; ++i)
        pole << QStringLiteral("0");
    pole << QString::number(bias, 'g', 17);
    for (int i = 0; i < vstupu; ++i) {
        const auto v = vahy.find(i);
        pole << QString::number(v == vahy.end() ? 0.0 : v->second, 'g', 17);
    }
    return pole.join(QLatin1Char(':')) + QLatin1Char(':');
}

inline std::shared_ptr<const TFravoPerceptronova> nastroj(const QString& text)
{
    std::shared_ptr<const TFravoPerceptronova> n = TFravoPerceptronova::strToNastroj(text);
    EXPECT_NE(n, nullptr) << text.toStdString();
    return n;
}

// A light-intensity tool answering y everywhere: bias 1000 gives 1, −1000 gives 0,
// 0 gives exactly 0.5.
inline std::shared_ptr<const TFravoPerceptronova> stalyNastroj(double bias, int vstupu = 9)
{
    return nastroj(textNastroje(QStringLiteral("Staly"), vstupu, TVPNLightIntensity, bias));
}

// A 3 × 3 light-intensity tool true exactly when its centre pixel's R + G + B ≥ 383
// (the centre is input 4): 1000 · (R + G + B − 382.5), saturated to 1 or 0.
inline std::shared_ptr<const TFravoPerceptronova> stredovyNastroj(const QString& nazev = QStringLiteral("Stred"))
{
    return nastroj(textNastroje(nazev, 9, TVPNLightIntensity, -382500, {{4, 765000}}));
}

} // namespace fravo::test::nastroje
