// Konfig.ini between the window and the disk: the seven custom swatches and the two
// default folders.
#include "ui/main_window.h"

#include "ui/main_window_swatch.h"

#include "core/data_folder.h"
#include "core/errors.h"
#include "core/interaction.h"
#include "core/konfig_ini.h"

namespace fravo {

void TFormMain::nactiKonfiguraci()
{
    // A fresh file offers the data folder to the open dialogs, as a fresh
    // installation always has.
    const NactenaKonfigurace nactena = nactiKonfigIni(nazevSouboru_, datovaSlozka());
    for (size_t i = 0; i < ImagesVlastniBarvy_.size(); ++i)
        vybarviVzorek(*ImagesVlastniBarvy_[i], nactena.hodnoty.vlastniBarvy[i]);
    vychoziAdresarLoad_ = nactena.hodnoty.vychoziAdresarLoad;
    vychoziAdresarSave_ = nactena.hodnoty.vychoziAdresarSave;
    for (const QString& problem : nactena.problemy)
        ui_.zprava(problem);
}

void TFormMain::ulozKonfiguraci()
{
    KonfigIni k;
    for (size_t i = 0; i < ImagesVlastniBarvy_.size(); ++i)
        k.vlastniBarvy[i] = ImagesVlastniBarvy_[i]->barva();
    k.vychoziAdresarLoad = vychoziAdresarLoad_;
    k.vychoziAdresarSave = vychoziAdresarSave_;
    try {
        ulozKonfigIni(nazevSouboru_, k);
    } catch (const ChybaSouboru& chyba) {
        ui_.zprava(QStringLiteral("Chyba při práci se souborem: ") + chyba.zprava());
    }
}

} // namespace fravo
