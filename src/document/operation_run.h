// The frame of an operation around its worker: record it, run the worker on the
// recorded region, finish. Finishing (dokonciOperaci) happens on every exit, also when
// the worker throws or is cancelled, so the shown picture and the history's length
// always match the state the worker left.
#pragma once

#include "core/enums.h"
#include "core/parametry.h"
#include "core/types.h"
#include "document/fravo_image.h"
#include "document/operation.h"

#include <memory>
#include <utility>

namespace fravo {

// Finishes the document's current operation when it goes out of scope. Made right
// after the operation is recorded.
class DokonceniOperace {
public:
    explicit DokonceniOperace(TFravoImage& doc) : doc_(doc) {}
    ~DokonceniOperace() { doc_.dokonciOperaci(); }
    DokonceniOperace(const DokonceniOperace&) = delete;
    DokonceniOperace& operator=(const DokonceniOperace&) = delete;

private:
    TFravoImage& doc_;
};

// Records an operation of type typ with slots par in oblast, then runs
// worker(std::shared_ptr<TOblast>& oblast) on the region as the log keeps it, and
// finishes. The worker's errors reach the caller after the operation is finished.
template <class Worker>
void spustOperaci(TFravoImage& doc, std::shared_ptr<TOblast> oblast, TTypOperace typ, const TParametry& par,
                   Worker&& worker)
{
    TFravoOperace* op = doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(std::move(oblast), nullptr, typ, par));
    const DokonceniOperace dokonceni(doc);
    std::shared_ptr<TOblast> zaznamenana = op->oblast;
    worker(zaznamenana);
}

// The same in the active region.
template <class Worker>
void spustVAktivniOblasti(TFravoImage& doc, TTypOperace typ, const TParametry& par, Worker&& worker)
{
    spustOperaci(doc, doc.getAktivniOblast(), typ, par, std::forward<Worker>(worker));
}

// Slots hold colours as integers.
inline Parametr barvaDoSlotu(TColor barva)
{
    return Parametr(int32_t(barva));
}

inline TColor barvaZeSlotu(const TFravoOperace& op, size_t i)
{
    return TColor(op.par[i].naCele());
}

} // namespace fravo
