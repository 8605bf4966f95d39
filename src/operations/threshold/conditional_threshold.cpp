/*
 * Classifies the active region by two thresholds with hysteresis. Two tables indexed by channel
 * sum give each pixel its class and provisional grey. A first walk writes that grey from the
 * previous picture and stores the class in a picture-sized array. A second walk starts a stack
 * fill from each undecided pixel that touches a seed-class pixel. The fill spreads through
 * undecided pixels, giving each the seed class and its grey. The second walk needs the complete
 * class array, so it runs only after the first walk finishes uncancelled.
 */
#include "operations/threshold/threshold_ops.h"

#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/channel_sum.h"
#include "operations/filter/old_picture.h"
#include "operations/region_walk.h"
#include "regions/region.h"

#include <array>
#include <vector>

namespace fravo {
namespace {

// mimo marks points outside the region, which never seed or receive a fill. veFronte marks an
// undecided point already pushed, so no point enters the stack twice.
enum Trida : uint8_t { mimo = 0, tmava = 1, svetla = 2, neurcita = 3, veFronte = 4 };

// The 8 neighbours in the order the undecided points look at them.
constexpr int32_t sousedX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int32_t sousedY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

TColor sedaUrovne(int32_t h)
{
    // Only the low byte of the level is kept and repeated in all three channels: h = 300 gives 44,
    // so 0x2C2C2C.
    return TColor(uint8_t(h)) * 0x010101u;
}

void PodmPrah(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int P1, int P2, int H1, int H2, bool podminena1)
{
    BehOperace beh(doc, oblast, 2, QStringLiteral("Podmíněné prahování"), BehOperace::Druh::dvojity);
    if (!oblast)
        return;
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    Bitmap& cil = doc.aktivBitmap().bmp;
    const int32_t sirka = cil.sirka();
    const int32_t vyska = cil.vyska();
    const PredchoziObraz stary(doc.oldBitmap().bmp, sirka, vyska);
    const Bitmap& zdroj = stary.bmp();
    const int32_t pocet = oblast->pocetBodu();

    // Class and provisional grey of every channel sum.
    std::array<uint8_t, 766> tridaSouctu{};
    std::array<TColor, 766> barvaSouctu{};
    // With P1 = 85 and P2 = 170: S = 256 gives g = Round(85.33) = 85 and is dark; S = 511 gives g
    // = 170 and is undecided; S = 512 gives g = 171 and is light.
    for (int S = 0; S < 766; ++S) {
        const int32_t g = zaokrouhli(S / 3.0);
        if (g <= P1) {
            tridaSouctu[size_t(S)] = tmava;
            barvaSouctu[size_t(S)] = sedaUrovne(H1);
        } else if (g > P2) {
            tridaSouctu[size_t(S)] = svetla;
            barvaSouctu[size_t(S)] = sedaUrovne(H2);
        } else {
            tridaSouctu[size_t(S)] = neurcita;
            // Undecided pixels start with the non-seed value; only the ones the fill reaches
            // switch to the seed value.
            barvaSouctu[size_t(S)] = sedaUrovne(podminena1 ? H2 : H1);
        }
    }

    // Indexed y·sirka + x over the whole picture, so neighbour lookups need no region test.
    std::vector<uint8_t> trida(size_t(sirka) * size_t(vyska), mimo);
    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Prahování"), pocet))
        return;
    const TColor* vstup = nullptr;
    TColor* ven = nullptr;
    uint8_t* tridy = nullptr;
    const bool dokonceno = projdiOblast(oblast->radky(), sirka, vyska, DolniKroky{progress},
                                        poBodech(
                                            [&](int32_t y) {
                                                vstup = zdroj.radek(y);
                                                ven = cil.radek(y);
                                                tridy = trida.data() + size_t(y) * size_t(sirka);
                                            },
                                            [&](int32_t x) {
                                                const TColor c = vstup[x];
                                                const size_t S = soucetSlozek(c);
                                                tridy[x] = tridaSouctu[S];
                                                ven[x] = barvaSouctu[S];
                                            }));
    // After a cancel the class array is incomplete, so the fill pass is skipped.
    if (!dokonceno)
        return;

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Zpracování neurčitých"), pocet))
        return;
    // The seed class is dark when podminena1 is set, light otherwise.
    const uint8_t semeno = podminena1 ? tmava : svetla;
    const TColor barvaSemene = sedaUrovne(podminena1 ? H1 : H2);
    const auto uvnitr = [sirka, vyska](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < sirka && y < vyska; };
    const auto index = [sirka](int32_t x, int32_t y) { return size_t(y) * size_t(sirka) + size_t(x); };
    std::vector<TBod> zasobnik;
    int32_t radekY = 0;
    projdiOblast(oblast->radky(), sirka, vyska, DolniKroky{progress},
                 poBodech([&](int32_t y) { radekY = y; },
                          [&](int32_t x) {
                              // Points an earlier fill reached already carry the seed class and
                              // are skipped here.
                              if (trida[index(x, radekY)] != neurcita)
                                  return;
                              bool seminko = false;
                              for (int i = 0; i < 8 && !seminko; ++i) {
                                  const int32_t sx = x + sousedX[i];
                                  const int32_t sy = radekY + sousedY[i];
                                  seminko = uvnitr(sx, sy) && trida[index(sx, sy)] == semeno;
                              }
                              if (!seminko)
                                  return;
                              // Marking before pushing keeps a point reachable from several
                              // neighbours from being pushed again.
                              trida[index(x, radekY)] = veFronte;
                              zasobnik.push_back(TBod{x, radekY});
                              while (!zasobnik.empty()) {
                                  const TBod b = zasobnik.back();
                                  zasobnik.pop_back();
                                  trida[index(b.X, b.Y)] = semeno;
                                  // The fill writes rows ahead of the walk too. When the walk
                                  // reaches those points they no longer hold neurcita, so no point
                                  // is processed twice.
                                  cil.radek(b.Y)[b.X] = barvaSemene;
                                  for (int i = 0; i < 8; ++i) {
                                      const int32_t sx = b.X + sousedX[i];
                                      const int32_t sy = b.Y + sousedY[i];
                                      // Only region points can hold neurcita, so the fill never
                                      // leaves the region.
                                      if (uvnitr(sx, sy) && trida[index(sx, sy)] == neurcita) {
                                          trida[index(sx, sy)] = veFronte;
                                          zasobnik.push_back(TBod{sx, sy});
                                      }
                                  }
                              }
                          }));
}

} // namespace

// The slots are stored in the order the replay reads them back. P1 > P2 is not reordered here.
void PodmPrahUV(TFravoImage& doc, int P1, int P2, int H1, int H2, bool podminena1)
{
    TParametry par;
    par[0] = int32_t(P1);
    par[1] = int32_t(P2);
    par[2] = int32_t(H1);
    par[3] = int32_t(H2);
    par[4] = podminena1;
    spustVAktivniOblasti(doc, iPodmPrah, par, [&](std::shared_ptr<TOblast>& oblast) {
        PodmPrah(doc, oblast, P1, P2, H1, H2, podminena1);
    });
}

void prehrajPodmPrah(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    PodmPrah(doc, oblast, op.par[0].naCele(), op.par[1].naCele(), op.par[2].naCele(), op.par[3].naCele(),
             op.par[4].naBool());
}

} // namespace fravo
