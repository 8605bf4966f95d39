// The page "Úpravy barev": colour point operations, thresholds, equalisation, the
// filters, colour reduction, channel gains and brightness with contrast, each on the
// active region of the shown document.
#include "ui/main_window.h"

#include "ui/linearni_filtr_dialog.h"
#include "ui/main_window_layout.h"
#include "ui/nelinearni_filtr_dialog.h"
#include "ui/podm_prah_dialog.h"
#include "ui/prahovat_dialog.h"
#include "ui/redukce_barev_dialog.h"
#include "ui/zmena_rgb_intenzit_dialog.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/text.h"
#include "document/fravo_image.h"
#include "operations/colour/colour_ops.h"
#include "operations/colour/region_preview.h"
#include "operations/colour/rgb_gain.h"
#include "operations/filter/filter_ops.h"
#include "operations/threshold/threshold_ops.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace fravo {
namespace {

using namespace rozlozeni;

} // namespace

// Builds the page from two parts: a grid of operation buttons that each run their work through
// provedOperaci, and a group box for brightness and contrast. Each widget is given the page or the
// group box as its Qt parent, so it is deleted together with that parent.
QWidget* TFormMain::vytvorStrankuBarev()
{
    auto* stranka = new QWidget;
    QHBoxLayout* radek = radekStranky(stranka);

    auto* operace = new QGridLayout;
    // Creates a named button in row r, column s of the operation grid. The work is moved into the
    // click handler, so each click applies it to whichever document is active at that moment, not
    // the one shown when the page was built.
    const auto tlacitkoOperace = [&](const char* jmeno, const QString& text, int r, int s,
                                     std::function<void(TFravoImage&)> prace) {
        QPushButton* b = tlacitko(stranka, jmeno, text);
        connect(b, &QPushButton::clicked, this, [this, prace = std::move(prace)] { provedOperaci(prace); });
        operace->addWidget(b, r, s);
        return b;
    };
    // The first four operations take no parameters and are passed as plain functions. The ones
    // after them open a dialog first and do nothing when its go returns false.
    tlacitkoOperace("BitBtnInvertujBarvy", QStringLiteral("Negativ"), 0, 0, InvertujBarvyUV);
    tlacitkoOperace("BitBtnCernobile", QStringLiteral("Černobíle"), 1, 0, CernobileUV);
    tlacitkoOperace("BitBtnStaraFotka", QStringLiteral("Stará fotka"), 2, 0, StaraFotkaUV);
    tlacitkoOperace("BitBtnEkvalizace", QStringLiteral("Ekvalizace"), 0, 1, EkvalizaceUV);
    tlacitkoOperace("BitBtnPrahovat", QStringLiteral("Prahovat"), 1, 1, [this](TFravoImage& d) {
        QString par;
        if (TFormPrahovat::go(par, ui_, this))
            PrahovatUV(d, par);
    });
    tlacitkoOperace("BitBtnPodmPrah", QStringLiteral("Podm. prah."), 2, 1, [this](TFravoImage& d) {
        int32_t P1 = 0, P2 = 0, H1 = 0, H2 = 0;
        bool podminena1 = true;
        if (TFormPodmPrah::go(P1, P2, H1, H2, podminena1, ui_, this))
            PodmPrahUV(d, P1, P2, H1, H2, podminena1);
    });
    tlacitkoOperace("BitBtnLinearniFiltr", QStringLiteral("Lineární filtr"), 0, 2, [this](TFravoImage& d) {
        TMatice matice{};
        if (TFormLinearniFiltr::go(matice, ui_, this))
            LinearniFiltrUV(d, matice);
    });
    tlacitkoOperace("BitBtnNelinearniFiltr", QStringLiteral("Nelineární filtr"), 1, 2, [this](TFravoImage& d) {
        uint8_t typ = 0;
        int32_t polomerOkoli = 0;
        if (TFormNelinearniFiltr::go(typ, polomerOkoli, ui_, this))
            NelinearniFiltrUV(d, typ, polomerOkoli);
    });
    tlacitkoOperace("BitBtnRedukceBarev", QStringLiteral("Redukce barev"), 2, 2, [this](TFravoImage& d) {
        // The three counts start at 256 and are handed to the dialog. redukceBarevUV runs only if
        // the dialog accepts.
        int R = 256, G = 256, B = 256;
        if (TFormRedukceBarev::go(R, G, B, this))
            redukceBarevUV(d, R, G, B);
    });
    tlacitkoOperace("ButtonZmenaRGB", QStringLiteral("Změna RGB"), 0, 3, [this](TFravoImage& d) {
        // The RGB dialog gets the bitmap and mask of the active region from nahledAktivniOblasti.
        // The gains and shifts it writes into p then go to zmenaRGBIntenzitUV together with d.
        const NahledOblasti oblast = nahledAktivniOblasti(d);
        ParametryZmenyRGB p;
        if (TFormZmenaRGBIntenzit::go(oblast.bmp, oblast.maska, ui_, p, this))
            zmenaRGBIntenzitUV(d, p.kR, p.kG, p.kB, p.zR, p.zG, p.zB, p.zI, p.zK);
    });
    // The merge button does not go through provedOperaci. Its handler decides on its own what to
    // do.
    QPushButton* sloucit = tlacitko(stranka, "BitBtnSloucitSObr", QStringLiteral("Sloučit"));
    connect(sloucit, &QPushButton::clicked, this, [this] { BitBtnSloucitSObrClick(); });
    operace->addWidget(sloucit, 1, 3);
    radek->addLayout(operace);

    auto* jasKontrast = new QGroupBox(QStringLiteral("Jas a kontrast"), stranka);
    auto* mriz = new QGridLayout(jasKontrast);
    // The starting values, 0 for brightness and 100 for contrast in percent, are also what the
    // click handler writes back after a run or after a bad entry.
    EditJas_ = edit(jasKontrast, "EditJas", QStringLiteral("0"));
    EditKontrast_ = edit(jasKontrast, "EditKontrast", QStringLiteral("100"));
    mriz->addWidget(new QLabel(QStringLiteral("Jas:"), jasKontrast), 0, 0);
    mriz->addWidget(EditJas_, 0, 1);
    mriz->addWidget(new QLabel(QStringLiteral("Kontrast:"), jasKontrast), 1, 0);
    mriz->addWidget(EditKontrast_, 1, 1);
    mriz->addWidget(new QLabel(QStringLiteral("%"), jasKontrast), 1, 2);
    QPushButton* uprav = tlacitko(jasKontrast, "BitBtnUpravJasKontrast", QStringLiteral("Uprav"));
    connect(uprav, &QPushButton::clicked, this, [this] { BitBtnUpravJasKontrastClick(); });
    mriz->addWidget(uprav, 2, 0, 1, 3);
    radek->addWidget(jasKontrast);
    radek->addStretch();
    return stranka;
}

