// A schema: a classifier for whole objects. It holds a reference picture (the empty
// background), the side of the grid patterns are resampled to, and its own trained
// tool, which takes a pattern's grid as inputs. Applying it (operations/schema) finds
// where a picture differs from the reference and classifies each blob as a whole.
//
// A schema never changes after it is made; the main window's list and every operation
// record that used it share it through std::shared_ptr<const TSchema>, so removing it
// from the list never leaves a record pointing at freed memory.
#pragma once

#include "core/bitmap.h"
#include "core/errors.h"
#include "core/lists.h"
#include "neural/fravo_perceptronova.h"
#include "neural/input_kind.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace fravo {

class Interaction;
class TPattern;

// The side of the sampling grid of every schema the program makes.
inline constexpr int32_t GstranaPatternuSchematu = 20;
// The largest side a schema text may give: 200² RGB inputs are already far more than
// any tool trains in reasonable time.
inline constexpr int32_t GmaxStranaPatternu = 200;

// A schema text that cannot be read; radek() is the offending line, counted from 1.
class ChybaTextuSchematu : public Chyba {
public:
    ChybaTextuSchematu(int radek, const QString& duvod)
        : Chyba(QStringLiteral("řádek %1: %2").arg(radek).arg(duvod)), radek_(radek), duvod_(duvod)
    {
    }
    int radek() const { return radek_; }
    const QString& duvod() const { return duvod_; }

private:
    int radek_;
    QString duvod_;
};

class TSchema {
public:
    // Builds and trains a schema: a tool with pocetVstupu inputs and the given network,
    // taught the true and false patterns in turns (true i, false i) resampled to an
    // apatternstrana grid. Both lists must be equally long and not empty, and
    // pocetVstupu must be the grid's input count; otherwise throws Chyba.
    TSchema(Interaction& ui, const QString& aname, const Bitmap& aRefBmp, int32_t apatternstrana,
            int32_t pocetVstupu, const TSeznamInt& apoctyNeuronuSkrytychVrstev, double alambda, double aeta,
            int32_t aPocetIteraciUceni, const std::vector<const TPattern*>& truePattern,
            const std::vector<const TPattern*>& falsePattern, TTypVstupuPerceptronNeural atypVstupu);

    // A schema from its text form. Everything is checked before the schema exists: the
    // line count, the grid side, the tool text, the tool's input count against the grid,
    // equally long reference columns of colours within 0..0xFFFFFF, and the size limits.
    // Throws ChybaTextuSchematu naming the first bad line.
    static std::shared_ptr<const TSchema> zTextu(const TSeznamString& sl);

    // Appends the text form: the name, the grid side, "0" (light intensity) or "1" (RGB),
    // the tool's text, then one line per column of the reference picture with each
    // pixel's colour in decimal followed by ";".
    void toStringList(TSeznamString& sl) const;

    const QString& getname() const { return name_; }
    const Bitmap& getRefBMP() const { return refBMP_; }
    const TFravoPerceptronova& getNastroj() const { return *nastroj_; }
    TTypVstupuPerceptronNeural gettypVstupu() const { return typVstupu_; }
    int32_t getPatternStrana() const { return patternStrana_; }

    // The inputs a grid of this schema has: side², times 3 for RGB.
    static int64_t pocetVstupuMrizky(int32_t strana, TTypVstupuPerceptronNeural typ);

private:
    TSchema() = default;

    Bitmap refBMP_;
    int32_t patternStrana_ = GstranaPatternuSchematu;
    std::unique_ptr<TFravoPerceptronova> nastroj_;
    QString name_;
    TTypVstupuPerceptronNeural typVstupu_ = TVPNLightIntensity;
};

} // namespace fravo
