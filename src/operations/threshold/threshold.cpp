#include "operations/threshold/threshold_ops.h"

#include "core/rounding.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/point_operation.h"
#include "operations/threshold/threshold_text.h"
#include "operations/channel_sum.h"

#include <array>

namespace fravo {
namespace {

// The class of every channel sum S = 0..765, decided once per run: with g =
// Round(S/3), g ≤ T[0] gives L[0]; otherwise j goes down from k while T[j − 1] ≥ g,
// so a grey equal to a threshold falls into the lower class.
class TabulkaPrahu {
public:
    explicit TabulkaPrahu(const ParametryPrahovani& p)
    {
        const int k = int(p.prahy.size());
        for (int S = 0; S < int(sedaZeSouctu_.size()); ++S) {
            const int32_t g = zaokrouhli(S / 3.0);
            int j = k;
            if (g <= p.prahy[0])
                j = 0;
            else
                while (j > 0 && p.prahy[size_t(j - 1)] >= g)
                    --j;
            sedaZeSouctu_[size_t(S)] = TColor(uint8_t(p.hodnoty[size_t(j)])) * 0x010101u;
        }
    }

    TColor operator()(TColor c) const
    {
        return sedaZeSouctu_[soucetSlozek(c)];
    }

private:
    std::array<TColor, 766> sedaZeSouctu_{};
};

void Prahovat(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const ParametryPrahovani& par)
{
    spustBodovouOperaci(doc, oblast, QStringLiteral("Prahování"), TabulkaPrahu(par));
}

} // namespace

void PrahovatUV(TFravoImage& doc, const QString& par)
{
    const ParametryPrahovani p = ctiParametryPrahovani(par);
    TParametry sloty;
    sloty[0] = par;
    spustVAktivniOblasti(doc, iPrahovat, sloty, [&](std::shared_ptr<TOblast>& oblast) {
        Prahovat(doc, oblast, p);
    });
}

void prehrajPrahovat(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    Prahovat(doc, oblast, ctiParametryPrahovani(op.par[0].naText()));
}

} // namespace fravo
