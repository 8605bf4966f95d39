// The page "Vyhodnocení": the histogram, convolution, the helium bubble detection,
// the Canny and the nonlinear edge detectors, and the buttons of the synthetic
// interferogram (main_window_interferogram.cpp) and of the cuts (main_window_cuts.cpp).
#include "ui/main_window.h"

#include "ui/canny_dialog.h"
#include "ui/helium_bubbles_dialog.h"
#include "ui/histogram_window.h"
#include "ui/main_window_layout.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/text.h"
#include "document/fravo_image.h"
#include "genetic/bubbles/bubble_detection.h"
#include "genetic/ga_enums.h"
#include "operations/edges/edges_ops.h"
#include "operations/filter/filter_ops.h"
#include "operations/threshold/histogram.h"
#include "regions/family.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace fravo {
namespace {

using namespace rozlozeni;

// The search settings the bubble outline always uses from the window.
constexpr int32_t GminimalniVelikostBubliny = 12;
constexpr int32_t GvelikostPopulaceBublin = 200;
constexpr int32_t GpocDetiVGeneraciBublin = 30;
constexpr int32_t GpocetGeneraciBezZlepseni = 100;

} // namespace

// Builds the evaluation page. It has a histogram box that chooses one or three components, a grid
// of detector buttons, and the nonlinear edge detector box with its enhancement factor. The
// widgets that the click handlers read later are stored as members.
QWidget* TFormMain::vytvorStrankuVyhodnoceni()
{
    auto* stranka = new QWidget;
    QHBoxLayout* radek = radekStranky(stranka);

    auto* histogram = new QGroupBox(QStringLiteral("Histogram"), stranka);
    auto* sloupecH = new QVBoxLayout(histogram);
    // Only the "Tři složky" button is kept as a member, because the handler needs only its state.
    // "Jedna složka" is checked at the start and counts as the choice whenever the other is off.
    auto* jedna = pojmenuj(new QRadioButton(QStringLiteral("Jedna složka"), histogram), "RadioButtonJednaSlozka");
    jedna->setChecked(true);
    RadioButtonTriSlozky_ = pojmenuj(new QRadioButton(QStringLiteral("Tři složky"), histogram), "RadioButtonTriSlozky");
    QPushButton* histogramTl = tlacitko(histogram, "BitBtnHistogramCernobily", QStringLiteral("Histogram"));
    connect(histogramTl, &QPushButton::clicked, this, [this] { BitBtnHistogramClick(); });
    sloupecH->addWidget(jedna);
    sloupecH->addWidget(RadioButtonTriSlozky_);
    sloupecH->addWidget(histogramTl);
    radek->addWidget(histogram);

    auto* detektory = new QGridLayout;
    QPushButton* konvoluce = tlacitko(stranka, "BitBtnKonvoluce", QStringLiteral("Konvoluce"));
    // Convolution goes through provedOperaci. Bubble detection and the cuts go through doOblasti,
    // which can switch to the regions page when the operation produced new regions.
    connect(konvoluce, &QPushButton::clicked, this, [this] { provedOperaci(konvoluceUV); });
    detektory->addWidget(konvoluce, 0, 0);
    QPushButton* bubliny = tlacitko(stranka, "ButtondetekceBublinky", QStringLiteral("Detekce HE bublin"));
    connect(bubliny, &QPushButton::clicked, this, [this] { ButtondetekceBublinkyClick(); });
    detektory->addWidget(bubliny, 1, 0);
    QPushButton* canny = tlacitko(stranka, "BitBtnCanny", QStringLiteral("Cannyho hranový detektor"));
    // Canny's two thresholds and sigma start at 0 and are filled in by the dialog. Nothing runs
    // when go returns false.
    connect(canny, &QPushButton::clicked, this, [this] {
        provedOperaci([this](TFravoImage& d) {
            double dI = 0, hI = 0, sigma = 0;
            if (TFormCanny::go(dI, hI, sigma, ui_, this))
                CannyUV(d, dI, hI, sigma);
        });
    });
    detektory->addWidget(canny, 2, 0);
    QPushButton* interferogram = tlacitko(stranka, "BitBtnVytvorInterferogram", QStringLiteral("Vytvoř interferogram"));
    connect(interferogram, &QPushButton::clicked, this, [this] { BitBtnVytvorInterferogramClick(); });
    detektory->addWidget(interferogram, 0, 1);
    QPushButton* rezy = tlacitko(stranka, "ButtonDetekceVRezech", QStringLiteral("Detekce v řezech"));
    connect(rezy, &QPushButton::clicked, this, [this] { ButtonDetekceVRezechClick(); });
    detektory->addWidget(rezy, 1, 1);
    QPushButton* rez = tlacitko(stranka, "BitBtnVyhodnoceniRezu", QStringLiteral("Vyhodnocení řezu"));
    connect(rez, &QPushButton::clicked, this, [this] { BitBtnVyhodnoceniRezuClick(); });
    detektory->addWidget(rez, 2, 1);
    radek->addLayout(detektory);

    auto* nhd = new QGroupBox(QStringLiteral("Nelineární hranový detektor"), stranka);
    auto* mriz = new QGridLayout(nhd);
    // Minimum is checked at the start. The click handler tests only Max and Com, and falls back to
    // Minimum when neither is checked.
    auto* minimum = pojmenuj(new QRadioButton(QStringLiteral("Minimum"), nhd), "RadioButtonNHDMin");
    minimum->setChecked(true);
    minimum->setToolTip(QStringLiteral("Ohraničuje tmavou, kreslí do světlé"));
    RadioButtonNHDMax_ = pojmenuj(new QRadioButton(QStringLiteral("Maximum"), nhd), "RadioButtonNHDMax");
    RadioButtonNHDMax_->setToolTip(QStringLiteral("Ohraničuje světlou, kreslí do tmavé"));
    RadioButtonNHDCom_ = pojmenuj(new QRadioButton(QStringLiteral("Kombinovaný"), nhd), "RadioButtonNHDCom");
    EditKoefZvyHranNHF_ = edit(nhd, "EditKoefZvyHranNHF", QStringLiteral("1"));
    QPushButton* spust = tlacitko(nhd, "BitBtnNelinearniHranovyDetektor", QStringLiteral("Spusť"));
    connect(spust, &QPushButton::clicked, this, [this] { BitBtnNelinearniHranovyDetektorClick(); });
    mriz->addWidget(minimum, 0, 0);
    mriz->addWidget(RadioButtonNHDMax_, 1, 0);
    mriz->addWidget(RadioButtonNHDCom_, 2, 0);
    mriz->addWidget(new QLabel(QStringLiteral("Zvýraznění:"), nhd), 0, 1);
    mriz->addWidget(EditKoefZvyHranNHF_, 0, 2);
    mriz->addWidget(spust, 2, 1, 1, 2);
    radek->addWidget(nhd);
    radek->addStretch();
    return stranka;
}

