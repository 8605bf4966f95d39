/*
 * Builds a schema in one of two ways, by training a new tool on paired true and false patterns or
 * by parsing the schema's text form, and writes that text form back out. The text form is four
 * header lines (name, grid side, input kind, tool text), followed by one line per column of the
 * reference bitmap. zTextu checks each part in that order on an object nobody else can see yet,
 * and throws ChybaTextuSchematu with a line number counted from 1. Both ways use pocetVstupuMrizky
 * to tie the grid side and input kind to the tool's input count.
 */
#include "neural/schema.h"

#include "core/constants.h"
#include "neural/neighbourhood_inputs.h"
#include "neural/pattern.h"

#include <QStringView>

namespace fravo {
namespace {

constexpr int pocetHlavicek = 4;

// The colours of one reference column: each ";" ends one decimal colour; text after
// the last ";" is ignored.
std::vector<TColor> ctiSloupec(const QString& radek, int cisloRadku)
{
    std::vector<TColor> barvy;
    qsizetype od = 0;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        if (radek[i] != u';')
            continue;
        // The field between the previous ";" and this one is trimmed before parsing, so "255 ; 0;"
        // gives 255 and 0.
        const QStringView text = QStringView(radek).sliced(od, i - od).trimmed();
        bool ok = false;
        const qlonglong v = text.toLongLong(&ok);
        // At most 20 characters of a bad field are quoted in the message.
        if (!ok || v < 0 || v > 0xFFFFFF)
            throw ChybaTextuSchematu(cisloRadku,
                                     QStringLiteral("\"%1\" není barva (0 až 16777215).").arg(text.left(20)));
        barvy.push_back(TColor(v));
        od = i + 1;
    }
    // A line with no ";" gives an empty vector, and zTextu rejects that.
    return barvy;
}

} // namespace

// The first factor is widened to 64 bits, so the product cannot overflow int32; strana 20 gives
// 400 times hodnotNaPixel(typ).
int64_t TSchema::pocetVstupuMrizky(int32_t strana, TTypVstupuPerceptronNeural typ)
{
    return int64_t(strana) * strana * hodnotNaPixel(typ);
}

TSchema::TSchema(Interaction& ui, const QString& aname, const Bitmap& aRefBmp, int32_t apatternstrana,
                 int32_t pocetVstupu, const TSeznamInt& apoctyNeuronuSkrytychVrstev, double alambda, double aeta,
                 int32_t aPocetIteraciUceni, const std::vector<const TPattern*>& truePattern,
                 const std::vector<const TPattern*>& falsePattern, TTypVstupuPerceptronNeural atypVstupu)
    : refBMP_(aRefBmp), patternStrana_(apatternstrana), name_(aname), typVstupu_(atypVstupu)
{
    // These checks run before any tool is made, so bad arguments throw without any training. The
    // lists must be the same length because the loop below pairs true i with false i.
    if (truePattern.empty() || truePattern.size() != falsePattern.size())
        throw Chyba(QStringLiteral("Počet true a false patternů musí být stejný."));
    if (apatternstrana < 1 || apatternstrana > GmaxStranaPatternu
        || pocetVstupu != pocetVstupuMrizky(apatternstrana, atypVstupu))
        throw Chyba(QStringLiteral("Počet vstupů sítě neodpovídá mřížce patternu."));
    // The tool is given the total count up front: 2·n patterns for n pairs.
    nastroj_ = std::make_unique<TFravoPerceptronova>(pocetVstupu, apoctyNeuronuSkrytychVrstev, alambda, aeta,
                                                     int32_t(truePattern.size() + falsePattern.size()),
                                                     aPocetIteraciUceni, atypVstupu, aname);
    // The same buffer is passed to every naplnVstupy call, and nacteno and celkem are shared by
    // every AddPattern call.
    std::vector<double> vstupy;
    int32_t nacteno = 0;
    int32_t celkem = 0;
    // Patterns are added alternately (true 0, false 0, true 1, …), each with the point TBod{0, 0}.
    for (size_t i = 0; i < truePattern.size(); ++i) {
        truePattern[i]->naplnVstupy(typVstupu_, patternStrana_, vstupy);
        nastroj_->AddPattern(vstupy, true, TBod{0, 0}, nacteno, celkem);
        falsePattern[i]->naplnVstupy(typVstupu_, patternStrana_, vstupy);
        nastroj_->AddPattern(vstupy, false, TBod{0, 0}, nacteno, celkem);
    }
    // Training runs only after all 2·n patterns have been added.
    nastroj_->TrenujZeVzoru(ui);
}

