/*
 * Draws the resultant of a sequence evaluation onto a copy of the sequence's picture. usekPrimky
 * clips each line a·x + b·y + c = 0 to the picture, and carkovanaPrimka dashes it pixel by pixel.
 * prusecikySOkrajem and bodPopisku place a label where a line crosses the border, and
 * rozmistiPopisky moves the three labels apart. The labels are painted with QPainter only when a
 * GUI application exists.
 */
#include "evaluation/result_picture.h"

#include "core/geometry.h"
#include "core/rounding.h"
#include "evaluation/number_text.h"
#include "evaluation/region_sequence.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fravo {
namespace {

bool vRozsahu(double x)
{
    // Accepts only values that zaokrouhli can turn into int32 coordinates. Infinities from
    // dividing by a zero coefficient fail here too.
    return std::isfinite(x) && std::abs(x) < double(std::numeric_limits<int32_t>::max());
}

// The segment of the line inside x0 … x1, y0 … y1, with the clipping rules of the
// previews; nothing when the line is not drawable or its ends do not fit integers.
std::optional<std::pair<TBod, TBod>> usekPrimky(double a, double b, double c, double x0, double x1, double y0,
                                                 double y1)
{
    // Two zero coefficients give either no line (a = b = 0) or a line along the top or left border
    // (y or x = 0), and neither case is drawn.
    if ((a == 0 && b == 0) || (a == 0 && c == 0) || (b == 0 && c == 0))
        return std::nullopt;
    double zx, zy, kx, ky;
    if (a == 0) {
        zx = x0, kx = x1, zy = ky = -c / b;
    } else if (b == 0) {
        zy = y0, ky = y1, zx = kx = -c / a;
    } else {
        // The line is taken at x, and when its y falls outside y0 … y1 it is moved along the line
        // to that bound. For example, y = x (a = 1, b = -1, c = 0) in x 0 … 99, y 0 … 49 gives its
        // end at x = 99 clipped to (49, 49).
        const auto oriznuty = [&](double x, double& ox, double& oy) {
            ox = x;
            oy = (-a * x - c) / b;
            if (oy < y0)
                ox = (-b * y0 - c) / a, oy = y0;
            if (oy > y1)
                ox = (-b * y1 - c) / a, oy = y1;
        };
        oriznuty(x0, zx, zy);
        oriznuty(x1, kx, ky);
    }
    for (double v : {zx, zy, kx, ky})
        if (!vRozsahu(v))
            return std::nullopt;
    return std::pair{TBod{zaokrouhli(zx), zaokrouhli(zy)}, TBod{zaokrouhli(kx), zaokrouhli(ky)}};
}

void carkovanaPrimka(Bitmap& bmp, double a, double b, double c, TColor barva, int sirka)
{
    const auto usek = usekPrimky(a, b, c, 0, bmp.sirka() - 1, 0, bmp.vyska() - 1);
    if (!usek)
        return;
    // A line far outside the picture is not walked pixel by pixel.
    const auto [z, k] = *usek;
    const int64_t delka = std::max(std::abs(int64_t(k.X) - z.X), std::abs(int64_t(k.Y) - z.Y));
    // The limit is four times the picture's larger side plus 8 pixels; a clipped segment longer
    // than that is not drawn.
    if (delka > 4 * int64_t(std::max(bmp.sirka(), bmp.vyska())) + 8)
        return;
    TSeznamBodu body;
    vratBodyUsecky(body, z.X, z.Y, k.X, k.Y);
    const int d = sirka / 2;
    for (size_t i = 0; i < body.size(); ++i) {
        // This makes the dashes: of every 20 points, indices 0 … 10 are drawn and 11 … 19 are
        // skipped.
        if (i % 20 > 10)
            continue;
        // Each point becomes a sirka × sirka square; for a width of 3, d = 1 covers offsets -1 …
        // +1. Pixels outside the picture are skipped.
        for (int y = body[i].Y - d; y <= body[i].Y - d + sirka - 1; ++y)
            for (int x = body[i].X - d; x <= body[i].X - d + sirka - 1; ++x)
                if (x >= 0 && y >= 0 && x < bmp.sirka() && y < bmp.vyska())
                    bmp.nastavPixel(x, y, barva);
    }
}

TBod bodPopisku(double a, double b, double c, int sirka, int vyska)
{
    const PrusecikySOkrajem p = prusecikySOkrajem(a, b, c, sirka, vyska);
    TBod bod{0, 0};
    // The label sits at whichever crossing lies further right. With no crossing, or a line along
    // an edge, it stays at (0, 0).
    if (p.prvni && !p.naOkraji) {
        bod = *p.prvni;
        if (p.druhy && p.druhy->X > p.prvni->X)
            bod = *p.druhy;
    }
    // The point is clamped to leave 100 × 20 pixels for the text.
    bod.X = std::min(bod.X, sirka - 100);
    bod.Y = std::min(bod.Y, vyska - 20);
    return bod;
}

} // namespace

