// The page "Režie": a document's log written as a procedure file, a procedure file
// replayed on the shown document, and the log of one open document replayed on the
// shown one.
#include "ui/main_window.h"

#include "ui/seznam_dialog.h"

#include "document/fravo_image.h"
#include "operations/procedure/procedure_commands.h"
#include "operations/procedure/run_procedure.h"
#include "operations/procedure/tool_access.h"

#include <QStringList>

namespace fravo {

void TFormMain::ButtonExportPostupuClick()
{
    if (!aktivImage_)
        return;
    proved([&] { exportPostupuPrikaz(*aktivImage_, vychoziAdresarSave_, pristupKNastrojum_.get()); });
}

void TFormMain::ButtonImportAAplikacePostupuClick()
{
    if (!aktivImage_)
        return;
    bool dokonceno = false;
    proved([&] { dokonceno = importAAplikacePostupu(*aktivImage_, vychoziAdresarSave_, pristupKNastrojum_.get()); });
    if (dokonceno)
        obnovStavOkna();
}

void TFormMain::ButtonAplikacePostupuJinehoSnimkuClick()
{
    if (!aktivImage_)
        return;
    QStringList zdroje;
    zdroje.reserve(qsizetype(seznamObrazku_.size()));
    for (const Dokument& d : seznamObrazku_)
        zdroje.push_back(d.zdroj);
    // Every document is offered, the shown one too: the replay walks only the records
    // present when it starts.
    int index = -1;
    if (TFormSeznam::go(zdroje, -1, index, this) && index >= 0 && size_t(index) < seznamObrazku_.size()) {
        const TFravoImage& zdroj = *seznamObrazku_[size_t(index)].doc;
        proved([&] { AplikacePostupuJinehoSnimku(*aktivImage_, zdroj); });
    }
    obnovStavOkna();
}

} // namespace fravo
