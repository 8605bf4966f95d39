/*
 * Tracks bubbles over three successive frames and draws, on the first, the path each bubble most
 * likely takes. najdiBubliny finds dark blobs over the whole frame. nejblizsiBody offers up to
 * five nearby candidates per frame. nejlepsiSmer scores every candidate pair by step length,
 * evenness and turn. obrazHeSmeru draws the result, and HeSmery loads three frames of a sequence
 * and saves the picture.
 */
#include "sequence/he_smery.h"

#include "core/geometry.h"
#include "core/image_io.h"
#include "core/paths.h"
#include "core/progress.h"
#include "genetic/bubbles/bubble_steps.h"
#include "regions/row_spans.h"
#include "sequence/fravo_sekvence.h"
#include "sequence/raster_stroke.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fravo {
namespace {

constexpr int prahBublin = 60;
// Candidates taken from each following frame, so at most 25 pairs are scored per bubble.
constexpr int nejblizsich = 5;
constexpr TColor cervena = 0x0000FF;
constexpr TColor zelena = 0x00FF00;

// One span per pixel row covering the full width; a zero-width bitmap yields no rows, so nothing
// is searched.
RadkyOblasti celySnimek(const Bitmap& b)
{
    std::vector<RadekOblasti> radky;
    radky.reserve(size_t(b.vyska()));
    if (b.sirka() > 0)
        for (int32_t y = 0; y < b.vyska(); ++y)
            radky.push_back({y, 0, b.sirka() - 1});
    return RadkyOblasti(std::move(radky));
}

struct Smer {
    TBod p1;
    TBod p2;
};

// The pair of points of the next two frames that continues p0 best; p0 twice when
// the next frame has no bubble.
Smer nejlepsiSmer(TBod p0, const TSeznamOblasti& bubliny1, const TSeznamOblasti& bubliny2)
{
    // Any real score beats this start. If either following frame gives no candidate, the loops
    // never set smer and it stays {p0, p0}.
    double nejlepsi = 2147483647.0;
    Smer smer{p0, p0};
    for (const TBod p1 : nejblizsiBody(p0.X, p0.Y, nejblizsich, bubliny1)) {
        // The 0.001 keeps d1 above zero for the division below when p1 coincides with p0.
        const double d1 = std::sqrt(double(p1.X - p0.X) * (p1.X - p0.X) + double(p1.Y - p0.Y) * (p1.Y - p0.Y)) + 0.001;
        // Frame 2 is searched around the point reached by repeating the first step. p0 (10,10) and
        // p1 (14,13) give (18,16).
        for (const TBod p2 : nejblizsiBody(2 * p1.X - p0.X, 2 * p1.Y - p0.Y, nejblizsich, bubliny2)) {
            const double d2 =
                std::sqrt(double(p2.X - p1.X) * (p2.X - p1.X) + double(p2.Y - p1.Y) * (p2.Y - p1.Y)) + 0.001;
            const double r = std::abs(d1 - d2) / d1;
            const double a = uhelMeziUseckami(p0.X, p0.Y, p1.X, p1.Y, p2.X, p2.Y);
            // The weighted sum of step length, step unevenness and turn. d1 = 5 and d2 = 7 give r
            // = 0.4, so e = 1.0 + 0.2 + a.
            const double e = 0.2 * d1 + 0.5 * r + a;
            if (e < nejlepsi) {
                nejlepsi = e;
                smer = {p1, p2};
            }
        }
    }
    return smer;
}

} // namespace

TSeznamOblasti najdiBubliny(Interaction& ui, const Bitmap& snimek, int minimum, int prah)
{
    std::unique_ptr<TFormMessageProgress> okno;
    TFormMessageProgress::beginning(ui, okno, QStringLiteral("Detekce bublin"), 2, false, 250);
    // Guard that ends the progress window on both the normal return and an exception.
    struct Konec {
        std::unique_ptr<TFormMessageProgress>& okno;
        ~Konec() { TFormMessageProgress::ending(okno); }
    } konec{okno};
    // The window is only for show: closing it does not stop the search.
    TFormMessageProgress::step(okno.get(), QStringLiteral("Hledání potenciálních bublin"));
    // This overload takes the threshold before the minimum, the reverse of this function's own
    // parameter order.
    return najdiBubliny(celySnimek(snimek), snimek, prah, minimum);
}

