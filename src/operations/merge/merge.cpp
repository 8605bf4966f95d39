/*
 * Cuts regions out of pictures and blends two pictures into a new one. velikostSlouceni sizes the
 * result from the offset and both sizes. Slouceni keeps references to the parameters and four
 * bitmaps. For each result pixel it maps the position into each source, reads the masked pixel
 * through zdrojovaBarva and mixes the three 8-bit channels by the percent weights. sloucitBitmapy
 * fills a full-size result, and nahledSlouceni samples the same pixels into a square preview that
 * rounds differently.
 */
#include "operations/merge/merge.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/rounding.h"
#include "regions/region.h"

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

int64_t rozmer(int64_t d, int64_t a, int64_t b)
{
    // Negative d moves source 2 left of source 1, which widens the box on the left. Example: d =
    // −3, a = 10, b = 8 gives max(13, 8) = 13. d = 5 gives max(10, 13) = 13. d = 0 gives max(a, b)
    // in both branches.
    return d < 1 ? std::max(a - d, b) : std::max(a, d + b);
}

// The pixel of one source at a result position, black where it has none.
TColor zdrojovaBarva(const Bitmap& bmp, const Bitmap& maska, int64_t x, int64_t y)
{
    if (x < 0 || y < 0 || x >= bmp.sirka() || y >= bmp.vyska())
        return 0;
    // A mask smaller than its picture counts as not covering the pixels beyond it, so they read
    // black too.
    if (x >= maska.sirka() || y >= maska.vyska() || maska.pixel(int(x), int(y)) != 0)
        return 0;
    return bmp.pixel(int(x), int(y));
}

class Slouceni {
public:
    Slouceni(const ParametrySlouceni& p, const Bitmap& bmp1, const Bitmap& maska1, const Bitmap& bmp2,
             const Bitmap& maska2)
        : p_(p), bmp1_(bmp1), maska1_(maska1), bmp2_(bmp2), maska2_(maska2)
    {
    }

    // The result pixel (i, j); zaokrouhleni turns each weighted channel sum into an
    // integer.
    template <class Zaokrouhleni>
    TColor barva(int64_t i, int64_t j, Zaokrouhleni zaokrouhleni) const
    {
        const int64_t dx = p_.vzajemX;
        const int64_t dy = p_.vzajemY;
        // The min picks the source coordinate for either sign of the offset. With dx = −4, result
        // column 0 is source 1's column −4, which reads black, and source 2's column 0.
        const TColor a = zdrojovaBarva(bmp1_, maska1_, std::min(i, i + dx), std::min(j, j + dy));
        const TColor b = zdrojovaBarva(bmp2_, maska2_, std::min(i, i - dx), std::min(j, j - dy));
        TColor v = 0;
        for (int k = 0; k < 3; ++k) {
            const int64_t c1 = (a >> (8 * k)) & 0xFF;
            const int64_t c2 = (b >> (8 * k)) & 0xFF;
            // Example: c1 = 200 and c2 = 100 at 50/50 give 100 + 50 = 150. At 100/100 they give
            // 300, which the clamp cuts to 255.
            const double s = double(c1 * p_.Zastoupeni1) / 100 + double(c2 * p_.Zastoupeni2) / 100;
            v |= TColor(std::clamp<int64_t>(zaokrouhleni(s), 0, 255)) << (8 * k);
        }
        return v;
    }

private:
    const ParametrySlouceni& p_;
    const Bitmap& bmp1_;
    const Bitmap& maska1_;
    const Bitmap& bmp2_;
    const Bitmap& maska2_;
};

} // namespace

