// The cuts on the page "Vyhodnocení": the edge detection in successive cuts and the
// cut window over the active region's outline.
#include "ui/main_window.h"

#include "ui/detekce_v_rezech_dialog.h"
#include "ui/rez_window.h"

#include "document/fravo_image.h"
#include "operations/cuts/cuts_ops.h"

namespace fravo {

void TFormMain::ButtonDetekceVRezechClick()
{
    doOblasti([this](TFravoImage& d) {
        TTypDetekceVRezu typ = tdvrZmena;
        double step = 0;
        double parametr = 0;
        double uhel = 0;
        if (!TFormDetekceZmenaUroven::go(typ, step, parametr, uhel, ui_, this))
            return;
        // The dialog's angle turns counter-clockwise on the screen, where y grows
        // downwards.
        detekceHranVPostupnychRezechUV(d, -uhel, step, typ, parametr);
    });
}

void TFormMain::BitBtnVyhodnoceniRezuClick()
{
    if (!aktivImage_)
        return;
    proved([this] { RezPoHraniciObl(*aktivImage_, vychoziAdresarSave_, ui_, this); });
}

} // namespace fravo
