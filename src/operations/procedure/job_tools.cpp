/*
 * Builds each tool line at most once per job and caches it by its exact text, so a repeated line
 * returns the same shared tool. A line that builds no tool gives null and is not cached, so it is
 * parsed again each time it is asked for.
 */
#include "operations/procedure/job_tools.h"

#include "neural/fravo_perceptronova.h"

namespace fravo {

NastrojeUlohy::NastrojeUlohy() = default;
NastrojeUlohy::~NastrojeUlohy() = default;

QString NastrojeUlohy::textNastroje(const TFravoPerceptronova& nastroj) const
{
    return nastroj.toStr();
}

std::shared_ptr<const TFravoPerceptronova> NastrojeUlohy::nastrojZTextu(const QString& radek)
{
    for (const auto& [text, nastroj] : nastroje_)
        if (text == radek)
            return nastroj;
    std::unique_ptr<TFravoPerceptronova> novy = TFravoPerceptronova::strToNastroj(radek);
    if (!novy)
        return nullptr;
    nastroje_.emplace_back(radek, std::move(novy));
    return nastroje_.back().second;
}

} // namespace fravo
