/*
 * Binds each filter's UV entry and its replay to one worker, which runs the shared frame
 * spustFiltr with its kernel. A UV function checks and encodes its arguments into slots, then
 * spustVAktivniOblasti records the operation and calls the worker with the region. Replay decodes
 * the same slots and calls the worker directly, so a live run and a replay reach the kernel
 * through the same code.
 */
#include "operations/filter/filter_ops.h"

#include "core/errors.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/filter/filter_kernels.h"
#include "operations/filter/matrix_text.h"
#include "operations/filter/old_picture.h"
#include "regions/region.h"

#include <cmath>

namespace fravo {
namespace {

// The frame every filter worker shares: the region prepared, a progress window of
// one step per point, the previous picture at the new state's size.
template <class Jadro>
void spustFiltr(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const QString& caption, const Jadro& jadro)
{
    // beh is made before the null check and must outlive the kernel run, because the kroky lambda
    // below calls into it for every run.
    BehOperace beh(doc, oblast, caption);
    if (!oblast)
        return;
    Bitmap& cil = doc.aktivBitmap().bmp;
    // The kernels require zdroj and cil of one size, so the previous picture is taken at the new
    // state's size.
    const PredchoziObraz stary(doc.oldBitmap().bmp, cil.sirka(), cil.vyska());
    // Each run's step request is forwarded to beh, which answers how many of its points to do and
    // reports a cancel.
    jadro(oblast->radky(), stary.bmp(), cil, [&beh](int64_t n, bool& zruseno) { return beh.kroky(n, zruseno); });
}

void Konvoluce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast)
{
    spustFiltr(doc, oblast, QStringLiteral("Konvoluce"),
               [](const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const KrokyBehu& kroky) {
                   gradientKonvoluce(radky, zdroj, cil, kroky);
               });
}

void LinearniFiltr(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TMatice& matice)
{
    spustFiltr(doc, oblast, QStringLiteral("Lineární filtr"),
               [&matice](const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const KrokyBehu& kroky) {
                   linearniFiltr(radky, zdroj, cil, matice, kroky);
               });
}

void NelinearniFiltr(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int typ, int32_t polomerOkoli)
{
    spustFiltr(doc, oblast, QStringLiteral("Nelineární filtr"),
               [=](const RadkyOblasti& radky, const Bitmap& zdroj, Bitmap& cil, const KrokyBehu& kroky) {
                   nelinearniFiltr(radky, zdroj, cil, typ, polomerOkoli, kroky);
               });
}

} // namespace

void konvoluceUV(TFravoImage& doc)
{
    spustVAktivniOblasti(doc, iKonvoluce, {}, [&](std::shared_ptr<TOblast>& oblast) {
        Konvoluce(doc, oblast);
    });
}

// The gradient has no slots, so the record is not read.
void prehrajKonvoluce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace&)
{
    Konvoluce(doc, oblast);
}

void LinearniFiltrUV(TFravoImage& doc, const TMatice& matice)
{
    // The check runs before anything is recorded, since a non-finite element could not be written
    // into the text slot and read back.
    for (const double v : matice)
        if (!std::isfinite(v))
            throw Chyba(QStringLiteral("Matice lineárního filtru obsahuje nekonečnou hodnotu."));
    TParametry par;
    // prehrajLinearniFiltr turns this text back into the matrix with textNaMatici.
    par[0] = maticeNaText(matice);
    spustVAktivniOblasti(doc, iLinearniFiltr, par, [&](std::shared_ptr<TOblast>& oblast) {
        LinearniFiltr(doc, oblast, matice);
    });
}

void prehrajLinearniFiltr(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    LinearniFiltr(doc, oblast, textNaMatici(op.par[0].naText()));
}

void NelinearniFiltrUV(TFravoImage& doc, uint8_t typ, int32_t polomerOkoli)
{
    TParametry par;
    // typ is widened to int32_t for the slot; replay narrows it back to its low byte.
    par[0] = int32_t(typ);
    par[1] = polomerOkoli;
    spustVAktivniOblasti(doc, iNelinearniFiltr, par, [&](std::shared_ptr<TOblast>& oblast) {
        NelinearniFiltr(doc, oblast, typ, polomerOkoli);
    });
}

void prehrajNelinearniFiltr(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    // The slot holds a Byte; its low byte is what the worker always saw.
    NelinearniFiltr(doc, oblast, uint8_t(op.par[0].naCele()), op.par[1].naCele());
}

} // namespace fravo
