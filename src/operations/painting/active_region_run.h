// The protocol frame of the colour tools that work in the active region: record the
// operation with its slots, run the worker on the recorded region, finish.
#pragma once

#include "core/enums.h"
#include "core/parametry.h"
#include "core/types.h"
#include "document/fravo_image.h"
#include "document/operation.h"

#include <memory>

namespace fravo::detail {

// worker(std::shared_ptr<TOblast>& oblast) runs on the recorded region. When it
// throws, the operation stays unfinished (the error reaches the caller).
template <class Worker>
void spustVAktivniOblasti(TFravoImage& doc, TTypOperace typ, const TParametry& par, Worker&& worker)
{
    TFravoOperace* op =
        doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(doc.getAktivniOblast(), nullptr, typ, par));
    std::shared_ptr<TOblast> oblast = op->oblast;
    worker(oblast);
    doc.dokonciOperaci();
}

// The slots hold colours as integers.
inline Parametr barvaDoSlotu(TColor barva)
{
    return Parametr(int32_t(barva));
}

inline TColor barvaZeSlotu(const TFravoOperace& op, size_t i)
{
    return TColor(op.par[i].naCele());
}

} // namespace fravo::detail
