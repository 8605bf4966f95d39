/*
 * Replays a parsed procedure on a document one group at a time. Each group becomes a temporary
 * record with its shared region and a tool fetched through the job's tool access, and runProcedure
 * applies it. aplikujPostup steps the progress window before each group and rethrows any error
 * with the file and the group's record line.
 */
#include "operations/procedure/procedure_apply.h"

#include "core/errors.h"
#include "core/progress.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/procedure/procedure_file.h"
#include "operations/procedure/progress_guards.h"
#include "operations/procedure/tool_access.h"
#include "regions/region_text.h"

namespace fravo {
namespace {

int radekZaznamu(const SkupinaPostupu& skupina)
{
    return skupina.radek + 2;
}

} // namespace

VysledekPrehrani prehrajSkupinu(TFravoImage& doc, const Postup& postup, const SkupinaPostupu& skupina,
                                PristupKNastrojum* nastroje)
{
    // Built once for all the documents that replay the group; it owns the family the
    // temporary record's region points at for as long as the procedure lives.
    const NactenaOblast& oblast = skupina.oblast();
    std::shared_ptr<const TFravoPerceptronova> nastroj =
        nastroje && !skupina.textNastroje.isEmpty() ? nastroje->nastrojZTextu(skupina.textNastroje) : nullptr;
    const TFravoOperace zaznam(oblast.oblast, nastroj, skupina.typ, skupina.par);
    const QString kde = QStringLiteral("%1, řádek %2: ").arg(postup.soubor).arg(radekZaznamu(skupina));
    return runProcedure(doc, zaznam, kde);
}

bool aplikujPostup(TFravoImage& doc, const Postup& postup, PristupKNastrojum* nastroje,
                   TFormMessageProgress* progress)
{
    // Keeps the workers' own progress windows off for the whole replay; the guard restores the
    // document's setting when the function is left.
    BezDilcichProgresu bezDilcich(doc);
    const QString celkem = QString::number(postup.pocetSkupin);
    int k = 0;
    for (const SkupinaPostupu& skupina : postup.skupiny) {
        ++k;
        if (TFormMessageProgress::step(progress, QString::number(k) + QLatin1Char('/') + celkem))
            return false;
        try {
            prehrajSkupinu(doc, postup, skupina, nastroje);
        } catch (const Chyba& e) {
            throw ChybaSouboru(postup.soubor, QStringLiteral("řádek %1: %2").arg(radekZaznamu(skupina)).arg(e.zprava()));
        }
    }
    // The well-formed groups before the fault have already been replayed by this point; only then
    // is the fault thrown, naming its own line.
    if (postup.vada)
        throw ChybaSouboru(postup.soubor, QStringLiteral("řádek %1: %2").arg(postup.vada->radek).arg(postup.vada->popis));
    return true;
}

} // namespace fravo
