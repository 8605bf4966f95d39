// The largest patch the tool marks true in the active region, outlined as a new
// free-form region. No picture changes.
#include "core/parametry.h"
#include "core/progress.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "neural/fravo_perceptronova.h"
#include "operations/tool/tool_colouring.h"
#include "operations/tool/tool_ops.h"
#include "operations/tool/tool_patches.h"
#include "operations/tool/tool_record.h"
#include "operations/tool/tool_waves.h"
#include "regions/region.h"

#include <algorithm>
#include <climits>

namespace fravo {
namespace {

// The four upper steps run in order. The tool is evaluated over the region into a mark grid,
// 4-connected patches are labelled, the largest is picked, and its outline becomes a new free-form
// region. aObtainedIndex is the recorded random index, so a replay creates the region with the
// same index.
void NastrojovaDetekce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoPerceptronova& nastroj,
                       int32_t aObtainedIndex)
{
    // Each UpperStep below answers true on cancel, and the worker then returns at once, leaving no
    // region.
    BehOperace beh(doc, oblast, 4, QStringLiteral("Nástrojová detekce"), BehOperace::Druh::dvojity);
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    if (!oblast)
        return;
    const Bitmap& bmp = doc.aktivBitmap().bmp;
    // The mark grid covers the whole active picture, and pixels outside the region keep the
    // initial 0 (false).
    detail::ZnackySkvrn znacky(bmp.sirka(), bmp.vyska());

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Aplikace nástroje"), oblast->pocetBodu()))
        return;
    // Windows are read from the previous state's picture, while the grid size comes from the
    // active bitmap.
    detail::VyhodnoceniNastroje vyhodnoceni(nastroj, doc.oldBitmap().bmp);
    const bool dokonceno = detail::projdiNastrojem(
        oblast->radky(), bmp.sirka(), bmp.vyska(), DolniKroky{progress}, vyhodnoceni,
        [](int32_t y, int32_t x) {
            return TBod{x, y};
        },
        [&](int32_t y, int32_t x0, int32_t x1, const double* vystupy) {
            // Only true outputs are marked, and false ones stay 0.
            for (int32_t x = x0; x <= x1; ++x)
                if (detail::jePravda(vystupy[x - x0]))
                    znacky(x, y) = detail::ZnackySkvrn::pravda;
        });
    if (!dokonceno)
        return;

    // Width × height is computed in 64 bits, and the step count is capped at INT32_MAX because
    // UpperStep takes an int.
    const int64_t pixelu = int64_t(bmp.sirka()) * bmp.vyska();
    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Porovnání oblastí"),
                                              int(std::min<int64_t>(pixelu, INT32_MAX))))
        return;
    detail::Skvrny skvrny;
    if (!detail::oznacSkvrny(znacky, skvrny, progress))
        return;
    // Entry 0 is the dummy of size 0, so q stays 0 when no patch was found.
    const int32_t q = detail::nejvetsiSkvrna(skvrny);
    if (q == 0)
        return;

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Tvorba hranice"), 1))
        return;
    // The trace starts at the patch's first scanned pixel, which is the topmost pixel of its
    // leftmost column.
    const TSeznamBodu hranice = detail::obrysSkvrny(znacky, q, skvrny.zacatky[size_t(q)]);

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Tvorba hranice"), 1))
        return;
    doc.vytvorVolnouOblast(QStringLiteral("Nastroj ") + nastroj.Nazev(), hranice, aObtainedIndex);
}

} // namespace

void NastrojovaDetekceUV(TFravoImage& doc, std::shared_ptr<const TFravoPerceptronova> nastroj)
{
    detail::overNastroj(nastroj.get());
    // The index is drawn once and stored in slot 0, so a replay reuses it instead of drawing a new
    // one.
    const int32_t index = nahodneCislo();
    TParametry par;
    par[0] = index;
    const TFravoPerceptronova* n = nastroj.get();
    detail::spustSNastrojem(doc, doc.getAktivniOblast(), std::move(nastroj), iNastrojovaDetekce, par,
                            [&](std::shared_ptr<TOblast>& oblast) { NastrojovaDetekce(doc, oblast, *n, index); });
}

void prehrajNastrojovaDetekce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    detail::overNastroj(op.nastroj.get());
    // Slot 0 gives back the index drawn when the operation was recorded.
    NastrojovaDetekce(doc, oblast, *op.nastroj, op.par[0].naCele());
}

} // namespace fravo
