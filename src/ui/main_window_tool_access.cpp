#include "ui/main_window_tool_access.h"

#include "neural/fravo_perceptronova.h"
#include "neural/tool_list.h"

namespace fravo {

QString NastrojeOkna::textNastroje(const TFravoPerceptronova& nastroj) const
{
    return nastroj.toStr();
}

std::shared_ptr<const TFravoPerceptronova> NastrojeOkna::nastrojZTextu(const QString& radek)
{
    // A record needs its tool whether it was loaded before or is read just now.
    return nastroje_.sdileny(nastroje_.nastrojPodleTextu(radek));
}

} // namespace fravo