TSeznamBodu nejblizsiBody(int x, int y, int k, const TSeznamOblasti& bubliny)
{
    // Only each bubble's first point competes; empty bubbles are skipped.
    TSeznamBodu kandidati;
    kandidati.reserve(bubliny.size());
    for (const TSeznamBodu& b : bubliny)
        if (!b.empty())
            kandidati.push_back(b.front());
    TSeznamBodu body;
    while (int(body.size()) < k && !kandidati.empty()) {
        int64_t d = 2147483647;
        // Scanning from the back, every strictly nearer candidate is swapped to the end, so the
        // back ends up nearest. With distances [4, 1, 1], index 2 is taken first.
        for (size_t j = kandidati.size(); j-- > 0;) {
            const int64_t dx = int64_t(kandidati[j].X) - x;
            const int64_t dy = int64_t(kandidati[j].Y) - y;
            // 64-bit arithmetic keeps squared distances of far-apart points from overflowing.
            const int64_t dj = dx * dx + dy * dy;
            if (dj < d) {
                std::swap(kandidati[j], kandidati.back());
                d = dj;
            }
        }
        body.push_back(kandidati.back());
        kandidati.pop_back();
    }
    return body;
}

Bitmap obrazHeSmeru(Interaction& ui, const Bitmap& snimek0, const Bitmap& snimek1, const Bitmap& snimek2)
{
    // A minimum of 3 drops blobs of up to three pixels in the first frame only; the next two
    // frames drop single pixels.
    const TSeznamOblasti bubliny0 = najdiBubliny(ui, snimek0, 3, prahBublin);
    const TSeznamOblasti bubliny1 = najdiBubliny(ui, snimek1, 1, prahBublin);
    const TSeznamOblasti bubliny2 = najdiBubliny(ui, snimek2, 1, prahBublin);
    // Drawing goes on a copy, so snimek0 stays unmarked.
    Bitmap obraz = snimek0;
    for (const TSeznamBodu& bublina : bubliny0) {
        const TBod p0 = bublina.front();
        const Smer s = nejlepsiSmer(p0, bubliny1, bubliny2);
        caraPixelu(obraz, p0.X, p0.Y, s.p1.X, s.p1.Y, cervena);
        teckaPixelu(obraz, s.p1.X, s.p1.Y, cervena);
        caraPixelu(obraz, s.p1.X, s.p1.Y, s.p2.X, s.p2.Y, zelena);
        teckaPixelu(obraz, s.p2.X, s.p2.Y, zelena);
    }
    return obraz;
}

bool HeSmery(const TFravoSekvence& sekvence, int indexSnimku, Bitmap& bmpCil)
{
    const int posledni = int(sekvence.seznamSouboru.size()) - 1;
    // Frames i + 1 and i + 2 must exist. With five frames (posledni 4), indexSnimku 0 to 2 is
    // accepted.
    if (indexSnimku < 0 || indexSnimku + 2 > posledni)
        return false;
    const size_t i = size_t(indexSnimku);
    const QString& cesta = sekvence.seznamSouboru[i];
    const Bitmap obraz = obrazHeSmeru(sekvence.ui(), nactiObrazek(cesta), nactiObrazek(sekvence.seznamSouboru[i + 1]),
                                      nactiObrazek(sekvence.seznamSouboru[i + 2]));
    // A frame that happens to carry the result's name is never written over.
    const QString vysledek = pridejKJmenu(cesta, QStringLiteral("Result"));
    const bool jeSnimek = std::any_of(sekvence.seznamSouboru.begin(), sekvence.seznamSouboru.end(),
                                      [&](const QString& s) { return QFileInfo(s) == QFileInfo(vysledek); });
    ulozObrazek(vysledek, obraz, !jeSnimek);
    bmpCil = obraz;
    return true;
}

} // namespace fravo
