/*
 * Holds the linear filter dialog's preset filters as text, each an inner 3 × 3 block plus a
 * denominator. bunky spreads a preset into the dialog's 5 × 5 grid with zeros around it. matice
 * then sends that grid through maticeZPoli, the same reading that the typed grid gets.
 */
#include "operations/filter/linear_presets.h"

#include "operations/filter/matrix_text.h"

namespace fravo {
namespace {

// The order here is the button order that predvolbyFiltru hands out. For example, the Gauss cells
// sum to 16 over a denominator of 16, and the low-pass cells sum to 9 over 9.
constexpr PredvolbaFiltru predvolby[] = {
    {"Dolní propust", {"1", "1", "1", "1", "1", "1", "1", "1", "1"}, "9"},
    {"Horní propust - čtyřkolí", {"0", "-0.5", "0", "-0.5", "3", "-0.5", "0", "-0.5", "0"}, "1"},
    {"Horní propust - osmikolí", {"-1", "-1", "-1", "-1", "9", "-1", "-1", "-1", "-1"}, "1"},
    {"Reliéf", {"-1", "0", "0", "0", "0", "0", "0", "0", "1"}, "1"},
    {"Laplace - čtyřkolí", {"0", "-1", "0", "-1", "4", "-1", "0", "-1", "0"}, "1"},
    {"Laplace - osmikolí", {"-1", "-1", "-1", "-1", "8", "-1", "-1", "-1", "-1"}, "1"},
    {"Sobel - horizontální", {"-1", "-2", "-1", "0", "0", "0", "1", "2", "1"}, "1"},
    {"Sobel - vertikální", {"-1", "0", "1", "-2", "0", "2", "-1", "0", "1"}, "1"},
    {"Gauss", {"1", "2", "1", "2", "4", "2", "1", "2", "1"}, "16"},
};

} // namespace

std::array<QString, 25> PredvolbaFiltru::bunky() const
{
    std::array<QString, 25> b;
    b.fill(QStringLiteral("0"));
    // Inner cell (dy + 1)·3 + (dx + 1) goes to grid cell (dy + 2)·5 + (dx + 2). For example, dy =
    // dx = −1 maps inner cell 0 to grid cell 6.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            b[size_t((dy + 2) * 5 + (dx + 2))] = QString::fromUtf8(vnitrek[size_t((dy + 1) * 3 + (dx + 1))]);
    return b;
}

TMatice PredvolbaFiltru::matice() const
{
    // A preset can therefore throw the same Chyba as a badly filled dialog.
    return maticeZPoli(bunky(), QString::fromUtf8(jmenovatel));
}

std::span<const PredvolbaFiltru> predvolbyFiltru()
{
    return predvolby;
}

} // namespace fravo
