/*
 * Patches of true marks are flooded with an explicit stack, and each pixel is relabelled in place
 * with its patch number while Skvrny keeps each patch's size and first pixel. oznacSkvrny must run
 * first. nejvetsiSkvrna reads its sizes, and obrysSkvrny compares marks with a label q ≥ 1,
 * starting from that patch's recorded first pixel.
 */
#include "operations/tool/tool_patches.h"

#include <cstddef>

namespace fravo::detail {

bool oznacSkvrny(ZnackySkvrn& znacky, Skvrny& skvrny, TFormMessageDoubleProgress* progress)
{
    static constexpr TBod soused[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    std::vector<TBod> zasobnik;
    for (int32_t x = 0; x < znacky.sirka(); ++x) {
        bool zruseno = false;
        // On cancel LowerSteps may grant fewer rows than the column height, so only those rows are
        // scanned, and the function returns after the column.
        const int64_t pocet = TFormMessageDoubleProgress::LowerSteps(progress, znacky.vyska(), zruseno);
        for (int32_t y = 0; y < pocet; ++y) {
            if (znacky(x, y) != ZnackySkvrn::pravda)
                continue;
            // Labels start at 1 because entry 0 is the dummy.
            const int32_t k = int32_t(skvrny.velikosti.size());
            skvrny.velikosti.push_back(1);
            skvrny.zacatky.push_back({x, y});
            // velikosti grows only when the next patch starts, so this reference stays valid
            // through the flood below.
            int64_t& velikost = skvrny.velikosti.back();
            // Pixels are relabelled before they are pushed, so no pixel enters the stack twice and
            // each is counted once.
            znacky(x, y) = k;
            zasobnik.assign(1, TBod{x, y});
            while (!zasobnik.empty()) {
                const TBod p = zasobnik.back();
                zasobnik.pop_back();
                for (const TBod& d : soused) {
                    // Widening to 64 bits lets uvnitr reject 0 − 1 and the step past the last
                    // column without overflow.
                    const int64_t nx = int64_t(p.X) + d.X;
                    const int64_t ny = int64_t(p.Y) + d.Y;
                    if (!znacky.uvnitr(nx, ny) || znacky(int32_t(nx), int32_t(ny)) != ZnackySkvrn::pravda)
                        continue;
                    znacky(int32_t(nx), int32_t(ny)) = k;
                    ++velikost;
                    zasobnik.push_back({int32_t(nx), int32_t(ny)});
                }
            }
        }
        if (zruseno)
            return false;
    }
    return true;
}

int32_t nejvetsiSkvrna(const Skvrny& skvrny)
{
    int32_t q = 0;
    // The strict > keeps the earliest patch on a tie; for example, sizes {0, 5, 7, 7} give 2.
    for (size_t k = 1; k < skvrny.velikosti.size(); ++k)
        if (skvrny.velikosti[k] > skvrny.velikosti[size_t(q)])
            q = int32_t(k);
    return q;
}

TSeznamBodu obrysSkvrny(const ZnackySkvrn& znacky, int32_t q, TBod s)
{
    static constexpr TBod smer[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    const size_t sirka = size_t(znacky.sirka());
    const auto index = [&](TBod p) { return size_t(p.Y) * sirka + size_t(p.X); };
    std::vector<bool> navstiveno(sirka * size_t(znacky.vyska()), false);
    // Bit d of a pixel: the trace has stood on it having come in direction d.
    std::vector<uint8_t> stavy(navstiveno.size(), 0);

    TSeznamBodu hranice{s};
    navstiveno[index(s)] = true;
    TBod p = s;
    int e = 0;
    stavy[index(s)] = 1;
    for (;;) {
        // Adding 8 keeps d = e − 3 nonnegative, since e + 8 is the same direction modulo 8; for
        // example, e = 1 becomes 9, and d then runs 6 … 13.
        if (e < 3)
            e += 8;
        // The search starts three directions back from the incoming one and tries all eight, e − 3
        // … e + 4, each exactly once.
        int d = e - 3;
        TBod dalsi{};
        for (; d <= e + 4; ++d) {
            const TBod& v = smer[d % 8];
            const int64_t x = int64_t(p.X) + v.X;
            const int64_t y = int64_t(p.Y) + v.Y;
            if (znacky.uvnitr(x, y) && znacky(int32_t(x), int32_t(y)) == q) {
                dalsi = {int32_t(x), int32_t(y)};
                break;
            }
        }
        if (d > e + 4)
            break; // a patch of one pixel
        const size_t i = index(dalsi);
        if (!navstiveno[i]) {
            navstiveno[i] = true;
            hranice.push_back(dalsi);
        } else if (dalsi == s) {
            break;
        }
        p = dalsi;
        e = d % 8;
        const uint8_t bit = uint8_t(1u << e);
        // A repeated (pixel, direction) state would make the trace loop forever without reaching
        // s, so the trace stops there.
        if (stavy[i] & bit)
            break;
        stavy[i] |= bit;
    }
    return hranice;
}

} // namespace fravo::detail
