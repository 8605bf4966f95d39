#include "sequence/piv.h"

#include "core/colour.h"
#include "core/image_io.h"
#include "sequence/fravo_sekvence.h"
#include "sequence/raster_stroke.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fravo {
namespace {

constexpr int bilaF = 3 * 255;

// R + G + B of every pixel, read once.
struct Jasy {
    explicit Jasy(const Bitmap& b)
        : w(b.width())
        , h(b.height())
        , F(size_t(w) * size_t(h))
    {
        for (int y = 0; y < h; ++y) {
            const TColor* r = b.radek(y);
            int32_t* f = F.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x) {
                const SlozkyBarvy s = rozlozBarvu(r[x]);
                f[x] = s.R + s.G + s.B;
            }
        }
    }
    const int32_t* radek(int y) const { return F.data() + size_t(y) * size_t(w); }
    int w;
    int h;
    std::vector<int32_t> F;
};

int64_t korelace(const Jasy& a, const Jasy& b, int n, int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    // The pixels of the window inside a, whose partners lie inside b.
    const int xOd = std::max({x1, 0, -dx});
    const int xDo = std::min({x1 + n, a.w, b.w - dx});
    const int yOd = std::max({y1, 0, -dy});
    const int yDo = std::min({y1 + n, a.h, b.h - dy});
    int64_t soucet = 0;
    for (int y = yOd; y < yDo; ++y) {
        const int32_t* f = a.radek(y);
        const int32_t* g = b.radek(y + dy) + dx;
        int32_t radek = 0; // at most 20 · 765² per row of a window: fits easily
        for (int x = xOd; x < xDo; ++x)
            radek += f[x] * g[x] + (bilaF - f[x]) * (bilaF - g[x]);
        soucet += radek;
    }
    return soucet;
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

} // namespace

int64_t korelaceOken(const Bitmap& bmp1, const Bitmap& bmp2, int n, int x1, int y1, int x2, int y2)
{
    return korelace(Jasy(bmp1), Jasy(bmp2), n, x1, y1, x2, y2);
}

std::vector<VektorPIV> vektoryPIV(const Bitmap& bmp1, const Bitmap& bmp2, Bitmap& bmpCil)
{
    const Jasy a(bmp1);
    const Jasy b(bmp2);
    constexpr int n = stranaOknaPIV;
    std::vector<VektorPIV> vektory;
    for (int y0 = 0; y0 < bmp1.height(); y0 += n)
        for (int x0 = 0; x0 < bmp1.width(); x0 += n) {
            constexpr int d = 2 * dosahPIV + 1;
            std::array<int64_t, d * d> skore{};
            const auto pole = [&](int du, int dv) -> int64_t& { return skore[size_t((du + dosahPIV) * d + dv + dosahPIV)]; };
            VektorPIV v{x0, y0, 0, 0, korelace(a, b, n, x0, y0, x0, y0)};
            pole(0, 0) = v.skore;
            for (int du = -dosahPIV; du <= dosahPIV; ++du)
                for (int dv = -dosahPIV; dv <= dosahPIV; ++dv) {
                    if (du == 0 && dv == 0)
                        continue;
                    const int64_t s = korelace(a, b, n, x0, y0, x0 + du, y0 + dv);
                    pole(du, dv) = s;
                    if (s > v.skore) {
                        v.skore = s;
                        v.u = du;
                        v.v = dv;
                    }
                }
            v.uPresne = std::abs(v.u) == dosahPIV ? v.u : gauss(pole(v.u - 1, v.v), v.skore, pole(v.u + 1, v.v), v.u);
            v.vPresne = std::abs(v.v) == dosahPIV ? v.v : gauss(pole(v.u, v.v - 1), v.skore, pole(v.u, v.v + 1), v.v);
            vektory.push_back(v);
        }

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
