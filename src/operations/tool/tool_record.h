// Recording an operation together with the tool it uses, then running its worker:
// spustOperaci (document/operation_run.h) for records that carry a tool.
#pragma once

#include "core/enums.h"
#include "core/parametry.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/tool/tool_evaluation.h"

#include <memory>
#include <utility>

namespace fravo::detail {

// Checks the tool (overNastroj throws before anything is recorded), records the
// operation of type typ with slots par in oblast with the tool, runs
// worker(std::shared_ptr<TOblast>& recorded region) and finishes on every exit.
template <class Worker>
void spustSNastrojem(TFravoImage& doc, std::shared_ptr<TOblast> oblast,
                     std::shared_ptr<const TFravoPerceptronova> nastroj, TTypOperace typ, const TParametry& par,
                     Worker&& worker)
{
    overNastroj(nastroj.get());
    TFravoOperace* op =
        doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(std::move(oblast), std::move(nastroj), typ, par));
    const DokonceniOperace dokonceni(doc);
    std::shared_ptr<TOblast> zaznamenana = op->oblast;
    worker(zaznamenana);
}

} // namespace fravo::detail
