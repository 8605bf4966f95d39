// Applying a schema to the active region: the blobs in which the previous picture
// differs from the schema's reference picture are classified each as a whole, and the
// verdicts are shown in a separate picture (red: true, blue: false) through
// Interaction::zobrazObrazek. The new history state keeps the previous pixels: the
// operation only reports.
#pragma once

#include "core/types.h"

#include <QString>

#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;
class TSchema;

// The verdict colours of the result picture; elsewhere it stays white.
inline constexpr TColor GbarvaSchemaPravda = 0x0000FF;
inline constexpr TColor GbarvaSchemaNepravda = 0xFF0000;

// The smallest blob that is classified; smaller ones are noise.
inline constexpr int32_t GminVelikostSkvrny = 41;

// A channel difference of at least this much makes a pixel differ.
inline constexpr int32_t GprahRozdiluSchematu = 50;

// The message of a reference picture whose size is not the evaluated picture's.
QString zpravaRuznychRozmeru();

// iAplikovatSchema, slots 0 barvaTrue, 1 barvaFalse (colours, recorded only; the
// result picture always uses red and blue). The record shares the schema. A reference
// of another size than the picture gives zpravaRuznychRozmeru() and finds nothing.
// Progress: double, "Aplikace schematu", 3 upper steps; a cancel shows no result.
void AplikovatSchemaUV(TFravoImage& doc, std::shared_ptr<const TSchema> schema, TColor barvaTrue,
                       TColor barvaFalse);
void prehrajAplikovatSchema(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
