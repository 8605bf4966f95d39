// "Vyhodnocení oblasti" on the page "Sekvence": the active region's track across the
// shown sequence, evaluated in its own window.
#include "ui/main_window.h"

#include "core/interaction.h"
#include "document/region_track.h"
#include "regions/family.h"
#include "sequence/fravo_sekvence.h"
#include "ui/oblast_v_sekvenci_window.h"

#include <QDir>
#include <QPushButton>

namespace fravo {

void TFormMain::ButtonParametryOblastiVSekvenciClick()
{
    if (!aktivImage_ || !aktivImage_->aktivRodina())
        return;
    auto* sekvence = dynamic_cast<TFravoSekvence*>(aktivImage_);
    if (!sekvence) {
        ui_.zprava(QStringLiteral("Pro tuto operaci je nutno pracovat v sekvenci."));
        return;
    }
    // The window stays live during a replay; the evaluation waits for it.
    if (sekvence->pracuje())
        return;
    const int oi = aktivImage_->aktivRodina()->GetObtainedIndex();
    if (oi <= 0) {
        ui_.zprava(QStringLiteral("Oblast je v sekvenci neměnná. Její sledování v sekvenci nemá smysl."));
        return;
    }
    const QString slozka = slozkaStopyOblasti(sekvence->pracovniSlozka(), oi);
    if (!QDir(slozka).exists()) {
        if (ui_.otazka(QStringLiteral("Vývoj oblasti v sekvenci nebyl sledován. Přejete si provést aktualizaci "
                                      "oblasti v sekvenci?"),
                       false)
            != Interaction::Odpoved::ano)
            return;
        // The region update is the page's own command; it writes the track folder.
        auto* aktualizace = findChild<QPushButton*>(QStringLiteral("ButtonAktualizaceOblastiVSekvenci"));
        if (aktualizace && aktualizace->isEnabled())
            aktualizace->click();
        if (!QDir(slozka).exists())
            return;
    }
    TFormOblastVSekvenci::go(slozka, sekvence->seznamSouboru, vychoziAdresarSave_, sekvence->aktivBitmap().bmp, ui_,
                             this);
}

} // namespace fravo
