/*
 * Turns histogram counts into the chart picture and the mouse read-out. The constructor copies the
 * counts and fixes one scale. obraz() draws each bar from vyskaSloupce(), and cteni() maps a mouse
 * row back to a component and a count with the same scale and base rows.
 */
#include "operations/threshold/histogram_chart.h"

#include "core/rounding.h"

#include <QPainter>

#include <algorithm>
#include <cassert>

namespace fravo {
namespace {

constexpr int vyskaSede = 600;
constexpr int vyskaSlozky = 200;
// Base rows of R, G and B; each component's block is its bars plus two separator rows.
constexpr int zakladnySlozek[3] = {200, 402, 604};

} // namespace

GrafHistogramu::GrafHistogramu(const HistogramOblasti& histogram)
    : h_(histogram)
{
    // The scale stays 0 when there are no counts, which vyskaSloupce treats as all bars 0 instead
    // of dividing by it. For grey with max 1200 the scale is 2, so a count of 300 draws a bar of
    // 150.
    if (h_.max > 0)
        meritko_ = double(h_.max) / (h_.poSlozkach ? vyskaSlozky : vyskaSede);
}

QColor GrafHistogramu::barvaSlozky(int slozka)
{
    assert(slozka >= 0 && slozka < 3);
    const Qt::GlobalColor barvy[3] = {Qt::red, Qt::green, Qt::blue};
    return QColor(barvy[slozka]);
}

int GrafHistogramu::vyska() const
{
    // With components, 604 + 3 covers the blue base row 604 and its separators 605 and 606.
    return h_.poSlozkach ? zakladnySlozek[2] + 3 : vyskaSede + 1;
}

int GrafHistogramu::zakladna(int slozka) const
{
    assert(slozka >= 0 && slozka < 3);
    return h_.poSlozkach ? zakladnySlozek[slozka] : vyskaSede;
}

const TPocetIntenzit& GrafHistogramu::pole(int slozka) const
{
    assert(slozka >= 0 && slozka < 3);
    return slozka == 0 ? h_.poleR : slozka == 1 ? h_.poleG : h_.poleB;
}

int GrafHistogramu::vyskaSloupce(int slozka, int intenzita) const
{
    assert(intenzita >= 0 && intenzita < 256);
    if (meritko_ == 0)
        return 0;
    return zaokrouhli(pole(slozka)[size_t(intenzita)] / meritko_);
}

QImage GrafHistogramu::obraz() const
{
    QImage obraz(sirka, vyska(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    const int slozek = h_.poSlozkach ? 3 : 1;
    for (int k = 0; k < slozek; ++k) {
        const int zaklad = zakladna(k);
        for (int i = 0; i < 256; ++i) {
            const int n = vyskaSloupce(k, i);
            // Each intensity fills columns 2i and 2i + 1, from row zaklad − n down to the base
            // row.
            p.fillRect(2 * i, zaklad - n, 2, n + 1, Qt::black);
        }
        if (h_.poSlozkach)
            p.fillRect(0, zaklad + 1, sirka, 2, barvaSlozky(k));
    }
    return obraz;
}

GrafHistogramu::Cteni GrafHistogramu::cteni(int x, int y) const
{
    Cteni c;
    c.intenzita = std::clamp(x / 2, 0, 255);
    int slozka = 0;
    if (h_.poSlozkach) {
        // Rows 202 and 404, and rows from 606 on, return with slozka −1 and both counts 0.
        if (y <= 201)
            slozka = 0;
        else if (y >= 203 && y <= 403)
            slozka = 1;
        else if (y >= 405 && y <= 605)
            slozka = 2;
        else
            return c;
        c.slozka = slozka;
    }
    c.celkovyPocet = pole(slozka)[size_t(c.intenzita)];
    // Grey with scale 2 and the mouse at row 500: (600 − 500)·2 = 200. Rows below the base clamp
    // to 0.
    c.aktualniPocet = std::max(0, zaokrouhli((zakladna(slozka) - y) * meritko_));
    return c;
}

} // namespace fravo
