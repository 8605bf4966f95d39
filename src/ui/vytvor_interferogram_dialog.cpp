/*
 * Builds the interferogram dialog and keeps its state in n_: the fringe parameters in n_.prouzky
 * and the genetic-algorithm settings beside them. Line edits are registered with opousteni_, whose
 * callbacks parse the text into n_ and restore the old value with a message on bad input. The
 * slider and combos write into n_ on every change, while the two radio pairs are read only when
 * drawing the preview or on OK. The preview is computed from the window's copies of the region and
 * its mask and scaled to the label's width.
 */
#include "ui/vytvor_interferogram_dialog.h"

#include "ui/edit_exit.h"
#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/rounding.h"
#include "core/text.h"
#include "operations/interferogram/fringe_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

// Cap, in pixels, on the preview label's height.
constexpr int nejvetsiVyskaNahledu = 300;
// Probabilities typed as decimals rarely add up to 1 exactly in binary
// (0.1 + 0.2 + 0.7 does not); a sum this close is a sum of 1.
constexpr double tolerance = 1e-9;

// Items are added in order, so an item's index is the value the handlers below cast to an enum.
// Selecting vychozi happens before those connections, so it writes nothing into n_.
QComboBox* novyCombo(QWidget* rodic, const char* jmeno, std::initializer_list<const char*> polozky, int vychozi)
{
    auto* c = new QComboBox(rodic);
    c->setObjectName(QLatin1String(jmeno));
    for (const char* p : polozky)
        c->addItem(QString::fromUtf8(p));
    c->setCurrentIndex(vychozi);
    return c;
}

} // namespace

// Scales the height to a width of sirkaNahledu, then caps it. Examples: 800 × 200 gives 99; 396 ×
// 1000 gives 1000, capped to 300. A zero or negative side gives 0, which prekresli treats as
// nothing to show.
int TFormVytvorInterferogram::vyskaNahledu(int sirka, int vyska)
{
    if (sirka <= 0 || vyska <= 0)
        return 0;
    return std::min(zaokrouhli(double(vyska) * sirkaNahledu / sirka), nejvetsiVyskaNahledu);
}