PrusecikySOkrajem prusecikySOkrajem(double a, double b, double c, int sirka, int vyska)
{
    PrusecikySOkrajem p;
    if (a == 0 && b == 0)
        return p;
    // An axis-parallel line crosses at the row or column r = -c/b or -c/a. It is kept only when r
    // lies inside the picture, and it is marked naOkraji on the first or last row or column.
    if (a == 0 || b == 0) {
        const double v = a == 0 ? -c / b : -c / a;
        const int meze = a == 0 ? vyska : sirka;
        if (!vRozsahu(v))
            return p;
        const int32_t r = zaokrouhli(v);
        if (r < 0 || r >= meze)
            return p;
        p.prvni = a == 0 ? TBod{0, r} : TBod{r, 0};
        p.druhy = a == 0 ? TBod{sirka, r} : TBod{r, vyska};
        p.naOkraji = r == 0 || r == meze - 1;
        return p;
    }
    const double xk = sirka - 1, yk = vyska - 1;
    // The order of the candidates decides which crossing becomes prvni.
    const double kandidati[4][2] = {
        {0, -c / b},                  // left edge
        {-c / a, 0},                  // top edge
        {xk, (-a * xk - c) / b},      // right edge
        {(-b * yk - c) / a, yk},      // bottom edge
    };
    for (const auto& k : kandidati) {
        if (!vRozsahu(k[0]) || !vRozsahu(k[1]))
            continue;
        const TBod bod{zaokrouhli(k[0]), zaokrouhli(k[1])};
        if (bod.X < 0 || bod.Y < 0 || bod.X > xk || bod.Y > yk)
            continue;
        if (!p.prvni)
            p.prvni = bod;
        else if (!(bod.X == p.prvni->X && bod.Y == p.prvni->Y)) {
            p.druhy = bod;
            break;
        }
    }
    return p;
}

void rozmistiPopisky(TBod popisky[3], int sirka, int vyska)
{
    TBod* s[3] = {&popisky[0], &popisky[1], &popisky[2]};
    // Sorting pointers by y lets the labels be named upper, middle and lower while they stay in
    // their original slots, which obrazekVysledku indexes by line.
    std::stable_sort(s, s + 3, [](const TBod* p, const TBod* q) { return p->Y < q->Y; });
    TBod& U = *s[0];
    TBod& M = *s[1];
    TBod& L = *s[2];
    // The row gap e is 20 pixels and the column width g is 100 pixels, or a third of the picture's
    // size when the picture is small.
    const int e = vyska > 60 ? 20 : vyska / 3;
    const int g = sirka > 300 ? 100 : sirka / 3;
    const auto koliduji = [g](const TBod& p, const TBod& q) { return std::abs(p.X - q.X) < g; };
    const auto pod = [&](TBod& dolni, const TBod& horni) {
        if (koliduji(dolni, horni) && dolni.Y - horni.Y < e)
            dolni.Y = horni.Y + e;
    };
    const auto nad = [&](TBod& horni, const TBod& dolni) {
        if (koliduji(horni, dolni) && dolni.Y - horni.Y < e)
            horni.Y = dolni.Y - e;
    };
    // Labels are first pushed down below the ones above, then the lowest is kept inside the
    // height, then the upper ones are pushed back above it. For example, labels at y 50, 55 and 60
    // in one column of a 500-high picture end at 50, 70 and 90.
    pod(M, U);
    pod(L, U);
    pod(L, M);
    if (L.Y + e > vyska)
        L.Y = vyska - e;
    nad(M, L);
    nad(U, L);
    nad(U, M);
}

Bitmap obrazekVysledku(const OblastVSekvenci& o, const Bitmap& refBMP)
{
    Bitmap bmp = refBMP;
    if (bmp.prazdna())
        return bmp;
    // TColor values (0x00BBGGRR): the boundary lines red, the axis blue.
    constexpr TColor cervena = 0x0000FF, modra = 0xFF0000;
    carkovanaPrimka(bmp, o.a1, o.b1, o.c1, cervena, 3);
    carkovanaPrimka(bmp, o.a2, o.b2, o.c2, cervena, 3);
    carkovanaPrimka(bmp, o.ao, o.bo, o.co, modra, 3);
    // Without a GUI application object the lines are drawn but the labels are skipped.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return bmp;

    const int w = bmp.sirka(), h = bmp.vyska();
    TBod popisky[3] = {bodPopisku(o.a1, o.b1, o.c1, w, h), bodPopisku(o.a2, o.b2, o.c2, w, h),
                       bodPopisku(o.ao, o.bo, o.co, w, h)};
    rozmistiPopisky(popisky, w, h);
    const double uhly[3] = {o.DegV1(), o.DegV2(), o.DegVO()};
    const QColor barvy[3] = {QColor(255, 0, 0), QColor(255, 0, 0), QColor(0, 0, 255)};
    QImage obraz = bmp.naQImage();
    {
        QPainter p(&obraz);
        QFont pismo = p.font();
        pismo.setPointSize(11);
        pismo.setBold(true);
        p.setFont(pismo);
        for (int i = 0; i < 3; ++i) {
            p.setPen(barvy[i]);
            // drawText takes the baseline, so adding the ascent makes the label point the text's
            // top-left corner. Character 0x00B0 is the degree sign.
            p.drawText(QPoint(popisky[i].X, popisky[i].Y + p.fontMetrics().ascent()),
                       textOriznuty(uhly[i], 4) + QChar(0x00B0));
        }
    }
    return Bitmap::zQImage(obraz);
}

} // namespace fravo
