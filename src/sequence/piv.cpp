#include "sequence/piv.h"

#include "core/colour.h"
#include "core/image_io.h"
#include "sequence/fravo_sekvence.h"
#include "sequence/raster_stroke.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

namespace fravo {
namespace {

constexpr int bilaF = 3 * 255;
constexpr int n = stranaOknaPIV;
constexpr int d = posunuPIV;
using Jasy = JasyPIV;

// The general sum: any window size and place, each pixel checked against its own picture.
int64_t korelace(const Jasy& a, const Jasy& b, int strana, int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    // The pixels of the window inside a, whose partners lie inside b.
    const int xOd = std::max({x1, 0, -dx});
    const int xDo = std::min({x1 + strana, a.w, b.w - dx});
    const int yOd = std::max({y1, 0, -dy});
    const int yDo = std::min({y1 + strana, a.h, b.h - dy});
    int64_t soucet = 0;
    for (int y = yOd; y < yDo; ++y) {
        const int16_t* f = a.radek(y);
        const int16_t* g = b.radek(y + dy) + dx;
        int64_t radek = 0;
        for (int x = xOd; x < xDo; ++x)
            radek += int32_t(f[x]) * g[x] + (bilaF - f[x]) * (bilaF - g[x]);
        soucet += radek;
    }
    return soucet;
}

using SkoreOkna = std::array<int64_t, size_t(d) * d>; // [u + 10][v + 10]

// Every score of a window from its product sums. The term f·g + (765 − f)(765 − g)
// sums to 2·ΣFG − 765·(ΣF + ΣG) + 765²·N over the N pixels whose partner lies in
// the other picture: a rectangle, so ΣF and ΣG come from the running sums, and
// ΣFG from the kernel, to which pixels outside either picture add nothing.
void skoreZeSoucinu(SoucinyOkna souciny, const Jasy& a, const Jasy& b, int x0, int y0, SkoreOkna& skore)
{
    int32_t fg[d * d];
    souciny(a, b, x0, y0, fg);
    constexpr int64_t bila2 = int64_t(bilaF) * bilaF;
    for (int du = 0; du < d; ++du)
        for (int dv = 0; dv < d; ++dv) {
            const int u = du - dosahPIV;
            const int v = dv - dosahPIV;
            const int xOd = std::max({x0, 0, -u});
            const int xDo = std::min({x0 + n, a.w, b.w - u});
            const int yOd = std::max({y0, 0, -v});
            const int yDo = std::min({y0 + n, a.h, b.h - v});
            const size_t i = size_t(du * d + dv);
            if (xOd >= xDo || yOd >= yDo) {
                skore[i] = 0;
                continue;
            }
            const int64_t pocet = int64_t(xDo - xOd) * (yDo - yOd);
            const int64_t sumaF = a.soucet(xOd, yOd, xDo, yDo);
            const int64_t sumaG = b.soucet(xOd + u, yOd + v, xDo + u, yDo + v);
            skore[i] = 2 * int64_t(fg[i]) - bilaF * (sumaF + sumaG) + bila2 * pocet;
        }
}

void skoreOkrajovehoOkna(const Jasy& a, const Jasy& b, int x0, int y0, SkoreOkna& skore)
{
    for (int du = -dosahPIV; du <= dosahPIV; ++du)
        for (int dv = -dosahPIV; dv <= dosahPIV; ++dv)
            skore[size_t((du + dosahPIV) * d + dv + dosahPIV)] = korelace(a, b, n, x0, y0, x0 + du, y0 + dv);
}

// The offset of a Gaussian's peak through three scores around the middle one.
double gauss(int64_t minus, int64_t stred, int64_t plus, int celek)
{
    if (minus <= 0 || stred <= 0 || plus <= 0)
        return celek;
    const double a = std::log(double(minus));
    const double b = std::log(double(stred));
    const double c = std::log(double(plus));
    const double jmenovatel = 2 * (a - 2 * b + c);
    if (!(jmenovatel < 0))
        return celek;
    return celek + (a - c) / jmenovatel;
}

VektorPIV vektorOkna(SoucinyOkna souciny, const Jasy& a, const Jasy& b, int x0, int y0)
{
    SkoreOkna skore;
    if (soucinyOknaCitelne(a, b, x0, y0))
        skoreZeSoucinu(souciny, a, b, x0, y0, skore);
    else
        skoreOkrajovehoOkna(a, b, x0, y0, skore);
    const auto pole = [&](int du, int dv) { return skore[size_t((du + dosahPIV) * d + dv + dosahPIV)]; };
    // Zero displacement unless a shift is strictly better; the first best in u-then-v order.
    VektorPIV v{x0, y0, 0, 0, pole(0, 0)};
    for (int du = -dosahPIV; du <= dosahPIV; ++du)
        for (int dv = -dosahPIV; dv <= dosahPIV; ++dv)
            if (pole(du, dv) > v.skore) {
                v.skore = pole(du, dv);
                v.u = du;
                v.v = dv;
            }
    v.uPresne = std::abs(v.u) == dosahPIV ? v.u : gauss(pole(v.u - 1, v.v), v.skore, pole(v.u + 1, v.v), v.u);
    v.vPresne = std::abs(v.v) == dosahPIV ? v.v : gauss(pole(v.u, v.v - 1), v.skore, pole(v.u, v.v + 1), v.v);
    return v;
}

} // namespace

int64_t korelaceOken(const Bitmap& bmp1, const Bitmap& bmp2, int strana, int x1, int y1, int x2, int y2)
{
    return korelace(Jasy(bmp1), Jasy(bmp2), strana, x1, y1, x2, y2);
}

std::vector<VektorPIV> vektoryPIV(const Bitmap& bmp1, const Bitmap& bmp2, Bitmap& bmpCil, int vlakna)
{
    std::vector<VektorPIV> vektory;
    for (int y0 = 0; y0 < bmp1.vyska(); y0 += n)
        for (int x0 = 0; x0 < bmp1.sirka(); x0 += n)
            vektory.push_back({x0, y0});
    const size_t pocet = std::clamp<size_t>(
        vlakna > 0 ? size_t(vlakna) : size_t(std::max(1u, std::thread::hardware_concurrency())), 1,
        std::max<size_t>(vektory.size(), 1));

    // Preparing the two pictures is a good part of the work: with a second thread,
    // each prepares one.
    std::optional<Jasy> prvni, druhy;
    {
        std::jthread pomocnik;
        if (pocet > 1)
            pomocnik = std::jthread([&] { druhy.emplace(bmp2); });
        else
            druhy.emplace(bmp2);
        prvni.emplace(bmp1);
    }
    const Jasy& a = *prvni;
    const Jasy& b = *druhy;

    // Windows are independent: threads take them in turn, each writing its own slot.
    const SoucinyOkna souciny = nejrychlejsiSouciny();
    std::atomic<size_t> dalsi{0};
    const auto pracuj = [&] {
        for (size_t i = dalsi++; i < vektory.size(); i = dalsi++)
            vektory[i] = vektorOkna(souciny, a, b, vektory[i].x0, vektory[i].y0);
    };
    {
        std::vector<std::jthread> vlakno;
        for (size_t t = 1; t < pocet; ++t)
            vlakno.emplace_back(pracuj);
        pracuj();
    }

    // After the windows: bmpCil may be one of the frames.
    bmpCil = bmp1;
    constexpr TColor cervena = 0x0000FF;
    for (const VektorPIV& v : vektory) {
        const int cx = v.x0 + n / 2;
        const int cy = v.y0 + n / 2;
        caraPixelu(bmpCil, cx, cy, cx + v.u, cy + v.v, cervena);
        teckaPixelu(bmpCil, cx + v.u, cy + v.v, cervena);
    }
    return vektory;
}

TSeznamString textCsvPIV(const std::vector<VektorPIV>& vektory)
{
    TSeznamString radky{QStringLiteral("x,y,u,v,score,u_subpixel,v_subpixel")};
    const auto realne = [](double x) { return QString::number(x, 'g', 17); };
    for (const VektorPIV& v : vektory)
        radky.push_back(QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                            .arg(v.x0 + stranaOknaPIV / 2)
                            .arg(v.y0 + stranaOknaPIV / 2)
                            .arg(v.u)
                            .arg(v.v)
                            .arg(realne(double(v.skore) / 9), realne(v.uPresne), realne(v.vPresne)));
    return radky;
}

bool PIV(const TFravoSekvence& sekvence, int indexSnimku, Bitmap& bmpCil, std::vector<VektorPIV>* vektory)
{
    const int posledni = int(sekvence.seznamSouboru.size()) - 1;
    if (indexSnimku < 0 || indexSnimku >= posledni)
        return false;
    const Bitmap b1 = nactiObrazek(sekvence.seznamSouboru[size_t(indexSnimku)]);
    const Bitmap b2 = nactiObrazek(sekvence.seznamSouboru[size_t(indexSnimku) + 1]);
    std::vector<VektorPIV> v = vektoryPIV(b1, b2, bmpCil);
    if (vektory)
        *vektory = std::move(v);
    return true;
}

} // namespace fravo
