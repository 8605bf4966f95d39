/*
 * Moves the pixels of a region by a whole-pixel offset, reading from the document's old bitmap and
 * writing into its active one. Target pixels whose source lies outside the source picture turn
 * black. PosunoutUV records the shift with its offsets and a region moved by the same amount, then
 * runs Posunout. prehrajPosunout runs the same shift from a recorded operation's stored
 * parameters.
 */
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/geometry/geometry_kernels.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/geometry/operation_target.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <algorithm>
#include <cstring>

namespace fravo {

namespace detail {

bool posunoutPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, int32_t posunX, int32_t posunY,
                    TFormMessageProgress* progress, int vlakna)
{
    const int64_t sirkaZdroje = zdroj.sirka();
    const int64_t vyskaZdroje = zdroj.vyska();
    // Target columns whose source column x − posunX lies in the source.
    const int64_t prvniX = posunX;
    const int64_t posledniX = int64_t(posunX) + sirkaZdroje - 1;

    return projdiOblastVPasech(oblast.radky(), cil.sirka(), cil.vyska(), KrokyOkna{progress}, vlakna,
                               poKusech([&](int32_t y, int32_t x0, int32_t x1) {
                                   TColor* ven = cil.radek(y);
                                   // The source row for target row y, e.g. posunY = 3 makes target
                                   // row 5 read source row 2.
                                   const int64_t j = int64_t(y) - posunY;
                                   const int64_t od = std::max<int64_t>(x0, prvniX);
                                   const int64_t po = std::min<int64_t>(x1, posledniX);
                                   // A piece with no source row, or no column overlap, is all
                                   // black, so there is nothing to copy.
                                   if (j < 0 || j >= vyskaZdroje || od > po) {
                                       std::fill(ven + x0, ven + x1 + 1, TColor(0));
                                       return;
                                   }
                                   std::fill(ven + x0, ven + od, TColor(0));
                                   // Target column od reads source column od − posunX, e.g. posunX
                                   // = 4 maps target column 4 to source column 0.
                                   std::memcpy(ven + od, zdroj.radek(int32_t(j)) + (od - posunX),
                                               size_t(po - od + 1) * sizeof(TColor));
                                   // Columns past the last source column are black.
                                   std::fill(ven + po + 1, ven + x1 + 1, TColor(0));
                               }));
}

} // namespace detail

namespace {

void Posunout(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int32_t posunX, int32_t posunY)
{
    BehOperace beh(doc, oblast, QStringLiteral("Posunutí"));
    if (!oblast)
        return;
    detail::posunoutPixely(doc.oldBitmap().bmp, doc.aktivBitmap().bmp, *oblast, posunX, posunY, beh.progress());
}

} // namespace

void PosunoutUV(TFravoImage& doc, int32_t posunX, int32_t posunY)
{
    const std::shared_ptr<TOblast> aktivni = doc.getAktivniOblast();
    if (!aktivni)
        return;
    TParametry par;
    par[0] = posunX;
    par[1] = posunY;
    // The pixels are written over the region moved by the offset, which is the region that gets
    // recorded.
    std::shared_ptr<TOblast> oblast =
        detail::zaznamenejTransformaci(doc, aktivni->newOblastPosunuta(posunX, posunY), iPosunout, par);
    // dokonceni lives until the function ends, so it is destroyed only after Posunout has written
    // the pixels.
    const DokonceniOperace dokonceni(doc);
    Posunout(doc, oblast, posunX, posunY);
}

void prehrajPosunout(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    Posunout(doc, oblast, op.par[0].naCele(), op.par[1].naCele());
}

} // namespace fravo
