/*
 * Builds the brightness and contrast rule once per call and runs it as a point operation over a
 * region, either from the user's call (recording its two values) or replaying a recorded one. The
 * constructor fills the stretched-sum, share and channel tables that both the per-pixel rule and
 * the row table read.
 */
#include "operations/colour/brightness_contrast.h"

#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/colour/colour_ops.h"
#include "operations/point_operation.h"

#include <cmath>

namespace fravo {

JasKontrast::JasKontrast(int jas, double k)
    : jas_(jas), k_(k)
{
    // The offset keeps the middle sum fixed: with k = 2, c0 = −382, so S = 382 stays 382 while S =
    // 100 becomes −182.
    const double c0 = 382 - 382 * k;
    for (int S = 0; S < int(noveSoucty_.size()); ++S)
        noveSoucty_[size_t(S)] = S * k + c0;

    podil_.assign(noveSoucty_.size() * 256, 0.0);
    kanaly_.assign(noveSoucty_.size() * 256, 0);
    for (size_t S = 0; S < noveSoucty_.size(); ++S)
        for (size_t v = 0; v < 256; ++v) {
            // Black (S = 0) has no shares to divide out, so each channel takes a third of S'.
            const double p = S != 0 ? double(v) / double(S) : 1.0 / 3.0;
            podil_[S * 256 + v] = p;
            kanaly_[S * 256 + v] = uint8_t(kanal(p * noveSoucty_[S]));
        }
    // The row table is built from the finished red/green results and stretched sums, so it must
    // come after both loops.
    radky_ = detail::TabulkaJasuKontrastu(kanaly_, noveSoucty_);
}

void JasKontrast::radek(const TColor* vstup, TColor* ven, size_t n) const
{
    radky_.radek(*this, vstup, ven, n);
}

bool JasKontrast::meniObraz() const
{
    // A negative contrast counts as no change, as does k = 1 with jas = 0.
    return jas_ != 0 || (k_ != 1 && k_ >= 0);
}

namespace {

void UpravJasKontrast(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int zmenaJasu, double zmenaKontrastu)
{
    const JasKontrast pravidlo(zmenaJasu, zmenaKontrastu);
    // Skipping here avoids opening a progress window or marking the document changed, though the
    // caller still records the state.
    if (!pravidlo.meniObraz())
        return;
    spustBodovouOperaci(doc, oblast, QStringLiteral("Úprava jasu a kontrastu"), pravidlo);
}

} // namespace

void UpravJasKontrastUV(TFravoImage& doc, int zmenaJasu, double zmenaKontrastu)
{
    TParametry par;
    // Slot 0 holds brightness as an integer and slot 1 contrast as a real; replay reads them back
    // in that order.
    par[0] = int32_t(zmenaJasu);
    par[1] = zmenaKontrastu;
    spustVAktivniOblasti(doc, iUpravJasKontrast, par, [&](std::shared_ptr<TOblast>& oblast) {
        UpravJasKontrast(doc, oblast, zmenaJasu, zmenaKontrastu);
    });
}

void prehrajUpravJasKontrast(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    UpravJasKontrast(doc, oblast, op.par[0].naCele(), op.par[1].naRealne());
}

} // namespace fravo
