// The edge detection in successive cuts: parallel cuts across the region, each from
// the outermost region pixel to the outermost region pixel on its line, and the two
// stream edges of every cut joined into a new region.
#include "operations/cuts/cuts_ops.h"

#include "core/bitmap.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "core/interaction.h"
#include "core/parametry.h"
#include "core/random.h"
#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "regions/region.h"

#include <cmath>
#include <numbers>

namespace fravo {
namespace {

const QString& popisDetekce()
{
    // Built once on first use, then shared by every run as its progress label.
    static const QString popis = QStringLiteral("Detekce hran v postuných řezech");
    return popis;
}

// The region's pixels that lie in the picture, one byte per picture pixel.
class Clenove {
public:
    // The byte count is multiplied in size_t, so a large picture does not overflow int32 in the
    // product; every pixel starts as a non-member.
    Clenove(const Bitmap& bmp) : sirka_(bmp.sirka()), vyska_(bmp.vyska()), m_(size_t(sirka_) * size_t(vyska_), 0) {}

    // Marks the region run by run; false when kroky reported a cancel.
    bool oznac(const TOblast& oblast, const KrokyRezu& kroky)
    {
        for (const RadekOblasti& r : oblast.radky()) {
            bool zruseno = false;
            // Computed in int64, so a run spanning the whole int32 range still has a positive
            // length.
            const int64_t delka = int64_t(r.x1) - r.x0 + 1;
            const int64_t hotovo = kroky ? kroky(delka, zruseno) : delka;
            // Only as many pixels of the run as kroky reports done are marked. With no kroky the
            // whole run is marked, e.g. x0 = 3, x1 = 7 marks 3 … 7.
            const int32_t po = int32_t(r.x0 + hotovo - 1);
            // Runs off the picture are clipped, e.g. x0 = −3, po = 2 marks 0 … 2; a run wholly
            // outside leaves od > konec and marks nothing.
            if (r.y >= 0 && r.y < vyska_) {
                const int32_t od = std::max(r.x0, 0);
                const int32_t konec = std::min(po, sirka_ - 1);
                if (od <= konec)
                    std::fill_n(&m_[size_t(r.y) * size_t(sirka_) + size_t(od)], konec - od + 1, uint8_t(1));
            }
            // The part already done stays marked, but the caller returns false anyway.
            if (zruseno)
                return false;
        }
        return true;
    }

