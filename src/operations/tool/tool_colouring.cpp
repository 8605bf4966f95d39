/*
 * The two colourings share one template. The tool is evaluated at each region pixel's own
 * coordinates in the source picture, and a colour function turns each output into the target
 * pixel. obarviNastrojem picks one of two fixed colours by the 0.5 threshold, and sedNastrojem
 * makes a grey level. The region walk hands outputs back run by run, and false comes back when
 * progress reports a cancel.
 */
#include "operations/tool/tool_colouring.h"

#include "core/colour.h"
#include "core/rounding.h"
#include "operations/region_walk.h"
#include "operations/tool/tool_evaluation.h"
#include "operations/tool/tool_waves.h"
#include "regions/region.h"

#include <algorithm>

namespace fravo::detail {
namespace {

template <class Barva>
bool obarvi(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, const TFravoPerceptronova& nastroj,
            TFormMessageProgress* progress, int vlakna, Barva barva)
{
    VyhodnoceniNastroje vyhodnoceni(nastroj, zdroj, vlakna);
    return projdiNastrojem(
        oblast.radky(), cil.sirka(), cil.vyska(), KrokyOkna{progress}, vyhodnoceni,
        [](int32_t y, int32_t x) {
            // Each pixel is evaluated at its own position, since there is no scaling between
            // source and target.
            return TBod{x, y};
        },
        [&](int32_t y, int32_t x0, int32_t x1, const double* vystupy) {
            // vystupy[0] belongs to x0, so the offset x − x0 picks each pixel's output.
            TColor* ven = cil.radek(y);
            for (int32_t x = x0; x <= x1; ++x)
                ven[x] = barva(vystupy[x - x0]);
        });
}

} // namespace

bool obarviNastrojem(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, const TFravoPerceptronova& nastroj,
                     TColor barvaTrue, TColor barvaFalse, TFormMessageProgress* progress, int vlakna)
{
    // A picture keeps only a colour's low 24 bits.
    const TColor pravda = barvaTrue & 0xFFFFFFu;
    const TColor nepravda = barvaFalse & 0xFFFFFFu;
    return obarvi(zdroj, cil, oblast, nastroj, progress, vlakna,
                  [&](double y) { return jePravda(y) ? pravda : nepravda; });
}

bool sedNastrojem(const Bitmap& zdroj, Bitmap& cil, const TOblast& oblast, const TFravoPerceptronova& nastroj,
                  TFormMessageProgress* progress, int vlakna)
{
    return obarvi(zdroj, cil, oblast, nastroj, progress, vlakna, [](double y) {
        // For example, y = 1.2 gives 306, which is clamped to 255, and any negative output becomes
        // 0.
        const int32_t g = std::clamp(zaokrouhli(y * 255), 0, 255);
        return slozBarvu(g, g, g);
    });
}

} // namespace fravo::detail
