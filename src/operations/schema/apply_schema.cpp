/*
 * Applies a schema to the active region. The document's old bitmap is split into blobs where it
 * differs from the schema's reference bitmap. Each blob large enough is classified as a whole by
 * the schema's tool, and its pixels are painted in the true or false colour. The result bitmap is
 * then shown. AplikovatSchemaUV records the operation with its two colours and the schema before
 * running it. prehrajAplikovatSchema reruns it with a record's schema.
 */
#include "operations/schema/schema_ops.h"

#include "core/interaction.h"
#include "core/progress.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "neural/pattern.h"
#include "neural/schema.h"
#include "operations/region_walk.h"
#include "operations/schema/difference_blob.h"
#include "regions/region.h"

#include <algorithm>
#include <vector>

namespace fravo {
namespace {

// Classifies one blob as a whole: the patch around its bounding box, resampled to
// the schema's grid, through the schema's tool.
bool jeSkvrnaPravdiva(const TSchema& schema, const TSeznamBodu& body, const Bitmap& obraz,
                      std::vector<double>& vstupy, TPerceptronova::Pamet& pamet)
{
    // The box spans the blob's extreme points: for points (3,5) and (4,6) it is columns 3 to 4,
    // rows 5 to 6.
    int32_t minX = body.front().X, maxX = minX, minY = body.front().Y, maxY = minY;
    for (const TBod& b : body) {
        minX = std::min(minX, b.X);
        maxX = std::max(maxX, b.X);
        minY = std::min(minY, b.Y);
        maxY = std::max(maxY, b.Y);
    }
    const TPattern pattern(QString(), minX, minY, maxX, maxY, obraz);
    pattern.naplnVstupy(schema.gettypVstupu(), schema.getPatternStrana(), vstupy);
    // The tool's single output counts as true from 0.5 upward.
    return schema.getNastroj().vyhodnot1(vstupy, pamet) >= 0.5;
}

void AplikovatSchema(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TSchema& schema)
{
    BehOperace beh(doc, oblast, 3, QStringLiteral("Aplikace schematu"), BehOperace::Druh::dvojity);
    if (!oblast)
        return;
    const Bitmap& obraz = doc.oldBitmap().bmp;
    const Bitmap& ref = schema.getRefBMP();
    // The blob search indexes the picture, the reference and the visited marks with the same
    // coordinates, so their sizes must match.
    if (ref.sirka() != obraz.sirka() || ref.vyska() != obraz.vyska()) {
        doc.ui().zprava(zpravaRuznychRozmeru());
        return;
    }
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    // A true answer means the user cancelled, and nothing is shown.
    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Tvorba diferenčního snímku"),
                                              oblast->pocetBodu()))
        return;

    Bitmap vysledek(ref.sirka(), ref.vyska(), 0xFFFFFF);
    // The marks cover the whole picture and persist across the walk. A blob is therefore grown
    // only once, from the first region point that reaches it in row order, and may extend past the
    // region.
    NavstivenePixely navstiveno(ref.sirka(), ref.vyska());
    TSeznamBodu body;
    std::vector<TBod> zasobnik;
    std::vector<double> vstupy;
    // vstupy and pamet are scratch for the tool, prepared once and reused for every blob.
    TPerceptronova::Pamet pamet;
    schema.getNastroj().pripravPamet(pamet);
    int32_t radekY = 0;
    // Only region points inside the picture are visited, and the lower gauge advances per point.
    const bool dokonceno = projdiOblast(oblast->radky(), obraz.sirka(), obraz.vyska(), DolniKroky{progress},
                                        poBodech([&](int32_t y) { radekY = y; },
                                                 [&](int32_t x) {
                                                     body.clear();
                                                     skvrnaRozdilu(x, radekY, ref, body, navstiveno, obraz, zasobnik);
                                                     // A point already taken by an earlier blob, or one
                                                     // that matches the reference, gives an empty body
                                                     // and stops here. So do blobs smaller than the
                                                     // minimum.
                                                     if (int32_t(body.size()) < GminVelikostSkvrny)
                                                         return;
                                                     const TColor barva
                                                         = jeSkvrnaPravdiva(schema, body, obraz, vstupy, pamet)
                                                         ? GbarvaSchemaPravda
                                                         : GbarvaSchemaNepravda;
                                                     for (const TBod& b : body)
                                                         vysledek.radek(b.Y)[b.X] = barva;
                                                 }));
    // A cancelled walk leaves vysledek incomplete, so it is not shown.
    if (!dokonceno)
        return;
    doc.ui().zobrazObrazek(QStringLiteral("Result"), vysledek);
}

} // namespace

QString zpravaRuznychRozmeru()
{
    return QStringLiteral("Vyhodnocovaná a referenční bitmapa májí různé rozměry.");
}

void AplikovatSchemaUV(TFravoImage& doc, std::shared_ptr<const TSchema> schema, TColor barvaTrue,
                       TColor barvaFalse)
{
    TParametry par;
    // The two colours are stored in slots 0 and 1 of the record.
    par[0] = barvaDoSlotu(barvaTrue);
    par[1] = barvaDoSlotu(barvaFalse);
    // The schema is bound here, before the pointer is moved into the record.
    const TSchema& pouzite = *schema;
    TFravoOperace* op = doc.zaznamenejOperaci(
        std::make_unique<TFravoOperace>(doc.getAktivniOblast(), nullptr, iAplikovatSchema, par, std::move(schema)));
    const DokonceniOperace dokonceni(doc);
    std::shared_ptr<TOblast> zaznamenana = op->oblast;
    AplikovatSchema(doc, zaznamenana, pouzite);
}

void prehrajAplikovatSchema(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    AplikovatSchema(doc, oblast, *op.schema);
}

} // namespace fravo
