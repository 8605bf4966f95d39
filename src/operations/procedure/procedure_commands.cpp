/*
 * Connects procedure export and import to the user's dialogs. Export picks a name, asks what to do
 * when the file exists, then writes the file. Import picks a file, reads it and replays it under
 * one overall progress window. Both report any Chyba through the document's interaction and then
 * return empty or false.
 */
#include "operations/procedure/procedure_commands.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "document/fravo_image.h"
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"
#include "operations/procedure/progress_guards.h"

#include <QFileInfo>

#include <vector>

namespace fravo {
namespace {

std::vector<FiltrSouboru> filtrPostupu()
{
    return {{QStringLiteral("*.txt"), QStringLiteral("*.txt")}};
}

} // namespace

QString exportPostupuPrikaz(const TFravoImage& doc, const QString& vychoziAdresarSave,
                            const PristupKNastrojum* nastroje)
{
    Interaction& ui = doc.ui();
    const auto vyber = ui.vyberSouborKUlozeni(filtrPostupu(), vychoziAdresarSave);
    if (!vyber)
        return {};
    // Asked about the name that will really be written: a chosen "postup" must not
    // replace an existing "postup.txt" unasked.
    QString cesta = jmenoSouboruPostupu(vyber->cesta);
    if (QFileInfo::exists(cesta)) {
        bool prepisovat = true;
        if (!ui.overeniExistence(QStringLiteral("Soubor \"") + cesta + QStringLiteral("\" už existuje."), prepisovat))
            return {};
        // Declining to replace keeps the old file; the export then goes to the path volnaCesta
        // picks instead.
        if (!prepisovat)
            cesta = volnaCesta(cesta);
    }
    try {
        return exportPostupu(doc, cesta, nastroje);
    } catch (const Chyba& e) {
        ui.zprava(e.zprava());
        return {};
    }
}

bool importAAplikacePostupu(TFravoImage& doc, const QString& vychoziAdresarSave, PristupKNastrojum* nastroje)
{
    Interaction& ui = doc.ui();
    // Declared before the progress window below, so it outlives that window and keeps worker
    // windows off through both reading and replay.
    BezDilcichProgresu bezDilcich(doc);
    const auto vyber = ui.vyberSouborKOtevreni(filtrPostupu(), vychoziAdresarSave);
    if (!vyber)
        return false;
    try {
        const Postup postup = nactiPostup(vyber->cesta);
        CelkovyProgress celkovy(ui, true, titulekAplikacePostupu(), postup.pocetSkupin);
        // A cancel in the window makes aplikujPostup return false, which the caller sees the same
        // as the user giving up.
        return aplikujPostup(doc, postup, nastroje, celkovy.okno());
    } catch (const Chyba& e) {
        // The window is closed by now, as after any ended command.
        ui.zprava(e.zprava());
        return false;
    }
}

} // namespace fravo
