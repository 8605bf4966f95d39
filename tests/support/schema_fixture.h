// Hand-made schemas for tests: a tool text with fixed weights, so a schema's verdict
// is known without training, wrapped in a schema text around a given reference.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "neural/schema.h"

#include <QString>

#include <memory>

namespace fravo::test {

// A tool without hidden layers over vstupu inputs: output σ(bias + vaha · Σ inputs).
// A bias of ±1000 with weight 0 answers exactly 1 or 0 everywhere.
inline QString textNastroje(const QString& nazev, int vstupu, double bias, double vaha = 0,
                            int typVstupu = 0)
{
    QString t = QStringLiteral("n%1:p:%2:1:1:2:%3:1:").arg(nazev).arg(typVstupu).arg(vstupu);
    for (int i = 0; i < vstupu; ++i)
        t += QStringLiteral("0:");
    t += QString::number(bias) + u':';
    for (int i = 0; i < vstupu; ++i)
        t += QString::number(vaha) + u':';
    return t;
}

// The text form of a schema with a 20 × 20 light-intensity grid whose tool is
// textNastroje(…, bias, vaha).
inline TSeznamString textSchematu(const QString& nazev, const Bitmap& ref, double bias, double vaha = 0)
{
    TSeznamString sl{nazev, QStringLiteral("20"), QStringLiteral("0"),
                     textNastroje(nazev, GstranaPatternuSchematu * GstranaPatternuSchematu, bias, vaha)};
    for (int x = 0; x < ref.sirka(); ++x) {
        QString radek;
        for (int y = 0; y < ref.vyska(); ++y)
            radek += QString::number(ref.pixel(x, y)) + u';';
        sl.push_back(radek);
    }
    return sl;
}

// A schema whose tool says true (bias +1000) or false (−1000) for every blob.
inline std::shared_ptr<const TSchema> pevneSchema(const Bitmap& ref, bool pravda)
{
    return TSchema::zTextu(textSchematu(QStringLiteral("pevne"), ref, pravda ? 1000 : -1000));
}

} // namespace fravo::test
