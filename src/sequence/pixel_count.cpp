/*
 * Counts, for each pixel, how many frames show one colour, then turns the counts into a two-colour
 * picture. PocitadloPixelu keeps a flat, row-major int32 array of sirka_ × vyska_ counts and a
 * frame counter. pridejRadky adds rows to the counts, dalsiSnimek closes a frame, and vysledek
 * reads both. pocitaniPixelu replays the sequence and feeds each processed frame one row at a
 * time, so the progress window can advance and be cancelled per row. It writes bmpCil only after
 * every frame has been counted.
 */
#include "sequence/pixel_count.h"

#include "core/image_io.h"
#include "core/progress.h"
#include "sequence/fravo_sekvence.h"

#include <algorithm>

namespace fravo {

// Negative sizes become 0, which leaves the vector empty and makes every loop below run zero
// times.
PocitadloPixelu::PocitadloPixelu(int w, int h)
    : sirka_(std::max(0, w))
    , vyska_(std::max(0, h))
    , pocty_(size_t(sirka_) * size_t(vyska_), 0)
{
}

void PocitadloPixelu::pridej(const Bitmap& snimek, TColor barvaTrue)
{
    pridejRadky(snimek, barvaTrue, 0, vyska_);
    dalsiSnimek();
}

void PocitadloPixelu::pridejRadky(const Bitmap& snimek, TColor barvaTrue, int y0, int y1)
{
    y0 = std::max(y0, 0);
    // Rows are clipped to both the counter and the frame. For example, a counter 100 rows high, a
    // frame 80 rows high and y0 = 0, y1 = 100 count rows 0 to 79 only.
    y1 = std::min({y1, vyska_, snimek.vyska()});
    const int w = std::min(sirka_, snimek.sirka());
    for (int y = y0; y < y1; ++y) {
        const TColor* radek = snimek.radek(y);
        int32_t* pocty = pocty_.data() + size_t(y) * size_t(sirka_);
        for (int x = 0; x < w; ++x)
            pocty[x] += radek[x] == barvaTrue ? 1 : 0;
    }
}

Bitmap PocitadloPixelu::vysledek(TColor barvaTrue, TColor barvaFalse, int procento) const
{
    Bitmap b(sirka_, vyska_, barvaFalse);
    // count ≥ procento · n / 100, multiplied out so no fraction is rounded.
    const int64_t nasobekSnimku = int64_t(procento) * snimky_;
    for (int y = 0; y < vyska_; ++y) {
        TColor* radek = b.radek(y);
        const int32_t* pocty = pocty_.data() + size_t(y) * size_t(sirka_);
        for (int x = 0; x < sirka_; ++x)
            if (int64_t(pocty[x]) * 100 >= nasobekSnimku)
                radek[x] = barvaTrue;
    }
    return b;
}

bool pocitaniPixelu(TFravoSekvence& sekvence, TColor barvaTrue, TColor barvaFalse, int procento, Bitmap& bmpCil)
{
    // The frames must be processed before counting, and the result's size is taken from the active
    // bitmap after this replay.
    if (!sekvence.upravitPodleReferencniho())
        return false;
    const Bitmap& stav = sekvence.aktivBitmap().bmp;
    PocitadloPixelu pocitadlo(stav.sirka(), stav.vyska());
    const int w = pocitadlo.sirka();
    const int h = pocitadlo.vyska();
    const size_t n = sekvence.seznamSouboru.size();

    std::unique_ptr<TFormMessageDoubleProgress> okno;
    TFormMessageDoubleProgress::beginning(sekvence.ui(), okno, QStringLiteral("Počítání pixelů"), int(n), 250);
    // Konec closes the progress window on every way out, including the cancel returns inside the
    // loops.
    struct Konec {
        std::unique_ptr<TFormMessageDoubleProgress>& okno;
        ~Konec() { TFormMessageDoubleProgress::ending(okno); }
    } konec{okno};

    // The lower bar counts the pixels of one frame, capped at INT32_MAX because the progress call
    // takes an int.
    const int dolnichKroku = int(std::min<int64_t>(int64_t(w) * h, INT32_MAX));
    for (size_t i = 0; i < n; ++i) {
        const Bitmap snimek = nactiObrazek(sekvence.upravenySnimek(i));
        if (TFormMessageDoubleProgress::UpperStep(
                okno.get(), QStringLiteral("Snímek %1 / %2").arg(i + 1).arg(n), dolnichKroku))
            return false;
        // One lower step per pixel, a row at a time: a cancel discards the counts,
        // so the order in which pixels are visited cannot show.
        for (int y = 0; y < h; ++y) {
            bool zruseno = false;
            TFormMessageDoubleProgress::LowerSteps(okno.get(), w, zruseno);
            if (zruseno)
                return false;
            pocitadlo.pridejRadky(snimek, barvaTrue, y, y + 1);
        }
        pocitadlo.dalsiSnimek();
    }
    bmpCil = pocitadlo.vysledek(barvaTrue, barvaFalse, procento);
    return true;
}

} // namespace fravo