VyrezOblasti vyrezOblasti(const Bitmap& zdroj, const TOblast& oblast)
{
    VyrezOblasti v;
    v.bmp = Bitmap(oblast.sirka(), oblast.vyska(), 0xFFFFFF);
    v.maska = Bitmap(oblast.sirka(), oblast.vyska(), 0xFFFFFF);
    const int32_t pocX = oblast.PocX();
    const int32_t pocY = oblast.PocY();
    for (const RadekOblasti& usek : oblast.radky()) {
        const bool vSnimku = usek.y >= 0 && usek.y < zdroj.vyska();
        TColor* maska = v.maska.radek(usek.y - pocY);
        TColor* ven = v.bmp.radek(usek.y - pocY);
        const TColor* vstup = vSnimku ? zdroj.radek(usek.y) : nullptr;
        for (int32_t x = usek.x0; x <= usek.x1; ++x) {
            maska[x - pocX] = 0;
            // Rows outside the source leave vstup null, and the vSnimku test comes first, so vstup
            // is never read for those rows.
            ven[x - pocX] = vSnimku && x >= 0 && x < zdroj.sirka() ? vstup[x] : 0;
        }
    }
    return v;
}

VelikostSlouceni velikostSlouceni(const ParametrySlouceni& p, const Bitmap& bmp1, const Bitmap& bmp2)
{
    const int64_t W = rozmer(p.vzajemX, bmp1.sirka(), bmp2.sirka());
    const int64_t H = rozmer(p.vzajemY, bmp1.vyska(), bmp2.vyska());
    // Each factor is below 2^33, so the product cannot overflow.
    if (W * H > GmaxPixelu)
        throw ChybaVelikosti(QStringLiteral("Sloučený obrázek by byl příliš velký (%1 × %2 pixelů).").arg(W).arg(H));
    return {int32_t(W), int32_t(H)};
}

void sloucitBitmapy(const ParametrySlouceni& p, const Bitmap& bmp1, const Bitmap& maska1, const Bitmap& bmp2,
                    const Bitmap& maska2, Bitmap& vysledek)
{
    const VelikostSlouceni v = velikostSlouceni(p, bmp1, bmp2);
    // The result is built locally and moved in only at the end, so vysledek stays untouched when
    // velikostSlouceni throws.
    Bitmap b(v.sirka, v.vyska);
    const Slouceni s(p, bmp1, maska1, bmp2, maska2);
    const auto nahoru = [](double x) { return int64_t(zaokrouhli(x)); };
    for (int32_t j = 0; j < v.vyska; ++j) {
        TColor* radek = b.radek(j);
        for (int32_t i = 0; i < v.sirka; ++i)
            radek[i] = s.barva(i, j, nahoru);
    }
    vysledek = std::move(b);
}

Bitmap nahledSlouceni(const ParametrySlouceni& p, const Bitmap& bmp1, const Bitmap& maska1, const Bitmap& bmp2,
                      const Bitmap& maska2, int strana)
{
    Bitmap n(strana, strana);
    const VelikostSlouceni v = velikostSlouceni(p, bmp1, bmp2);
    if (v.sirka <= 0 || v.vyska <= 0)
        return n;
    // One scale for both axes keeps the aspect ratio. Example: a 400 × 200 merge with strana 100
    // gives k = 0.25, so row i reads merge row 4i. Rows from 50 on reach y ≥ 200 and are skipped.
    const double k = std::min(double(strana) / v.sirka, double(strana) / v.vyska);
    const Slouceni s(p, bmp1, maska1, bmp2, maska2);
    // Clamping before the conversion keeps it in range for any weights. barva then limits −1 and
    // 256 to 0 and 255, just as it would the unclamped values.
    const auto kSude = [](double x) { return int64_t(std::clamp(std::nearbyint(x), -1.0, 256.0)); };
    for (int i = 0; i < strana; ++i) {
        const int64_t y = zaokrouhli(i / k);
        if (y >= v.vyska)
            continue;
        TColor* radek = n.radek(i);
        for (int d = 0; d < strana; ++d) {
            const int64_t x = zaokrouhli(d / k);
            if (x < v.sirka)
                radek[d] = s.barva(x, y, kSude);
        }
    }
    return n;
}

} // namespace fravo
