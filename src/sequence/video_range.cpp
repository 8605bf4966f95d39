/*
 * Recomputes the range dialog's boundary frames, step and count from its texts. cislo turns each
 * cleaned text into an int, with unparsable text giving 0, and the anchored end then fixes the
 * other end.
 */
#include "sequence/video_range.h"

#include "core/text.h"

#include <algorithm>
#include <cstdint>

namespace fravo {
namespace {

int cislo(const QString& text)
{
    const QString t = ocistiCeleCislo(text);
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok)
        return 0;
    // Values outside the int range are clamped to ±2147483647 rather than rejected.
    return int(std::clamp<qlonglong>(n, -2147483647LL, 2147483647LL));
}

} // namespace

VysledekRozsahu prepocitej(const VstupRozsahu& v)
{
    VysledekRozsahu r;
    r.od = ocistiCeleCislo(v.od);
    r.do_ = ocistiCeleCislo(v.do_);
    r.pocFrame = cislo(v.od);
    r.koncFrame = cislo(v.do_);
    const int64_t rozdil = int64_t(r.koncFrame) - r.pocFrame;
    if (v.podleDiference) {
        r.diference = cislo(v.diference);
        // Example: OD 10, DO 100, step 20 gives 90 / 20 = 4, so a count of 5. With the start
        // anchored, koncFrame becomes 10 + 4 × 20 = 90.
        r.pocet = r.diference > 0 ? int(rozdil / r.diference + 1) : 1;
    } else {
        r.pocet = cislo(v.pocet);
        // Example: a count of 4 from 10 to 100 gives a step of 90 / 3 = 30.
        r.diference = r.pocet > 1 ? int(rozdil / (r.pocet - 1)) : 0;
    }
    // The product is computed in 64 bits so it cannot overflow, and each new end is clamped back
    // into int.
    const int64_t delka = int64_t(r.pocet - 1) * r.diference;
    if (v.ukotvitPocatek)
        r.koncFrame = int(std::clamp<int64_t>(r.pocFrame + delka, INT32_MIN, INT32_MAX));
    else
        r.pocFrame = int(std::clamp<int64_t>(r.koncFrame - delka, INT32_MIN, INT32_MAX));
    return r;
}

} // namespace fravo
