// What one pixel of a neighbourhood contributes to a tool's input vector. The
// ordinal is written into tool texts, so the order is binding.
#pragma once

#include <cstdint>

namespace fravo {

enum TTypVstupuPerceptronNeural : int32_t {
    TVPNLightIntensity = 0, // one value per pixel: (R + G + B) / 765
    TVPNRGB = 1,            // three values per pixel: R / 255, G / 255, B / 255
};

constexpr bool jePlatnyTypVstupu(int32_t ordinal) { return ordinal == TVPNLightIntensity || ordinal == TVPNRGB; }

} // namespace fravo