// Does nothing when there is no active document. Otherwise it runs the operation inside proved,
// which the other handlers on these pages also wrap around their actions.
void TFormMain::provedOperaci(const std::function<void(TFravoImage&)>& operace)
{
    if (!aktivImage_)
        return;
    proved([&] { operace(*aktivImage_); });
}

void TFormMain::BitBtnUpravJasKontrastClick()
{
    if (!aktivImage_)
        return;
    const QString textJasu = EditJas_->text();
    int32_t jas = 0;
    // If the brightness is not an integer, the field goes back to 0, a message quoting the entered
    // text is shown, and the handler stops before the contrast is read.
    try {
        jas = textNaCele(textJasu);
    } catch (const ChybaKonverze&) {
        EditJas_->setText(QStringLiteral("0"));
        ui_.zprava(QLatin1Char('"') + textJasu + QStringLiteral("\" není celé číslo."));
        return;
    }
    const QString textKontrastu = EditKontrast_->text();
    // A failed conversion leaves the optional empty. A throw and a non-finite value such as inf or
    // NaN therefore end the same way: the field is reset to 100 and a message is shown.
    std::optional<double> kontrast;
    try {
        kontrast = textNaReal(textKontrastu);
    } catch (const ChybaKonverze&) {
    }
    if (!kontrast || !std::isfinite(*kontrast)) {
        EditKontrast_->setText(QStringLiteral("100"));
        ui_.zprava(QLatin1Char('"') + textKontrastu + QStringLiteral("\" není reálné číslo."));
        return;
    }
    // The contrast is entered in percent and passed on as a factor: 150 becomes 1.5 and 100
    // becomes 1.0. Both fields are then reset, so every click starts again from 0 and 100.
    proved([&] { UpravJasKontrastUV(*aktivImage_, jas, *kontrast / 100); });
    EditJas_->setText(QStringLiteral("0"));
    EditKontrast_->setText(QStringLiteral("100"));
}

} // namespace fravo