// Reads GetObtainedIndex of the active family before and after the operation. If the index
// changed, the operations tab switches to the regions page. For example, 3 before and 4 after
// shows the regions page, while a dialog closed without running leaves 3 and the page stays as it
// is.
void TFormMain::doOblasti(const std::function<void(TFravoImage&)>& operace)
{
    if (!aktivImage_)
        return;
    const auto index = [this] { return aktivImage_->aktivRodina()->GetObtainedIndex(); };
    const int32_t pred = index();
    proved([&] { operace(*aktivImage_); });
    // The second reading is taken only if a document is still active after the operation.
    if (aktivImage_ && index() != pred)
        PageControlMenuOperace_->setCurrentWidget(TabSheetOblasti_);
    obnovStavOkna();
}

void TFormMain::BitBtnHistogramClick()
{
    if (!aktivImage_)
        return;
    // The three-components choice is read here and passed as poSlozkach to histogram. Its result
    // is shown in the histogram window.
    const bool poSlozkach = RadioButtonTriSlozky_->isChecked();
    proved([&] { TFormHistogram::go(histogram(*aktivImage_, poSlozkach), this); });
}

void TFormMain::ButtondetekceBublinkyClick()
{
    // Only the threshold and the region type come from the dialog. Everything else in the search
    // is fixed: the constants above, tvRuletovy, tkDiskretni, TTypMutace{0.8, 0.15, 0.05},
    // tzNejhorsi and the generation limit.
    doOblasti([this](TFravoImage& d) {
        int32_t prah = 0;
        TTypBublinoveOblasti typ = tboBubliny;
        if (!TFormHeliumBubbles::go(prah, typ, this))
            return;
        detekceHEBublinUV(d, prah, typ, GminimalniVelikostBubliny, GvelikostPopulaceBublin, GpocDetiVGeneraciBublin,
                          tvRuletovy, tkDiskretni, TTypMutace{0.8, 0.15, 0.05}, tzNejhorsi,
                          GpocetGeneraciBezZlepseni);
    });
}

// Reads the enhancement factor. Text that does not convert, or converts to inf or NaN, resets the
// field to 1 and shows a message instead of running. Unlike the brightness fields, a valid entry
// stays in the field after the run.
void TFormMain::BitBtnNelinearniHranovyDetektorClick()
{
    if (!aktivImage_)
        return;
    const QString text = EditKoefZvyHranNHF_->text();
    std::optional<double> k;
    try {
        k = textNaReal(text);
    } catch (const ChybaKonverze&) {
    }
    if (!k || !std::isfinite(*k)) {
        EditKoefZvyHranNHF_->setText(QStringLiteral("1"));
        ui_.zprava(QLatin1Char('"') + text + QStringLiteral("\" není reálné číslo."));
        return;
    }
    // The three radio buttons share one parent, so Qt lets only one of them be checked at a time.
    // Max is tested first, then Com, and Minimum is the remaining case.
    const TTypNelinearniDetekce typ =
        RadioButtonNHDMax_->isChecked() ? tnldMaximum : (RadioButtonNHDCom_->isChecked() ? tnldCombined : tnldMinimum);
    proved([&] { NelinearniHranovyDetektorUV(*aktivImage_, *k, typ); });
}

} // namespace fravo
