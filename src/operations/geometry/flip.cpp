/*
 * Mirrors the pixels of the old bitmap into the active bitmap inside a region, about that region's
 * own axis. preklopitUV records the operation with the flipped region, and prehrajPreklopit
 * replays it from the stored axis flag. Both go through Preklopit, which sets up the run and calls
 * preklopitPixely. Pixels whose mirror lies outside the source become black.
 */
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/geometry/geometry_kernels.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/geometry/operation_target.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace fravo {

namespace detail {
namespace {

// The steps of the left-to-right mirror: every point is done whatever the user
// does, and the window's label reads "..." after each run.
struct KrokyBezZruseni {
    TFormMessageProgress* progress = nullptr;
    QString trojtecka = QStringLiteral("...");

    // Reports n points as n − 1 plain steps plus one step carrying the label. It always reports no
    // cancel and returns all n as done.
    int64_t operator()(int64_t n, bool& zruseno) const
    {
        bool ignorovano = false;
        if (n > 1)
            TFormMessageProgress::steps(progress, n - 1, ignorovano);
        TFormMessageProgress::step(progress, trojtecka);
        zruseno = false;
        return n;
    }
};

} // namespace

bool preklopitPixely(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, bool vodorovnaOsa,
                     TFormMessageProgress* progress, int vlakna)
{
    const int64_t sirkaZdroje = zdroj.sirka();
    const int64_t vyskaZdroje = zdroj.vyska();

    if (vodorovnaOsa) {
        // Row y reads source row osaY − y. For example, region rows 10 … 20 give osaY = 30, so row
        // 10 reads row 20. Columns are copied straight across.
        const int64_t osaY = int64_t(oblast.PocY()) + oblast.KoncY();
        return projdiOblastVPasech(oblast.radky(), cil.sirka(), cil.vyska(), KrokyOkna{progress}, vlakna,
                                   poKusech([&](int32_t y, int32_t x0, int32_t x1) {
                                       TColor* ven = cil.radek(y);
                                       const int64_t j = osaY - y;
                                       // Columns past the source width, and whole pieces whose
                                       // mirrored row lies outside the source, are filled with 0.
                                       const int32_t po = int32_t(std::min<int64_t>(x1, sirkaZdroje - 1));
                                       int32_t x = x0;
                                       if (j >= 0 && j < vyskaZdroje && x0 <= po) {
                                           std::memcpy(ven + x0, zdroj.radek(int32_t(j)) + x0,
                                                       size_t(po - x0 + 1) * sizeof(TColor));
                                           x = po + 1;
                                       }
                                       std::fill(ven + x, ven + x1 + 1, TColor(0));
                                   }));
    }

    // The target column x takes the source column osaX − x, which lies in the source
    // for x from osaX − (sirkaZdroje − 1) to osaX.
    const int64_t osaX = int64_t(oblast.PocX()) + oblast.KoncX();
    return projdiOblastVPasech(oblast.radky(), cil.sirka(), cil.vyska(), KrokyBezZruseni{progress}, vlakna,
                               poKusech([&](int32_t y, int32_t x0, int32_t x1) {
                                   TColor* ven = cil.radek(y);
                                   // Target rows below the source have no source row to mirror and
                                   // become black.
                                   if (y >= vyskaZdroje) {
                                       std::fill(ven + x0, ven + x1 + 1, TColor(0));
                                       return;
                                   }
                                   const TColor* vstup = zdroj.radek(y);
                                   // For example, region columns 5 … 9 give osaX = 14; with a
                                   // source 12 wide, od is at least 3 and po at most 14. Then x =
                                   // 5 reads column 9.
                                   const int64_t od = std::max<int64_t>(x0, osaX - (sirkaZdroje - 1));
                                   const int64_t po = std::min<int64_t>(x1, osaX);
                                   if (od > po) {
                                       std::fill(ven + x0, ven + x1 + 1, TColor(0));
                                       return;
                                   }
                                   std::fill(ven + x0, ven + od, TColor(0));
                                   // Starts at source column osaX − od and walks left as x rises.
                                   const TColor* odraz = vstup + (osaX - od);
                                   for (int64_t x = od; x <= po; ++x)
                                       ven[x] = *odraz--;
                                   std::fill(ven + po + 1, ven + x1 + 1, TColor(0));
                               }));
}

} // namespace detail

namespace {

void Preklopit(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, bool vodorovnaOsa)
{
    BehOperace beh(doc, oblast, QStringLiteral("Překlápění"));
    // When oblast is empty after beh is made, nothing is drawn.
    if (!oblast)
        return;
    // No thread count is passed, so the default from the declaration applies.
    detail::preklopitPixely(doc.oldBitmap().bmp, doc.aktivBitmap().bmp, *oblast, vodorovnaOsa, beh.progress());
}

} // namespace

void preklopitUV(TFravoImage& doc, bool vodorovnaOsa)
{
    // Without an active region nothing is recorded or drawn.
    const std::shared_ptr<TOblast> aktivni = doc.getAktivniOblast();
    if (!aktivni)
        return;
    const Bitmap& bmp = doc.aktivBitmap().bmp;
    TParametry par;
    // The axis is stored as parameter 0, which prehrajPreklopit reads back with naBool.
    par[0] = vodorovnaOsa;
    // The recorded region is the active one flipped within its family's whole frame and the
    // bitmap's size.
    std::shared_ptr<TOblast> oblast = detail::zaznamenejTransformaci(
        doc, aktivni->newOblastPreklopena(vodorovnaOsa, aktivni->rodina()->celySnimek(), bmp.sirka(), bmp.vyska()),
        iPreklopit, par);
    // dokonceni is destroyed when the function returns, so after the drawing.
    const DokonceniOperace dokonceni(doc);
    Preklopit(doc, oblast, vodorovnaOsa);
}

void prehrajPreklopit(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    Preklopit(doc, oblast, op.par[0].naBool());
}

} // namespace fravo