    bool je(TBod p) const
    {
        // Points outside the picture are never members, so cut pixels taken from the region's box
        // may fall off the picture.
        return p.X >= 0 && p.Y >= 0 && p.X < sirka_ && p.Y < vyska_ && m_[size_t(p.Y) * size_t(sirka_) + size_t(p.X)];
    }

private:
    int32_t sirka_;
    int32_t vyska_;
    std::vector<uint8_t> m_;
};

// The line through Q perpendicular to (c, s) clipped to the box: its first two
// accepted crossings with the sides, in the order left, right, top, bottom.
struct Prusecik {
    int pocet = 0;
    TPresnyBod konce[2];
    void pridej(double x, double y)
    {
        // pocet keeps counting past two: a line through a corner, accepted by both sides meeting
        // there, counts that point twice.
        if (pocet < 2)
            konce[pocet] = {x, y};
        ++pocet;
    }
};

Prusecik prusecikySBoxem(const TOblast& o, double Qx, double Qy, double c, double s)
{
    Prusecik p;
    if (s != 0)
        for (const int32_t strana : {o.PocX(), o.KoncX()}) {
            // Points of the cut satisfy (x − Qx)·c + (y − Qy)·s = 0. With uhel = 0 (c = 1, s = 0)
            // only the top and bottom are crossed, at x = Qx, so the cut is a column.
            const double y = Qy - c * (strana - Qx) / s;
            if (o.PocY() <= y && y <= o.KoncY())
                p.pridej(strana, y);
        }
    if (c != 0)
        for (const int32_t strana : {o.PocY(), o.KoncY()}) {
            const double x = Qx + s * (Qy - strana) / c;
            if (o.PocX() <= x && x <= o.KoncX())
                p.pridej(x, strana);
        }
    return p;
}

void detekceHranVPostupnychRezech(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int32_t obtainedIndex,
                                  double uhel, double krok, TTypDetekceVRezu typDetekce, double parametr)
{
    // A refused step is reported before BehOperace, so no run is opened.
    if (oblast)
        if (const auto chyba = chybaKroku(krok, *oblast)) {
            doc.ui().zprava(*chyba);
            return;
        }
    BehOperace beh(doc, oblast, popisDetekce());
    if (!oblast)
        return;
    TSeznamBodu A;
    TSeznamBodu B;
    const auto kroky = [&beh](int64_t n, bool& zruseno) { return beh.kroky(n, zruseno); };
    // False is a cancel: no region is made.
    if (!hranyVPostupnychRezech(doc.aktivBitmap().bmp, *oblast, uhel, krok, typDetekce, parametr, kroky, A, B))
        return;
    // A and B grow in pairs, so either being empty means no cut found its edges.
    if (A.empty() || B.empty())
        return;
    const TSeznamBodu obrys = sestavObrysProudu(A, B);
    // One cut whose edges are one pixel p gives vertices p, p, p; every segment loses its only
    // pixel, and the outline is empty.
    if (obrys.empty())
        return;
    // The region takes the index from slot 0, so a replay recreates the same index.
    doc.vytvorVolnouOblast(QStringLiteral("Tvar proudu"), obrys, obtainedIndex);
}

TTypDetekceVRezu typZeSlotu(const Parametr& p)
{
    const int32_t t = p.naCele();
    if (t < tdvrZmena || t > tdvrPata)
        throw ChybaKonverze(p.naText(), QStringLiteral("typ detekce v řezech (0 až 3)."));
    return TTypDetekceVRezu(t);
}

} // namespace

double uhelRezu(double uhel)
{
    if (!std::isfinite(uhel))
        return 0;
    constexpr double pi = std::numbers::pi;
    // fmod keeps the sign of uhel. For example, 2 stays 2, which is above π/2, so it becomes 2 − π
    // ≈ −1.14, and −π/2 becomes π/2.
    double u = std::fmod(uhel, pi); // (−π, π), exact
    if (u > pi / 2)
        u -= pi;
    else if (u <= -pi / 2)
        u += pi;
    return u;
}

std::optional<QString> chybaKroku(double krok, const TOblast& oblast)
{
    // The negated test also refuses NaN.
    if (!(krok > 0) || !std::isfinite(krok))
        return QStringLiteral("Krok mezi řezy musí být kladné číslo.");
    // No cut line can lie further from the first than the box's width plus height.
    const double rozsah = double(oblast.sirka()) + double(oblast.vyska());
    // For example, a 1000 × 1000 box with krok 0.001 needs 2,000,000 > 2^20 cuts and is refused.
    if (rozsah / krok > GmaxRezu)
        return QStringLiteral("Krok mezi řezy je pro tuto oblast příliš malý.");
    return std::nullopt;
}

bool hranyVPostupnychRezech(const Bitmap& bitmap, const TOblast& oblast, double uhel, double krok,
                            TTypDetekceVRezu typ, double parametr, const KrokyRezu& kroky, TSeznamBodu& A,
                            TSeznamBodu& B)
{
    A.clear();
    B.clear();
    uhel = uhelRezu(uhel);
    Clenove clenove(bitmap);
    // Marking comes before the step test, so its progress steps are counted even for a step that
    // is then refused.
    if (!clenove.oznac(oblast, kroky))
        return false;
    if (chybaKroku(krok, oblast))
        return true;

    const double x0 = oblast.PocX();
    // With uhel in (−π/2, π/2], c ≥ 0. The start corner is top-left when s ≥ 0 and bottom-left
    // when s < 0, the box point furthest back along (c, s). Every later cut lies h further along.
    const double y0 = uhel >= 0 ? oblast.PocY() : oblast.KoncY();
    const double c = std::cos(uhel);
    const double s = std::sin(uhel);
    bool bylaOblast = false;
    TSeznamBodu usecka;
    TSeznamBodu rez;
    std::vector<double> intenzity;
    double h = 0;
    for (int64_t n = 0; n <= int64_t(GmaxRezu) + 1; ++n, h += krok) {
        const Prusecik p = prusecikySBoxem(oblast, x0 + h * c, y0 + h * s, c, s);
        // No crossing means the line has passed the far corner; the loop bound only guards against
        // more.
        if (p.pocet == 0)
            break;
        const TPresnyBod prvni = p.konce[0];
        const TPresnyBod druhy = p.pocet > 1 ? p.konce[1] : p.konce[0];
        vratBodyUsecky(usecka, zaokrouhli(prvni.X), zaokrouhli(prvni.Y), zaokrouhli(druhy.X), zaokrouhli(druhy.Y));

        size_t od = 0;
        while (od < usecka.size() && !clenove.je(usecka[od]))
            ++od;
        if (od == usecka.size()) {
            if (bylaOblast)
                break;
            continue;
        }
        bylaOblast = true;
        size_t po = usecka.size() - 1;
        while (!clenove.je(usecka[po]))
            --po;
        TBod m = usecka[od];
        TBod v = usecka[po];
        // Each cut is ordered by increasing X, then Y, so every start edge lies on the same side
        // whatever order the box sides were crossed in. Non-member pixels between the outermost
        // members are still read.
        if (v.X < m.X || (v.X == m.X && v.Y < m.Y))
            std::swap(m, v);
        vratBodyUsecky(rez, m.X, m.Y, v.X, v.Y);

        TBod zacatek;
        TBod konec;
        if (najdiHranyVRezu(bitmap, rez, typ, parametr, zacatek, konec, intenzity)) {
            A.push_back(zacatek);
            B.push_back(konec);
        }
    }
    return true;
}

void detekceHranVPostupnychRezechUV(TFravoImage& doc, double uhel, double krok, TTypDetekceVRezu typDetekce,
                                    double parametr)
{
    const std::shared_ptr<TOblast> aktivni = doc.getAktivniOblast();
    if (aktivni)
        if (const auto chyba = chybaKroku(krok, *aktivni)) {
            doc.ui().zprava(*chyba);
            return;
        }
    const int32_t index = nahodneCislo();
    // Slot 3 holds the ordinal, which typZeSlotu checks on replay.
    TParametry par;
    par[0] = index;
    par[1] = uhel;
    par[2] = krok;
    par[3] = int32_t(typDetekce);
    par[4] = parametr;
    spustVAktivniOblasti(doc, iDetekceVRezech, par, [&](std::shared_ptr<TOblast>& oblast) {
        detekceHranVPostupnychRezech(doc, oblast, index, uhel, krok, typDetekce, parametr);
    });
}

void prehrajDetekceVRezech(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    // Every slot is converted before the call, so a bad slot throws before any work begins.
    detekceHranVPostupnychRezech(doc, oblast, op.par[0].naCele(), op.par[1].naRealne(), op.par[2].naRealne(),
                                 typZeSlotu(op.par[3]), op.par[4].naRealne());
}

} // namespace fravo
