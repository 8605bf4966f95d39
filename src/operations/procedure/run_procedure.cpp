/*
 * Replays recorded operations onto a document, either one record at a time or every record of
 * another document's log in order. runProcedure screens a record with duvodVynechani before
 * anything is recorded. It then records a copy in the document, and either moves through the
 * document's history or runs the type's worker on the copy. AplikacePostupuJinehoSnimku copies the
 * source log first and feeds each record to runProcedure under one overall progress window, with
 * the workers' own windows switched off.
 */
#include "operations/procedure/run_procedure.h"

#include "core/interaction.h"
#include "core/progress.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "operations/procedure/operation_kinds.h"
#include "operations/procedure/progress_guards.h"
#include "document/operation_type.h"

#include <memory>
#include <vector>

namespace fravo {
namespace {

// Why the record cannot be replayed here, or an empty text when it can.
QString duvodVynechani(const TFravoOperace& op)
{
    const TTypOperace typ = op.typOperace;
    // Undo and redo carry no region, tool or worker, so nothing below applies to them.
    if (typ == iZpet || typ == iVpred)
        return {};
    const PopisTypu& popis = popisTypu(typ);
    const QString nazev = QString::fromLatin1(popis.nazev);
    // The checks run in this order, so a record lacking both a region and a tool is reported for
    // the region.
    if (!op.oblast)
        return QStringLiteral("Záznam operace %1 nemá oblast, nelze ji přiřadit oblast snímku.").arg(nazev);
    if (popis.nastroj && !op.nastroj)
        return QStringLiteral("Operace %1 potřebuje nástroj a záznam žádný nemá.").arg(nazev);
    if (popis.schema && !op.schema)
        return QStringLiteral("Operace %1 potřebuje schéma a záznam žádné nemá (soubor postupu schémata "
                              "neukládá).")
            .arg(nazev);
    // iUpravitPodlePostupu is let through without a replayer, because runProcedure only records
    // it.
    if (typ != iUpravitPodlePostupu && !prehravacOperace(typ))
        return QStringLiteral("Operaci %1 tento program zatím neumí přehrát.").arg(nazev);
    return {};
}

} // namespace

VysledekPrehrani runProcedure(TFravoImage& doc, const TFravoOperace& operace, const QString& kde)
{
    const TTypOperace typ = operace.typOperace;
    if (typ == iNeni)
        return VysledekPrehrani::nezaznamenano;
    // The reason is checked before recording, so a skipped record leaves the document's log
    // untouched.
    if (const QString duvod = duvodVynechani(operace); !duvod.isEmpty()) {
        doc.ui().zprava(kde + duvod + QStringLiteral(" Operace byla vynechána."));
        return VysledekPrehrani::vynechano;
    }

    TFravoOperace* kopie = doc.zaznamenejOperaciPostupu(operace);
    if (!kopie)
        return VysledekPrehrani::nezaznamenano;
    // Declared after recording succeeded, so the operation is finished on every way out, a
    // throwing worker included.
    const DokonceniOperace dokonceni(doc);
    if (typ == iZpet) {
        doc.posunZpet();
    } else if (typ == iVpred) {
        doc.posunVpred();
    } else if (typ != iUpravitPodlePostupu) {
        // The worker may swap it for the current state's region of the same index.
        std::shared_ptr<TOblast> oblast = kopie->oblast;
        popisTypu(typ).prehraj(doc, oblast, *kopie);
    }
    return VysledekPrehrani::provedeno;
}

bool AplikacePostupuJinehoSnimku(TFravoImage& doc, const TFravoImage& zdroj)
{
    const size_t n = zdroj.log().size();
    if (n <= 1)
        return true;
    // Copies, because replaying a document onto itself grows its log and may drop
    // undone pairs from it while we walk.
    std::vector<TFravoOperace> zaznamy;
    zaznamy.reserve(n);
    for (size_t i = 0; i < n; ++i)
        zaznamy.push_back(zdroj.log()[i]);

    // Built before bezDilcich, because it reads zobrazDilciProgress to decide whether to show the
    // window; the reverse order would never show it.
    CelkovyProgress celkovy(doc.ui(), doc.zobrazDilciProgress(), QStringLiteral("Aplikace postupu jiného snímku."), int(n - 1));
    BezDilcichProgresu bezDilcich(doc);
    for (const TFravoOperace& zaznam : zaznamy) {
        // iNeni records take no step, so with only the head of that type the n − 1 steps match the
        // records replayed.
        if (zaznam.typOperace == iNeni)
            continue;
        // The step comes before the replay, so a cancel leaves the current record undone.
        if (TFormMessageProgress::step(celkovy.okno()))
            return false;
        runProcedure(doc, zaznam);
    }
    return true;
}

} // namespace fravo
