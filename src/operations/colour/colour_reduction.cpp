/*
 * Builds per-channel lookup tables that snap each value to one of n evenly spaced levels, and runs
 * them as a point operation, either recording the three counts or replaying them from a record.
 */
#include "operations/colour/colour_reduction.h"

#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/colour/colour_ops.h"
#include "operations/point_operation.h"

#include <algorithm>

namespace fravo {

uint8_t RedukceBarev::uroven(int n, int v)
{
    // Zero, one or negative counts all give level 0, avoiding the division by n − 1 = 0.
    if (n <= 1)
        return 0;
    const double kroku = n - 1;
    // For n = 4 and v = 100: 3/255·100 ≈ 1.18 rounds to step 1, which becomes 1·85 = 85; with n =
    // 2, v = 127 gives 0.498 and step 0, v = 128 gives step 1 and 255.
    const int32_t stupen = zaokrouhli(kroku / 255 * v);
    // The clamp keeps the byte cast within 0..255 whatever the rounding gives.
    return uint8_t(std::clamp(zaokrouhli(stupen * (255 / kroku)), 0, 255));
}

RedukceBarev::RedukceBarev(int nR, int nG, int nB)
{
    const int n[3] = {nR, nG, nB};
    for (size_t c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            tabulka_[c][size_t(v)] = uroven(n[c], v);
}

namespace {

void redukceBarev(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int R, int G, int B)
{
    spustBodovouOperaci(doc, oblast, QStringLiteral("Redukce barev"), RedukceBarev(R, G, B));
}

} // namespace

void redukceBarevUV(TFravoImage& doc, int R, int G, int B)
{
    TParametry par;
    // Slots 0..2 keep the red, green and blue counts for replay, in that order.
    par[0] = int32_t(R);
    par[1] = int32_t(G);
    par[2] = int32_t(B);
    spustVAktivniOblasti(doc, iRedukceBarev, par, [&](std::shared_ptr<TOblast>& oblast) {
        redukceBarev(doc, oblast, R, G, B);
    });
}

void prehrajRedukceBarev(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    redukceBarev(doc, oblast, op.par[0].naCele(), op.par[1].naCele(), op.par[2].naCele());
}

} // namespace fravo
