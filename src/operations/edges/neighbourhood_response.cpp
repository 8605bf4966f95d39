#include "operations/edges/neighbourhood_response.h"

#include <algorithm>
#include <cstring>

namespace fravo {
namespace {

// The channels are the first three bytes of each 4-byte pixel; the fourth is always 0.
inline uint8_t nejvetsiKanal(const uint8_t* p)
{
    return std::max(std::max(p[0], p[1]), p[2]);
}

// o[j] = f(a[j], b[j]) over m bytes, in blocks of 16 that the compiler turns into
// vector code. o must not overlap a or b.
template <class F>
inline void poBajtech(const uint8_t* __restrict a, const uint8_t* __restrict b, uint8_t* __restrict o, size_t m, F f)
{
    size_t j = 0;
    for (; j + 16 <= m; j += 16)
        for (size_t i = j; i < j + 16; ++i)
            o[i] = f(a[i], b[i]);
    for (; j < m; ++j)
        o[j] = f(a[j], b[j]);
}

// o[j] = f(o[j], b[j]), likewise; o must not overlap b.
template <class F>
inline void naMiste(uint8_t* __restrict o, const uint8_t* __restrict b, size_t m, F f)
{
    size_t j = 0;
    for (; j + 16 <= m; j += 16)
        for (size_t i = j; i < j + 16; ++i)
            o[i] = f(o[i], b[i]);
    for (; j < m; ++j)
        o[j] = f(o[j], b[j]);
}

constexpr auto mensi = [](uint8_t a, uint8_t b) { return a < b ? a : b; };
constexpr auto vetsi = [](uint8_t a, uint8_t b) { return a > b ? a : b; };

} // namespace

OdezvaOkoli::OdezvaOkoli(const Bitmap& obraz, int32_t x0, int32_t x1, int32_t typ)
    : obraz_(obraz), x0_(x0), n_(std::max(x1 - x0 + 1, 0)), typ_(typ)
{
    neutralni_ = typ == tnldMinimum ? 255 : 0;
    okraj_.assign(size_t(n_ + 2) * 4, neutralni_);
    svisle_.assign(size_t(n_) * 4, neutralni_);
    for (Radek& r : radky_)
        r.v.assign(size_t(n_) * 4, neutralni_);
}

const std::vector<uint8_t>& OdezvaOkoli::vodorovne(int32_t y)
{
    Radek& r = radky_[size_t(y % 3)];
    if (r.y == y)
        return r.v;
    r.y = y;
    const TColor* vstup = obraz_.radek(y);
    // The padded row: columns x0 − 1 … x1 + 1, the neutral value off the picture.
    std::fill(okraj_.begin(), okraj_.end(), neutralni_);
    const int32_t od = std::max(x0_ - 1, 0);
    const int32_t po = std::min(x0_ + n_, obraz_.sirka() - 1);
    if (po >= od)
        std::memcpy(okraj_.data() + size_t(od - (x0_ - 1)) * 4, vstup + od, size_t(po - od + 1) * 4);
    const uint8_t* p = okraj_.data();
    uint8_t* h = r.v.data();
    const size_t m = size_t(n_) * 4;
    if (typ_ == tnldMinimum) {
        poBajtech(p, p + 4, h, m, mensi);
        naMiste(h, p + 8, m, mensi);
    } else {
        poBajtech(p, p + 4, h, m, vetsi);
        naMiste(h, p + 8, m, vetsi);
    }
    return r.v;
}

void OdezvaOkoli::radek(int32_t y, uint8_t* ven)
{
    const TColor* vstup = obraz_.radek(y) + x0_;
    const size_t m = size_t(n_) * 4;
    if (typ_ == tnldMaximum || typ_ == tnldMinimum) {
        // Rows outside the picture take no part.
        const uint8_t* stred = vodorovne(y).data();
        std::copy(stred, stred + m, svisle_.begin());
        uint8_t* s = svisle_.data();
        for (const int32_t r : {y - 1, y + 1}) {
            if (r < 0 || r >= obraz_.vyska())
                continue;
            const uint8_t* h = vodorovne(r).data();
            if (typ_ == tnldMinimum)
                naMiste(s, h, m, mensi);
            else
                naMiste(s, h, m, vetsi);
        }
        // The extreme is never beyond the channel on the wrong side, so the difference is
        // a plain subtraction; it is rewritten into s before the largest channel is taken.
        const uint8_t* c = reinterpret_cast<const uint8_t*>(vstup);
        if (typ_ == tnldMinimum)
            naMiste(s, c, m, [](uint8_t minimum, uint8_t kanal) { return uint8_t(kanal - minimum); });
        else
            naMiste(s, c, m, [](uint8_t maximum, uint8_t kanal) { return uint8_t(maximum - kanal); });
        for (int32_t k = 0; k < n_; ++k)
            ven[k] = nejvetsiKanal(s + size_t(k) * 4);
        return;
    }
    if (typ_ != tnldCombined) {
        std::fill(ven, ven + n_, uint8_t(0));
        return;
    }
    // |a − b| per channel, to the right where that neighbour exists, then to the row below.
    const auto rozdil = [](uint8_t a, uint8_t b) { return uint8_t(a > b ? a - b : b - a); };
    const uint8_t* c = reinterpret_cast<const uint8_t*>(vstup);
    uint8_t* s = svisle_.data();
    const size_t vpravo = size_t(std::min(n_, obraz_.sirka() - 1 - x0_)) * 4;
    poBajtech(c, c + 4, s, vpravo, rozdil);
    std::fill(s + vpravo, s + m, uint8_t(0));
    if (y + 1 < obraz_.vyska()) {
        uint8_t* dolu = okraj_.data(); // free here: the combined type pads no row
        poBajtech(c, reinterpret_cast<const uint8_t*>(obraz_.radek(y + 1) + x0_), dolu, m, rozdil);
        naMiste(s, dolu, m, vetsi);
    }
    for (int32_t k = 0; k < n_; ++k)
        ven[k] = nejvetsiKanal(s + size_t(k) * 4);
}

} // namespace fravo
