#include "operations/tool/tool_evaluation.h"

#include "core/errors.h"
#include "core/parallel_bands.h"
#include "neural/fravo_perceptronova.h"
#include "neural/neighbourhood_inputs.h"

#include <algorithm>

namespace fravo::detail {
namespace {

// Fewer pixels than this per thread are not worth a thread's start.
constexpr size_t nejmeneNaVlakno = 2048;

// A window whose every pixel is off the picture reads all black wherever it lies, so
// coordinates far off are brought close; the window code then never meets values
// near the end of the integer range.
int32_t priblizeno(int32_t v, int32_t r, int32_t n)
{
    return std::clamp(v, -r - 1, n + r);
}

} // namespace

void overNastroj(const TFravoPerceptronova* nastroj)
{
    if (!nastroj)
        throw Chyba(QStringLiteral("Není vybraný žádný nástroj"));
    if (!maUplneOkoli(*nastroj) || nastroj->getPocetVystupu() < 1)
        throw Chyba(QStringLiteral("Nástroj „%1“ má %2 vstupů, které nevyplní čtvercové okolí bodu; "
                                   "na obrázek jej nelze použít.")
                        .arg(nastroj->Nazev())
                        .arg(nastroj->getPocetVstupu()));
}

VyhodnoceniNastroje::VyhodnoceniNastroje(const TFravoPerceptronova& nastroj, const Bitmap& zdroj, int vlakna)
    : nastroj_(nastroj), zdroj_(zdroj), r_(polomerOkoli(nastroj)), typ_(nastroj.TypVstupu())
{
    overNastroj(&nastroj);
    if (vlakna <= 0)
        vlakna = vlaknaProPixely();
    pameti_.resize(size_t(vlakna));
    pasy_.emplace(vlakna);
    for (Pamet& p : pameti_) {
        p.vstupy.resize(size_t(nastroj.getPocetVstupu()));
        nastroj.pripravPamet(p.sit);
    }
}

void VyhodnoceniNastroje::vyhodnotCast(std::span<const TBod> body, std::span<double> vystupy, Pamet& pamet) const
{
    for (size_t i = 0; i < body.size(); ++i) {
        const TBod b = body[i];
        // Neighbouring target pixels of an enlargement share their source pixel.
        if (i > 0 && b == body[i - 1]) {
            vystupy[i] = vystupy[i - 1];
            continue;
        }
        naplnVstupyOkoli(zdroj_, priblizeno(b.X, r_, zdroj_.sirka()), priblizeno(b.Y, r_, zdroj_.vyska()), r_, typ_,
                         pamet.vstupy);
        vystupy[i] = nastroj_.vyhodnot1(pamet.vstupy, pamet.sit);
    }
}

void VyhodnoceniNastroje::vyhodnot(std::span<const TBod> body, std::span<double> vystupy)
{
    const size_t n = body.size();
    const size_t vlaken = std::clamp<size_t>(n / nejmeneNaVlakno, 1, pameti_.size());
    (**pasy_).rozdel(
        int64_t(n), int(vlaken), [](int64_t) { return int64_t(1); },
        [&](int cast, int64_t od, int64_t po) {
            vyhodnotCast(body.subspan(size_t(od), size_t(po - od)), vystupy.subspan(size_t(od), size_t(po - od)),
                         pameti_[size_t(cast)]);
        });
}

} // namespace fravo::detail
