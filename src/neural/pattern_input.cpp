/*
 * Turns main-window clicks into training patterns of the tool being made. The pattern count
 * decides whether a click is true or false. The window vector is taken from the current state's
 * picture, while the mark goes onto the editable shown one. The click that fills the last slot
 * finishes the tool through the list. Taking a pattern back copies its window from the state
 * picture over the mark.
 */
#include "neural/pattern_input.h"

#include "document/fravo_image.h"
#include "neural/neighbourhood_inputs.h"
#include "neural/tool_list.h"

#include <algorithm>
#include <vector>

namespace fravo {
namespace {

// Whether the next pattern is a true one: the first half of them are.
double zbyvaPravdivych(int32_t aktual, int32_t celkem) { return double(celkem) / 2 - aktual; }

// The window's pixels inside both pictures, as [x0, x1] × [y0, y1]; empty when x1 < x0.
struct Okno {
    int32_t x0, x1, y0, y1;
    bool prazdne() const { return x1 < x0 || y1 < y0; }
};

Okno oknoUvnitr(TBod stred, int32_t r, const Bitmap& a, const Bitmap& b)
{
    return {std::max(stred.X - r, 0), std::min({stred.X + r, a.sirka() - 1, b.sirka() - 1}),
            std::max(stred.Y - r, 0), std::min({stred.Y + r, a.vyska() - 1, b.vyska() - 1})};
}

} // namespace

QString instrukcePravdiveVzory() { return QStringLiteral("Zadání pravdivých vzorů."); }

QString instrukceNepravdiveVzory() { return QStringLiteral("Zadání nepravdivých vzorů."); }

VysledekZadaniVzoru pridejVzor(TFravoImage& doc, SeznamNastroju& nastroje, TColor barvaPeraL, TColor barvaPeraP,
                               int32_t X, int32_t Y)
{
    VysledekZadaniVzoru vysledek;
    TFravoPerceptronova* nastroj = nastroje.vyrabenyNastroj();
    if (!nastroj)
        return vysledek;

    int32_t aktual = 0, celkem = 0;
    nastroj->poctyVzoru(aktual, celkem);
    const bool pravdivy = zbyvaPravdivych(aktual, celkem) >= 1;
    const int32_t r = polomerOkoli(*nastroj);
    const Bitmap& stav = doc.aktivBitmap().bmp;

    // A tool made by the program always fits its window; one that does not is
    // refused by AddPattern below, as any misfit vector is.
    std::vector<double> vstupy(size_t(delkaVstupuOkoli(r, nastroj->TypVstupu())));
    naplnVstupyOkoli(stav, X, Y, r, nastroj->TypVstupu(), vstupy);

    Bitmap& obraz = doc.upravitelnyObraz();
    const TColor barva = pravdivy ? barvaPeraL : barvaPeraP;
    // Marking clips to the shown picture only; the vector itself pads outside pixels with black.
    const Okno o = oknoUvnitr({X, Y}, r, obraz, obraz);
    for (int32_t y = o.y0; !o.prazdne() && y <= o.y1; ++y)
        std::fill(obraz.radek(y) + o.x0, obraz.radek(y) + o.x1 + 1, barva);

    // With one true pattern left, this click gives it, so the label turns to false patterns.
    if (zbyvaPravdivych(aktual, celkem) == 1)
        vysledek.instrukce = instrukceNepravdiveVzory();
    // aktual receives the count after the attempt, which the completion test reads.
    nastroj->AddPattern(vstupy, pravdivy, TBod{X, Y}, aktual, celkem);
    if (aktual == celkem) {
        nastroje.dokonciVyrobu(doc.ui());
        vysledek.nauceno = true;
    }
    return vysledek;
}

VysledekZadaniVzoru odeberPosledniVzor(TFravoImage& doc, SeznamNastroju& nastroje)
{
    VysledekZadaniVzoru vysledek;
    TFravoPerceptronova* nastroj = nastroje.vyrabenyNastroj();
    if (!nastroj)
        return vysledek;
    int32_t aktual = 0, celkem = 0;
    nastroj->poctyVzoru(aktual, celkem);
    if (aktual == 0)
        return vysledek;

    // aktual > 0 here, so a pixel is there.
    const TBod bod = *nastroj->zdrojovyBod(aktual - 1);
    const int32_t r = polomerOkoli(*nastroj);
    const Bitmap& stav = doc.aktivBitmap().bmp;
    Bitmap& obraz = doc.upravitelnyObraz();
    // Clipped to both pictures, since it copies from one into the other.
    const Okno o = oknoUvnitr(bod, r, stav, obraz);
    for (int32_t y = o.y0; !o.prazdne() && y <= o.y1; ++y)
        std::copy(stav.radek(y) + o.x0, stav.radek(y) + o.x1 + 1, obraz.radek(y) + o.x0);

    nastroj->DeleteLastPattern(aktual, celkem);
    // celkem 10: taking back the fifth pattern leaves aktual 4, with one true pattern to give
    // again, so the label returns to true patterns.
    if (zbyvaPravdivych(aktual, celkem) == 1)
        vysledek.instrukce = instrukcePravdiveVzory();
    return vysledek;
}

} // namespace fravo