std::shared_ptr<const TSchema> TSchema::zTextu(const TSeznamString& sl)
{
    // Five lines at least: four headers and one column. The reported line, sl.size() + 1, is the
    // first line that is missing.
    if (sl.size() < size_t(pocetHlavicek) + 1)
        throw ChybaTextuSchematu(int(sl.size()) + 1,
                                 QStringLiteral("schéma má méně než 5 řádků (hlavička a aspoň jeden sloupec "
                                                "referenční bitmapy)."));
    // The private default constructor cannot be reached by make_shared, so new is used. The object
    // stays mutable here and is returned only as a pointer to const.
    std::shared_ptr<TSchema> schema(new TSchema);
    schema->name_ = sl[0];

    bool ok = false;
    // The text is trimmed first, so " 20 " reads as 20, while "20x" sets ok to false.
    schema->patternStrana_ = sl[1].trimmed().toInt(&ok);
    if (!ok || schema->patternStrana_ < 1 || schema->patternStrana_ > GmaxStranaPatternu)
        throw ChybaTextuSchematu(2, QStringLiteral("strana patternu musí být celé číslo od 1 do %1.")
                                        .arg(GmaxStranaPatternu));
    // Only "0" is light intensity: any other text has always meant RGB.
    schema->typVstupu_ = sl[2] == QLatin1String("0") ? TVPNLightIntensity : TVPNRGB;

    // An empty pointer means the tool text could not be read.
    schema->nastroj_ = TFravoPerceptronova::strToNastroj(sl[3]);
    if (!schema->nastroj_)
        throw ChybaTextuSchematu(4, QStringLiteral("není text nástroje."));
    const int64_t vstupu = pocetVstupuMrizky(schema->patternStrana_, schema->typVstupu_);
    // The tool must take exactly the grid's inputs and give a single output, because a schema
    // classifies with one value.
    if (schema->nastroj_->getPocetVstupu() != vstupu || schema->nastroj_->getPocetVystupu() != 1)
        throw ChybaTextuSchematu(4, QStringLiteral("nástroj má %1 vstupů, mřížka patternu jich dává %2.")
                                        .arg(schema->nastroj_->getPocetVstupu())
                                        .arg(vstupu));

    // Each line after the headers is one column, so the width is the number of those lines.
    const int64_t sirka = int64_t(sl.size()) - pocetHlavicek;
    std::vector<std::vector<TColor>> sloupce;
    sloupce.reserve(size_t(sirka));
    for (size_t i = pocetHlavicek; i < sl.size(); ++i) {
        const int cisloRadku = int(i) + 1;
        sloupce.push_back(ctiSloupec(sl[i], cisloRadku));
        if (sloupce.back().empty())
            throw ChybaTextuSchematu(cisloRadku, QStringLiteral("sloupec referenční bitmapy nemá žádný pixel."));
        // Every column is compared with the first one, so all of them end up the same height.
        if (sloupce.back().size() != sloupce.front().size())
            throw ChybaTextuSchematu(cisloRadku, QStringLiteral("sloupec má %1 pixelů, první sloupec %2.")
                                                     .arg(sloupce.back().size())
                                                     .arg(sloupce.front().size()));
        // The size is checked after each column, so an oversized bitmap fails as soon as the
        // running width × height passes GmaxPixelu, before the remaining lines are parsed.
        if (int64_t(sloupce.size()) * int64_t(sloupce.front().size()) > GmaxPixelu)
            throw ChybaTextuSchematu(cisloRadku, QStringLiteral("referenční bitmapa je příliš velká."));
    }
    const int vyska = int(sloupce.front().size());
    schema->refBMP_ = Bitmap(int(sirka), vyska);
    // Transposes the data: entry y of column x becomes pixel (x, y).
    for (int x = 0; x < int(sirka); ++x)
        for (int y = 0; y < vyska; ++y)
            schema->refBMP_.radek(y)[x] = sloupce[size_t(x)][size_t(y)];
    return schema;
}

void TSchema::toStringList(TSeznamString& sl) const
{
    sl.push_back(name_);
    sl.push_back(QString::number(patternStrana_));
    // Every kind other than light intensity is written as "1". zTextu reads every text other than
    // "0" as RGB, so a write followed by a read keeps the kind.
    sl.push_back(typVstupu_ == TVPNLightIntensity ? QStringLiteral("0") : QStringLiteral("1"));
    sl.push_back(nastroj_->toStr());
    for (int x = 0; x < refBMP_.sirka(); ++x) {
        QString radek;
        // Nine characters per pixel: up to 8 decimal digits (16777215) plus ";".
        radek.reserve(refBMP_.vyska() * 9);
        for (int y = 0; y < refBMP_.vyska(); ++y) {
            radek += QString::number(refBMP_.radek(y)[x]);
            // Every pixel, the last one included, is followed by ";", because ctiSloupec ignores
            // any text after the last ";".
            radek += u';';
        }
        sl.push_back(radek);
    }
}

} // namespace fravo
