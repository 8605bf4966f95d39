/*
 * Converts point lists to and from the integer texts in painting records. Each value is written in
 * decimal followed by ';' and is read back by splitting on ';' and converting each piece with
 * textNaCele.
 */
#include "operations/painting/point_text.h"

#include "core/errors.h"
#include "core/text.h"

namespace fravo {
namespace {

TSeznamInt textNaCisla(const QString& text)
{
    TSeznamString kusy;
    rozdelText(kusy, text, QLatin1Char(';'));
    TSeznamInt cisla;
    cisla.reserve(kusy.size());
    for (const QString& kus : kusy)
        cisla.push_back(textNaCele(kus));
    return cisla;
}

void pridejCislo(QString& text, int32_t cislo)
{
    text += QString::number(cislo);
    text += QLatin1Char(';');
}

} // namespace

TextyBodu bodyNaTexty(const TSeznamBodu& body)
{
    TextyBodu texty;
    // Up to 11 characters and the separator per value; reserving spares a long
    // stroke the repeated growth.
    texty.X.reserve(qsizetype(body.size()) * 6);
    texty.Y.reserve(qsizetype(body.size()) * 6);
    for (const TBod& b : body) {
        pridejCislo(texty.X, b.X);
        pridejCislo(texty.Y, b.Y);
    }
    return texty;
}

TSeznamBodu textyNaBody(const QString& X, const QString& Y)
{
    const TSeznamInt xs = textNaCisla(X);
    const TSeznamInt ys = textNaCisla(Y);
    // Only too few Y values is an error; surplus Y values are ignored. X "1;2;" with Y "5;"
    // throws, and X "1;" with Y "5;6;" gives (1, 5).
    if (ys.size() < xs.size())
        throw Chyba(QStringLiteral("Seznam bodů má %1 souřadnic X, ale jen %2 souřadnic Y.")
                        .arg(xs.size())
                        .arg(ys.size()));
    TSeznamBodu body;
    body.reserve(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        body.push_back({xs[i], ys[i]});
    return body;
}

// Offsets go out as dx then dy, so the shape (0, 0), (1, −1) becomes "0;0;1;-1;".
QString tvarPeraNaText(const TSeznamBodu& tvar)
{
    QString text;
    for (const TBod& b : tvar) {
        pridejCislo(text, b.X);
        pridejCislo(text, b.Y);
    }
    return text;
}

TSeznamBodu textNaTvarPera(const QString& text)
{
    const TSeznamInt cisla = textNaCisla(text);
    TSeznamBodu tvar;
    tvar.reserve(cisla.size() / 2);
    // The test i + 1 < size keeps only whole pairs, so "1;2;3;" gives the single offset (1, 2).
    for (size_t i = 0; i + 1 < cisla.size(); i += 2)
        tvar.push_back({cisla[i], cisla[i + 1]});
    return tvar;
}

} // namespace fravo
