// A tool evaluated at many pixels of one picture: the inputs of each pixel's window
// gathered and the flat network run, with scratch per thread so that nothing is
// allocated per pixel. Long lists are split into contiguous parts evaluated on several
// threads; every output is the same double one thread (and vyhodnotAVrat) gives, since
// each pixel's sums are formed the same way whichever thread forms them.
#pragma once

#include "core/bitmap.h"
#include "core/parallel_bands.h"
#include "core/types.h"
#include "neural/input_kind.h"
#include "neural/perceptron.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fravo {

class TFravoPerceptronova;

namespace detail {

class VyhodnoceniNastroje {
public:
    // Throws Chyba when the tool's inputs fill no whole window (see maUplneOkoli).
    // vlakna: the threads one list may use, 0 for one per core. zdroj and nastroj must
    // outlive this.
    VyhodnoceniNastroje(const TFravoPerceptronova& nastroj, const Bitmap& zdroj, int vlakna = 0);

    // The tool's output at every pixel body[i] into vystupy[i] (the same length). Any
    // coordinates will do: a window off the picture reads black.
    void vyhodnot(std::span<const TBod> body, std::span<double> vystupy);

    int32_t polomer() const { return r_; }
    int vlakna() const { return int(pameti_.size()); }

private:
    struct Pamet {
        std::vector<double> vstupy;
        TPerceptronova::Pamet sit;
    };
    void vyhodnotCast(std::span<const TBod> body, std::span<double> vystupy, Pamet& pamet) const;

    const TFravoPerceptronova& nastroj_;
    const Bitmap& zdroj_;
    int32_t r_ = 0;
    TTypVstupuPerceptronNeural typ_ = TVPNLightIntensity;
    std::vector<Pamet> pameti_; // one per thread
    // The calling thread's band threads, held for every wave: a worker evaluates a
    // picture in hundreds of waves.
    std::optional<PujcenaVlakna> pasy_;
};

// Checks that a tool can be applied to a picture; throws Chyba naming it otherwise.
void overNastroj(const TFravoPerceptronova* nastroj);

} // namespace detail
} // namespace fravo
