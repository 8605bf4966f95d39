// "Vytvoř interferogram" on the page "Vyhodnocení": the dialog over the active
// region's pixels, then the fringes, unless the dialog chose the genetic fitting,
// which only keeps its settings.
#include "ui/main_window.h"

#include "ui/vytvor_interferogram_dialog.h"

#include "document/fravo_image.h"
#include "operations/colour/region_preview.h"
#include "operations/interferogram/interferogram_ops.h"
#include "regions/family.h"

namespace fravo {

void TFormMain::BitBtnVytvorInterferogramClick()
{
    provedOperaci([this](TFravoImage& d) {
        const NahledOblasti oblast = nahledAktivniOblasti(d);
        const bool celySnimek = d.aktivRodina() && d.aktivRodina()->celySnimek();
        TFormVytvorInterferogram f(oblast.bmp, oblast.maska, celySnimek, ui_, this);
        f.exec();
        if (!f.ok() || f.ga())
            return;
        const ParametryInterferogramu& p = f.parametry();
        VytvorInterferogramUV(d, p.harmonicky, p.vodorovne, p.pocedPeriod, p.pomerPrechodOD, p.pomerPrechodDO);
    });
}

} // namespace fravo