TFormVytvorInterferogram::TFormVytvorInterferogram(const Bitmap& aBitmap, const Bitmap& aMaska, bool aCelysnimek,
                                                   Interaction& ui, QWidget* parent)
    : QDialog(parent), vychoziBMP_(aBitmap), maska_(aMaska), celySnimek_(aCelysnimek), ui_(ui), nahled_(aBitmap)
{
    setWindowTitle(QStringLiteral("Vytvoř interferogram"));
    opousteni_ = new OpousteniEditu(this);
    // No handler runs for the controls' starting states set below, so these values have to match
    // them: the slider at 20 stands for 20 / 4 + 1 = 6 periods, and the wedge edits 100 and 0
    // stand for ratios 1 and 0.
    n_.prouzky = {true, true, 6, 1, 0};

    ImageNahled_ = new QLabel(this);
    ImageNahled_->setObjectName(QStringLiteral("ImageNahled"));
    // Sized from the source before the first drawing; prekresli sizes it again from each drawn
    // preview.
    ImageNahled_->setFixedSize(sirkaNahledu, vyskaNahledu(vychoziBMP_.sirka(), vychoziBMP_.vyska()));
    auto* tlacitkoPrekresli = new QPushButton(QStringLiteral("Překresli"), this);
    tlacitkoPrekresli->setObjectName(QStringLiteral("ButtonPrekresli"));
    tlacitkoPrekresli->setAutoDefault(false);
    connect(tlacitkoPrekresli, &QPushButton::clicked, this, [this] {
        // Takes over a value still being typed before redrawing, so the preview uses it.
        opousteni_->prevezmiRozepsany();
        prekresli();
    });

    TrackBarHustota_ = new QSlider(Qt::Horizontal, this);
    TrackBarHustota_->setObjectName(QStringLiteral("TrackBarHustota"));
    TrackBarHustota_->setRange(0, 100);
    TrackBarHustota_->setValue(20);
    connect(TrackBarHustota_, &QSlider::valueChanged, this,
            [this](int pozice) { n_.prouzky.pocedPeriod = pozice / 4.0 + 1; });

    auto* klin = new QGroupBox(QStringLiteral("Klínová plocha"), this);
    EditKlinProcOD_ = novyEdit("EditKlinProcOD", QStringLiteral("100"));
    EditKlinProcDO_ = novyEdit("EditKlinProcDO", QStringLiteral("0"));
    // Wedge fields are percentages and EditKlinExit stores them as ratios.
    opousteni_->pridej(EditKlinProcOD_, [this] { EditKlinExit(EditKlinProcOD_, n_.prouzky.pomerPrechodOD); });
    opousteni_->pridej(EditKlinProcDO_, [this] { EditKlinExit(EditKlinProcDO_, n_.prouzky.pomerPrechodDO); });
    auto* klinMriz = new QGridLayout(klin);
    klinMriz->addWidget(new QLabel(QStringLiteral("% od"), klin), 0, 0);
    klinMriz->addWidget(EditKlinProcOD_, 0, 1);
    klinMriz->addWidget(new QLabel(QStringLiteral("% do"), klin), 1, 0);
    klinMriz->addWidget(EditKlinProcDO_, 1, 1);

    auto* druh = new QGroupBox(this);
    RadioButtonHarmonicky_ = new QRadioButton(QStringLiteral("Harmonicky"), druh);
    RadioButtonHarmonicky_->setObjectName(QStringLiteral("RadioButtonHarmonicky"));
    RadioButtonHarmonicky_->setChecked(true);
    auto* binarne = new QRadioButton(QStringLiteral("Binárně"), druh);
    binarne->setObjectName(QStringLiteral("RadioButtonBinarne"));
    auto* druhSloupec = new QVBoxLayout(druh);
    druhSloupec->addWidget(RadioButtonHarmonicky_);
    druhSloupec->addWidget(binarne);

    auto* smer = new QGroupBox(this);
    RadioButtonVodorovne_ = new QRadioButton(QStringLiteral("Vodorovně"), smer);
    RadioButtonVodorovne_->setObjectName(QStringLiteral("RadioButtonVodorovne"));
    RadioButtonVodorovne_->setChecked(true);
    auto* svisle = new QRadioButton(QStringLiteral("Svisle"), smer);
    svisle->setObjectName(QStringLiteral("RadioButtonSvisle"));
    auto* smerSloupec = new QVBoxLayout(smer);
    smerSloupec->addWidget(RadioButtonVodorovne_);
    smerSloupec->addWidget(svisle);

    CheckBoxGA_ = new QCheckBox(QStringLiteral("Genetický algoritmus"), this);
    CheckBoxGA_->setObjectName(QStringLiteral("CheckBoxGA"));
    // clicked fires only for user clicks, not for setChecked, so the programmatic uncheck in
    // CheckBoxGAClick does not call it again.
    connect(CheckBoxGA_, &QCheckBox::clicked, this, &TFormVytvorInterferogram::CheckBoxGAClick);

    GroupBoxGA_ = new QGroupBox(this);
    GroupBoxGA_->setObjectName(QStringLiteral("GroupBoxGA"));
    EditMaxFitness_ = novyEdit("EditMaxFitness", QStringLiteral("0"));
    EditVelikostPopulace_ = novyEdit("EditVelikostPopulace", QStringLiteral("100"));
    EditMaxGenerace_ = novyEdit("EditMaxGenerace", QStringLiteral("100"));
    EditPocDetiVGeneraci_ = novyEdit("EditPocDetiVGeneraci", QStringLiteral("4"));
    EditTypMutace_ = novyEdit("EditTypMutace", QStringLiteral("1"));
    opousteni_->pridej(EditMaxFitness_, [this] { EditMaxFitnessExit(); });
    opousteni_->pridej(EditVelikostPopulace_, [this] { EditCeleExit(EditVelikostPopulace_, n_.velikostPopulace); });
    opousteni_->pridej(EditMaxGenerace_, [this] { EditCeleExit(EditMaxGenerace_, n_.MaxGenerace); });
    opousteni_->pridej(EditPocDetiVGeneraci_, [this] { EditCeleExit(EditPocDetiVGeneraci_, n_.pocDetiVGeneraci); });
    opousteni_->pridej(EditTypMutace_, [this] { EditTypMutaceExit(); });
    ComboBoxVyberRodicu_ = novyCombo(GroupBoxGA_, "ComboBoxVyberRodicu", {"Turnajový", "Ruletový", "Uspořádaný"}, 0);
    ComboBoxKrizeni_ =
        novyCombo(GroupBoxGA_, "ComboBoxKrizeni", {"Diskrétní", "Bodové", "Diagonální", "Průměrové"}, 0);
    ComboBoxZmenaPopulace_ = novyCombo(GroupBoxGA_, "ComboBoxZmenaPopulace",
                                       {"Generační výměna", "GV zachování nejlepšího", "Náhoda", "Nejhorší",
                                        "Podprůměrná náhoda"},
                                       3);
    // The combo index is cast straight to the enum, so the item order must follow the enum's
    // order.
    connect(ComboBoxVyberRodicu_, &QComboBox::currentIndexChanged, this,
            [this](int i) { n_.TypVyberuRodicu = TTypVyberuRodicu(i); });
    connect(ComboBoxKrizeni_, &QComboBox::currentIndexChanged, this,
            [this](int i) { n_.TypKrizeni = TTypKrizeni(i); });
    connect(ComboBoxZmenaPopulace_, &QComboBox::currentIndexChanged, this,
            [this](int i) { n_.TypZmenyPopulace = TTypZmenyPopulace(i); });
    auto* napoveda = new QPushButton(QStringLiteral("Nápověda"), GroupBoxGA_);
    napoveda->setObjectName(QStringLiteral("ButtonNapoveda"));
    napoveda->setAutoDefault(false);
    connect(napoveda, &QPushButton::clicked, this, &TFormVytvorInterferogram::ButtonNapovedaClick);

    auto* gaMriz = new QGridLayout(GroupBoxGA_);
    // Puts a caption in column 0 and the control in column 1 of row r.
    const auto radek = [&](int r, const QString& popis, QWidget* w) {
        gaMriz->addWidget(new QLabel(popis, GroupBoxGA_), r, 0);
        gaMriz->addWidget(w, r, 1);
    };
    radek(0, QStringLiteral("Max. fitness:"), EditMaxFitness_);
    radek(1, QStringLiteral("Velikost populace:"), EditVelikostPopulace_);
    radek(2, QStringLiteral("Max. generace:"), EditMaxGenerace_);
    radek(3, QStringLiteral("Počet dětí v generaci:"), EditPocDetiVGeneraci_);
    radek(4, QStringLiteral("Typ výběru rodičů:"), ComboBoxVyberRodicu_);
    radek(5, QStringLiteral("Typ křížení:"), ComboBoxKrizeni_);
    radek(6, QStringLiteral("Typ změny populace:"), ComboBoxZmenaPopulace_);
    radek(7, QStringLiteral("Typ mutace:"), EditTypMutace_);
    gaMriz->addWidget(napoveda, 8, 1);
    for (QLineEdit* e : {EditMaxFitness_, EditVelikostPopulace_, EditMaxGenerace_, EditPocDetiVGeneraci_,
                         EditTypMutace_})
        e->setParent(GroupBoxGA_);

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    ButtonOK_ = tlacitka.ok;
    connect(ButtonOK_, &QPushButton::clicked, this, &TFormVytvorInterferogram::ButtonOKClick);
    connect(tlacitka.storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* nahled = new QVBoxLayout;
    nahled->addWidget(ImageNahled_);
    nahled->addWidget(tlacitkoPrekresli);
    nahled->addWidget(new QLabel(QStringLiteral("Hustota"), this));
    nahled->addWidget(TrackBarHustota_);
    nahled->addStretch();
    auto* volby = new QVBoxLayout;
    volby->addWidget(klin);
    volby->addWidget(druh);
    volby->addWidget(smer);
    volby->addWidget(CheckBoxGA_);
    volby->addWidget(GroupBoxGA_);
    auto* horni = new QHBoxLayout;
    horni->addLayout(nahled);
    horni->addLayout(volby);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(horni);
    sloupec->addLayout(tlacitka.radek);

    // Starts with the GA group disabled and its edits greyed, then draws the first preview.
    CheckBoxGAClick(false);
    prekresli();
}

TFormVytvorInterferogram::~TFormVytvorInterferogram() = default;

QLineEdit* TFormVytvorInterferogram::novyEdit(const char* jmeno, const QString& text)
{
    auto* e = new QLineEdit(text, this);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

void TFormVytvorInterferogram::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to OK every time the window is shown, so no edit starts out focused.
    ButtonOK_->setFocus(Qt::OtherFocusReason);
}

// On bad text the field is refilled from the stored ratio times 100, so the field and n_ agree
// again. Example: "25" stores 0.25.
void TFormVytvorInterferogram::EditKlinExit(QLineEdit* edit, double& pomer)
{
    const QString text = edit->text();
    try {
        pomer = textNaReal(text) / 100;
    } catch (const ChybaKonverze&) {
        ui_.zprava(QLatin1Char('"') + text + QStringLiteral("\" není číslo."));
        edit->setText(realNaText(pomer * 100));
    }
}

void TFormVytvorInterferogram::EditCeleExit(QLineEdit* edit, int32_t& hodnota)
{
    const QString text = edit->text();
    try {
        hodnota = textNaCele(text);
    } catch (const ChybaKonverze&) {
        ui_.zprava(QLatin1Char('"') + text + QStringLiteral("\" není reálné číslo."));
        edit->setText(QString::number(hodnota));
    }
}

void TFormVytvorInterferogram::EditMaxFitnessExit()
{
    const QString text = EditMaxFitness_->text();
    try {
        n_.MaxFitness = textNaReal(text);
    } catch (const ChybaKonverze&) {
        ui_.zprava(QLatin1Char('"') + text + QStringLiteral("\" není reálné číslo."));
        EditMaxFitness_->setText(realNaText(n_.MaxFitness));
    }
}

// Joins with commas, the same form EditTypMutaceExit splits, so restored text parses again.
QString TFormVytvorInterferogram::textMutace() const
{
    QStringList kusy;
    for (const double p : n_.TypMutace)
        kusy.push_back(realNaText(p));
    return kusy.join(QLatin1Char(','));
}

// The list is accepted only if every comma-separated piece parses, none is negative and the sum is
// within tolerance of 1. Example: "0.5,0.3,0.15,0.05" passes; "0.5,0.6" (sum 1.1) fails, and the
// field is restored from the previous list.
void TFormVytvorInterferogram::EditTypMutaceExit()
{
    TTypMutace nova;
    bool platna = true;
    double soucet = 0;
    for (const QString& kus : EditTypMutace_->text().split(QLatin1Char(','))) {
        try {
            const double p = textNaReal(kus.trimmed());
            platna = platna && p >= 0;
            soucet += p;
            nova.push_back(p);
        } catch (const ChybaKonverze&) {
            platna = false;
        }
    }
    if (!platna || nova.empty() || std::fabs(soucet - 1) > tolerance) {
        ui_.zprava(QStringLiteral("Nedodržena pravidla."));
        EditTypMutace_->setText(textMutace());
        return;
    }
    // Replaced only after the whole list is checked, so a rejected entry leaves the previous list
    // intact.
    n_.TypMutace = std::move(nova);
}

void TFormVytvorInterferogram::CheckBoxGAClick(bool zaskrtnuto)
{
    // GA is refused unless the region is the whole picture: the box is unchecked and the rest runs
    // as if it had never been checked.
    if (zaskrtnuto && !celySnimek_) {
        ui_.zprava(QStringLiteral("Genetický algoritmus musí pracovat s celým snímkem."));
        CheckBoxGA_->setChecked(false);
        zaskrtnuto = false;
    }
    ga_ = zaskrtnuto;
    GroupBoxGA_->setEnabled(zaskrtnuto);
    for (QLineEdit* e : {EditMaxFitness_, EditVelikostPopulace_, EditMaxGenerace_, EditPocDetiVGeneraci_,
                         EditTypMutace_}) {
        QPalette barvy = e->palette();
        // Enabled edits get the window's base colour and disabled ones its button colour, so they
        // look greyed.
        barvy.setColor(QPalette::Base, palette().color(zaskrtnuto ? QPalette::Base : QPalette::Button));
        e->setPalette(barvy);
    }
}

void TFormVytvorInterferogram::ButtonNapovedaClick()
{
    const QString odsazeni = QStringLiteral("    => s pravděpodobností ");
    // The lines are joined with newlines into a single message.
    ui_.zprava(QStringList{
        QStringLiteral("Čísla je nutno zadat jako poměry s celkovým součtem 1, oddělená \",\"."),
        QStringLiteral("Vyjadřují pravděpodobnost konkrétního počtu mutací."),
        QStringLiteral("Např.: 0.5,0.3,0.15,0.05"),
        odsazeni + QStringLiteral("0.5 se mutovat nebude"),
        odsazeni + QStringLiteral("0.3 se bude mutovat právě 1 gen."),
        odsazeni + QStringLiteral("0.15 se budou mutovat právě 2 geny."),
        odsazeni + QStringLiteral("0.05 se budou mutovat právě 3 geny."),
    }.join(QLatin1Char('\n')));
}

void TFormVytvorInterferogram::ButtonOKClick()
{
    // Focus moves to OK and any pending edit is taken over, so every typed value reaches n_ before
    // ok_ is set.
    ButtonOK_->setFocus(Qt::OtherFocusReason);
    opousteni_->prevezmiRozepsany();
    // The radio pairs are written into n_.prouzky only here, so parametry() reflects them only
    // after OK.
    n_.prouzky.harmonicky = RadioButtonHarmonicky_->isChecked();
    n_.prouzky.vodorovne = RadioButtonVodorovne_->isChecked();
    ok_ = true;
    accept();
}

void TFormVytvorInterferogram::prekresli()
{
    // Works on a copy with the current radio states laid over it, so redrawing does not write the
    // radios into n_.
    ParametryInterferogramu p = n_.prouzky;
    p.harmonicky = RadioButtonHarmonicky_->isChecked();
    p.vodorovne = RadioButtonVodorovne_->isChecked();
    // nahled_ keeps the full-size result; only the label's pixmap is scaled.
    nahled_ = nahledInterferogramu(vychoziBMP_, maska_, p);
    const int vyska = vyskaNahledu(nahled_.sirka(), nahled_.vyska());
    // With zero height the label is cleared and keeps its previous size.
    if (vyska <= 0) {
        ImageNahled_->clear();
        return;
    }
    ImageNahled_->setFixedSize(sirkaNahledu, vyska);
    // Scales to exactly sirkaNahledu × vyska, ignoring the aspect ratio; only the 300 cap distorts
    // it. Example: a 396 × 1000 preview is shown at 396 × 300, squashed.
    ImageNahled_->setPixmap(QPixmap::fromImage(
        nahled_.naQImage().scaled(QSize(sirkaNahledu, vyska), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

} // namespace fravo
