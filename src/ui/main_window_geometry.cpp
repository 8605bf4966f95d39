// The page "Úpravy geometrie": resize (by percent or to dimensions, keeping the
// aspect ratio, sharp, smoothed or guided by an edge detector), rotate, flip and shift
// the active region.
#include "ui/main_window.h"

#include "ui/canny_dialog.h"
#include "ui/main_window_layout.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/interaction.h"
#include "core/rounding.h"
#include "core/text.h"
#include "document/fravo_image.h"
#include "operations/edges/edges_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "regions/region.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>
#include <optional>

namespace fravo {
namespace {

using namespace rozlozeni;

// A finite number from an edit, or nothing.
std::optional<double> cislo(const QLineEdit* e)
{
    // textNaReal reports text it cannot read by throwing ChybaKonverze, which ends in the catch. A
    // parsed infinity or NaN fails the isfinite test. Both cases fall through to nullopt, so
    // callers test only whether a value came back.
    try {
        const double x = textNaReal(e->text());
        if (std::isfinite(x))
            return x;
    } catch (const ChybaKonverze&) {
    }
    return std::nullopt;
}

// a modulo perioda in [0, perioda): a remainder, so that any size of angle takes the
// same few steps.
double normalizuj(double a, double perioda)
{
    // std::fmod keeps the sign of a, so -90 with period 360 gives -90, and adding the period turns
    // it into 270.
    double r = std::fmod(a, perioda);
    if (r < 0)
        r += perioda;
    // A tiny negative remainder such as -1e-20 plus 360 rounds to exactly 360 in double, which
    // would break the [0, perioda) range; that case folds back to 0.
    return r >= perioda ? 0 : r;
}

} // namespace

// The page puts four groups side by side, left to right: resize, rotate, flip and shift. The click
// handlers read the controls kept in members. The buttons checked here (percent, sharp, PI Rad,
// horizontal axis) decide what a first click does.
QWidget* TFormMain::vytvorStrankuGeometrie()
{
    auto* stranka = new QWidget;
    QHBoxLayout* radek = radekStranky(stranka);

    auto* roztahnout = new QGroupBox(QStringLiteral("Roztáhnout"), stranka);
    auto* mriz = new QGridLayout(roztahnout);
    RadioButtonProcenta_ = pojmenuj(new QRadioButton(QStringLiteral("Procenta"), roztahnout), "RadioButtonProcenta");
    // Percent is the default unit, which matches the "100" put into both edits below.
    RadioButtonProcenta_->setChecked(true);
    // Switching the unit rewrites both edits through nastavRozmeryEditu, so a number typed in one
    // unit is never read in the other.
    connect(RadioButtonProcenta_, &QRadioButton::clicked, this, [this] { nastavRozmeryEditu(); });
    RadioButtonRozmery_ = pojmenuj(new QRadioButton(QStringLiteral("Rozměry"), roztahnout), "RadioButtonRozmery");
    connect(RadioButtonRozmery_, &QRadioButton::clicked, this, [this] { nastavRozmeryEditu(); });
    EditRoztahnoutVodorovne_ = edit(roztahnout, "EditRoztahnoutVodorovne", QStringLiteral("100"));
    EditRoztahnoutSvisle_ = edit(roztahnout, "EditRoztahnoutSvisle", QStringLiteral("100"));
    // The flag says which edit was left. The aspect rule then treats that edit as the leading one
    // and recomputes the other from it.
    connect(EditRoztahnoutVodorovne_, &QLineEdit::editingFinished, this, [this] { EditRoztahnoutExit(true); });
    connect(EditRoztahnoutSvisle_, &QLineEdit::editingFinished, this, [this] { EditRoztahnoutExit(false); });
    CheckBoxZachovatPomerStran_ =
        pojmenuj(new QCheckBox(QStringLiteral("Zachovat poměr stran"), roztahnout), "CheckBoxZachovatPomerStran");
    CheckBoxZachovatPomerStran_->setChecked(true);
    // Only ticking the box applies the rule at once; unticking leaves both edits as they are.
    // konfigurace_.preferovarSirku picks the leading edit, the same one the resize button uses.
    connect(CheckBoxZachovatPomerStran_, &QCheckBox::clicked, this, [this](bool zaskrtnuto) {
        if (zaskrtnuto)
            uplatniPomerStran(konfigurace_.preferovarSirku);
    });
    mriz->addWidget(RadioButtonProcenta_, 0, 0);
    mriz->addWidget(RadioButtonRozmery_, 1, 0);
    mriz->addWidget(new QLabel(QStringLiteral("Šířka:"), roztahnout), 0, 1);
    mriz->addWidget(EditRoztahnoutVodorovne_, 0, 2);
    mriz->addWidget(new QLabel(QStringLiteral("Výška:"), roztahnout), 1, 1);
    mriz->addWidget(EditRoztahnoutSvisle_, 1, 2);
    mriz->addWidget(CheckBoxZachovatPomerStran_, 2, 0, 1, 3);

    // The method is a button group of its own, apart from the unit above.
    auto* metody = new QWidget(roztahnout);
    auto* sloupecMetod = new QVBoxLayout(metody);
    sloupecMetod->setContentsMargins(0, 0, 0, 0);
    sloupecMetod->setSpacing(0);
    // The helper captures metody and sloupecMetod by reference and is used only while this method
    // runs.
    const auto metoda = [&](const char* jmeno, const QString& text) {
        auto* r = pojmenuj(new QRadioButton(text, metody), jmeno);
        sloupecMetod->addWidget(r);
        return r;
    };
    RadioButtonOstre_ = metoda("RadioButtonOstre", QStringLiteral("Ostře"));
    RadioButtonOstre_->setChecked(true);
    RadioButtonVyhlazene_ = metoda("RadioButtonVyhlazene", QStringLiteral("Vyhlazeně"));
    RadioButtonNastrojove_ = metoda("RadioButtonNastrojove", QStringLiteral("Nástrojově"));
    RadioButtonNastrojove_->setToolTip(QStringLiteral("Kde aktivní nástroj odpoví pravda, zůstanou pixely ostré"));
    RadioButtonHranovouDetekci_ = metoda("RadioButtonHranovouDetekci", QStringLiteral("Hran. detektor"));
    RadioButtonHranovouDetekci_->setToolTip(
        QStringLiteral("Hrany najde nelineární hranový detektor se zvýrazněním ze stránky Vyhodnocení"));
    RadioButtonCanny_ = metoda("RadioButtonCanny", QStringLiteral("Canny"));
    // The method column spans four grid rows in column 3, beside the unit, the sizes and the
    // resize button.
    mriz->addWidget(metody, 0, 3, 4, 1);
    // Radio buttons of one parent are one group to Qt even when nested, so the unit
    // and the method each get a group of their own.
    auto* jednotka = new QButtonGroup(roztahnout);
    jednotka->addButton(RadioButtonProcenta_);
    jednotka->addButton(RadioButtonRozmery_);
    auto* skupinaMetod = new QButtonGroup(metody);
    // findChildren sees only the five method buttons, because they are the only radio buttons
    // whose ancestor is metody. The unit buttons hang on roztahnout and stay out of this group.
    for (QAbstractButton* b : metody->findChildren<QRadioButton*>())
        skupinaMetod->addButton(b);

    BitBtnZmenitVelikost_ = tlacitko(roztahnout, "BitBtnZmenitVelikost", QStringLiteral("Změnit velikost"));
    connect(BitBtnZmenitVelikost_, &QPushButton::clicked, this, [this] { BitBtnZmenitVelikostClick(); });
    mriz->addWidget(BitBtnZmenitVelikost_, 3, 0, 1, 3);
    radek->addWidget(roztahnout);

    auto* otocit = new QGroupBox(QStringLiteral("Otočit"), stranka);
    auto* mrizO = new QGridLayout(otocit);
    // piRad is not kept in a member. The rotation only asks whether RadioButtonStupne_ is checked,
    // so any other state means multiples of pi.
    auto* piRad = pojmenuj(new QRadioButton(QStringLiteral("PI Rad"), otocit), "RadioButtonPiRad");
    piRad->setChecked(true);
    RadioButtonStupne_ = pojmenuj(new QRadioButton(QStringLiteral("Stupně"), otocit), "RadioButtonStupne");
    EditUhel_ = edit(otocit, "EditUhel", QStringLiteral("0"));
    EditUhel_->setToolTip(QStringLiteral("Kladný úhel otáčí proti směru hodinových ručiček"));
    connect(EditUhel_, &QLineEdit::editingFinished, this, [this] { EditUhelExit(); });
    CheckBoxZahladitOtoc_ = pojmenuj(new QCheckBox(QStringLiteral("Vyhladit"), otocit), "CheckBoxZahladitOtoc");
    ButtonOtocitLib_ = tlacitko(otocit, "ButtonOtocitLib", QStringLiteral("Otočit"));
    connect(ButtonOtocitLib_, &QPushButton::clicked, this, [this] { ButtonOtocitLibClick(); });
    mrizO->addWidget(piRad, 0, 0);
    mrizO->addWidget(RadioButtonStupne_, 1, 0);
    mrizO->addWidget(EditUhel_, 0, 1);
    mrizO->addWidget(CheckBoxZahladitOtoc_, 1, 1);
    mrizO->addWidget(ButtonOtocitLib_, 2, 0, 1, 2);
    radek->addWidget(otocit);

    auto* preklopit = new QGroupBox(QStringLiteral("Překlopit"), stranka);
    auto* sloupecP = new QVBoxLayout(preklopit);
    RadioButtonVO_ = pojmenuj(new QRadioButton(QStringLiteral("Vodorovná osa"), preklopit), "RadioButtonVO");
    RadioButtonVO_->setChecked(true);
    sloupecP->addWidget(RadioButtonVO_);
    // The vertical-axis button is not kept either: the flip reads only RadioButtonVO_.
    sloupecP->addWidget(pojmenuj(new QRadioButton(QStringLiteral("Svislá osa"), preklopit), "RadioButtonSO"));
    QPushButton* preklopitTl = tlacitko(preklopit, "BitBtnPreklopit", QStringLiteral("Překlopit"));
    connect(preklopitTl, &QPushButton::clicked, this, [this] { BitBtnPreklopitClick(); });
    sloupecP->addWidget(preklopitTl);
    radek->addWidget(preklopit);

    auto* posunout = new QGroupBox(QStringLiteral("Posunout"), stranka);
    auto* mrizP = new QGridLayout(posunout);
    EditPosunoutVodorovne_ = edit(posunout, "EditPosunoutVodorovne", QStringLiteral("0"));
    EditPosunoutSvisle_ = edit(posunout, "EditPosunoutSvisle", QStringLiteral("0"));
    for (QLineEdit* e : {EditPosunoutVodorovne_, EditPosunoutSvisle_})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { EditPosunoutExit(e); });
    ButtonPosunout_ = tlacitko(posunout, "ButtonPosunout", QStringLiteral("Posunout"));
    connect(ButtonPosunout_, &QPushButton::clicked, this, [this] { ButtonPosunoutClick(); });
    mrizP->addWidget(new QLabel(QStringLiteral("Vodorovně:"), posunout), 0, 0);
    mrizP->addWidget(EditPosunoutVodorovne_, 0, 1);
    mrizP->addWidget(new QLabel(QStringLiteral("Svisle:"), posunout), 1, 0);
    mrizP->addWidget(EditPosunoutSvisle_, 1, 1);
    mrizP->addWidget(ButtonPosunout_, 2, 0, 1, 2);
    radek->addWidget(posunout);

    // Enter in these edits starts their group's operation (see eventFilter).
    for (QLineEdit* e : {EditRoztahnoutVodorovne_, EditRoztahnoutSvisle_, EditUhel_, EditPosunoutVodorovne_,
                         EditPosunoutSvisle_})
        e->installEventFilter(this);
    // The stretch takes the free width, keeping the groups packed at the left.
    radek->addStretch();
    return stranka;
}

// Percent mode shows 100 in both edits, the identity. Dimensions mode shows the active region's
// current width and height, or 0 when there is no picture or region. The resize later refuses such
// a 0 as not positive.
void TFormMain::nastavRozmeryEditu()
{
    if (RadioButtonProcenta_->isChecked()) {
        EditRoztahnoutVodorovne_->setText(QStringLiteral("100"));
        EditRoztahnoutSvisle_->setText(QStringLiteral("100"));
        return;
    }
    const auto oblast = aktivImage_ ? aktivImage_->getAktivniOblast() : nullptr;
    EditRoztahnoutVodorovne_->setText(QString::number(oblast ? oblast->sirka() : 0));
    EditRoztahnoutSvisle_->setText(QString::number(oblast ? oblast->vyska() : 0));
}

// Returns true when the edit holds a finite number, repairing the edit first when it does not.
// Percent mode writes 100; dimensions mode writes the active region's width or height. Only in
// dimensions mode with no picture or region does it return false and leave the bad text.
bool TFormMain::overRozmer(QLineEdit* e, bool sirka)
{
    if (cislo(e))
        return true;
    if (RadioButtonProcenta_->isChecked()) {
        e->setText(QStringLiteral("100"));
        return true;
    }
    const auto oblast = aktivImage_ ? aktivImage_->getAktivniOblast() : nullptr;
    if (!oblast)
        return false;
    e->setText(QString::number(sirka ? oblast->sirka() : oblast->vyska()));
    return true;
}

void TFormMain::uplatniPomerStran(bool sirkaVede)
{
    // The leading edit is the one just edited or the preferred one; the other edit follows it.
    QLineEdit* vede = sirkaVede ? EditRoztahnoutVodorovne_ : EditRoztahnoutSvisle_;
    QLineEdit* druhy = sirkaVede ? EditRoztahnoutSvisle_ : EditRoztahnoutVodorovne_;
    // The leading edit is checked, and maybe repaired, even when the ratio box is off. The other
    // edit is left alone in that case.
    if (!overRozmer(vede, sirkaVede) || !CheckBoxZachovatPomerStran_->isChecked())
        return;
    if (RadioButtonProcenta_->isChecked()) {
        // Percentages carry over as they are: 50 % width means 50 % height, which keeps the ratio
        // for any region.
        druhy->setText(vede->text());
        return;
    }
    const auto oblast = aktivImage_->getAktivniOblast();
    const double hodnota = textNaReal(vede->text());
    // For a 200×100 region with the width leading, pomer is 100/200 = 0.5. A width of 300
    // therefore gives a height of zaokrouhli(150) = 150.
    const double pomer = sirkaVede ? double(oblast->vyska()) / oblast->sirka() : double(oblast->sirka()) / oblast->vyska();
    druhy->setText(QString::number(zaokrouhli(hodnota * pomer)));
}

void TFormMain::EditRoztahnoutExit(bool sirka)
{
    uplatniPomerStran(sirka);
}

void TFormMain::BitBtnZmenitVelikostClick()
{
    if (!aktivImage_)
        return;
    // The aspect rule runs first, so the following edit matches the leading one before either is
    // read.
    uplatniPomerStran(konfigurace_.preferovarSirku);
    // Without the aspect rule the second edit has not been checked yet.
    if (!overRozmer(EditRoztahnoutVodorovne_, true) || !overRozmer(EditRoztahnoutSvisle_, false))
        return;
    const auto oblast = aktivImage_->getAktivniOblast();
    if (!oblast)
        return;
    // Both edits have just passed overRozmer, which either found a finite number or wrote one in,
    // so the dereferences hold.
    const double sirka = *cislo(EditRoztahnoutVodorovne_);
    const double vyska = *cislo(EditRoztahnoutSvisle_);
    if (sirka <= 0 || vyska <= 0) {
        // A picture cannot shrink to nothing or turn inside out.
        ui_.zprava(QStringLiteral("Nová velikost musí být kladné číslo."));
        return;
    }
    const bool procenta = RadioButtonProcenta_->isChecked();
    // With percent, 50 gives a factor of 0.5. With dimensions, 300 for a region 200 wide gives
    // 1.5.
    const double koefX = procenta ? sirka / 100 : sirka / oblast->sirka();
    const double koefY = procenta ? vyska / 100 : vyska / oblast->vyska();
    // Factors of exactly 1 on both axes leave the picture as it is: nothing runs and the window is
    // not refreshed.
    if (koefX == 1 && koefY == 1)
        return;

    if (RadioButtonNastrojove_->isChecked()) {
        // When zmenitVelikostNastrojove reports false, the method returns before obnovStavOkna.
        if (!zmenitVelikostNastrojove(koefX, koefY))
            return;
    } else if (RadioButtonHranovouDetekci_->isChecked()) {
        // The factor is read before anything runs: the message below is about it
        // alone, and a failure of the resize itself says what failed.
        std::optional<double> k;
        try {
            k = textNaReal(EditKoefZvyHranNHF_->text());
        } catch (const ChybaKonverze&) {
        }
        if (!k || !std::isfinite(*k)) {
            ui_.zprava(QStringLiteral("Nesprávná hodnota koeficientu zvýraznění hran (nelineární hranový detektor)"));
            return;
        }
        proved([&] { roztahnoutNelinDetekUV(*aktivImage_, koefX, koefY, *k); });
    } else if (RadioButtonCanny_->isChecked()) {
        double dI = 0, hI = 0, sigma = 0;
        // TFormCanny::go fills both thresholds and sigma through the references. When it returns
        // false, nothing is resized.
        if (!TFormCanny::go(dI, hI, sigma, ui_, this))
            return;
        proved([&] { roztahnoutCannyUV(*aktivImage_, koefX, koefY, dI, hI, sigma); });
    } else {
        // Sharp and smoothed share roztahnoutUV and differ only in this flag, so this branch
        // serves both buttons.
        const bool zahladit = RadioButtonVyhlazene_->isChecked();
        proved([&] { roztahnoutUV(*aktivImage_, koefX, koefY, zahladit); });
    }
    obnovStavOkna();
}

void TFormMain::ButtonOtocitLibClick()
{
    if (!aktivImage_)
        return;
    const QString text = EditUhel_->text();
    double a = 0;
    try {
        a = textNaReal(text);
    } catch (const ChybaKonverze&) {
        // Unreadable text becomes NaN, so the single isfinite test below covers it together with
        // typed infinities.
        a = NAN;
    }
    if (!std::isfinite(a)) {
        ui_.zprava(QLatin1Char('"') + text + QStringLiteral("\" není reálné číslo."));
        return;
    }
    // The edit's angle turns counter-clockwise; the picture's rows grow downwards.
    const double uhel = RadioButtonStupne_->isChecked() ? normalizuj(-a, 360) * std::numbers::pi / 180
                                                        : normalizuj(-a, 2) * std::numbers::pi;
    if (uhel == 0)
        return;
    const bool zahladit = CheckBoxZahladitOtoc_->isChecked();
    proved([&] { otocitLibUV(*aktivImage_, uhel, zahladit); });
    obnovStavOkna();
}

void TFormMain::BitBtnPreklopitClick()
{
    if (!aktivImage_)
        return;
    // Checked means the horizontal axis; any other state flips about the vertical one.
    const bool vodorovnaOsa = RadioButtonVO_->isChecked();
    proved([&] { preklopitUV(*aktivImage_, vodorovnaOsa); });
    obnovStavOkna();
}

void TFormMain::EditPosunoutExit(QLineEdit* e)
{
    // The converted value is dropped. Only the throw matters: it resets unreadable text to 0, and
    // readable text is kept unchanged.
    try {
        textNaCele(e->text());
    } catch (const ChybaKonverze&) {
        e->setText(QStringLiteral("0"));
    }
}

void TFormMain::ButtonPosunoutClick()
{
    if (!aktivImage_)
        return;
    // The edits are repaired first, so textNaCele below reads numbers.
    EditPosunoutExit(EditPosunoutVodorovne_);
    EditPosunoutExit(EditPosunoutSvisle_);
    const int32_t x = textNaCele(EditPosunoutVodorovne_->text());
    const int32_t y = textNaCele(EditPosunoutSvisle_->text());
    // The edits go back to 0 before the range test, so a refused shift clears them too.
    EditPosunoutVodorovne_->setText(QStringLiteral("0"));
    EditPosunoutSvisle_->setText(QStringLiteral("0"));
    // No picture is that large, and region corners moved further would leave the
    // range of pixel coordinates.
    if (std::abs(int64_t(x)) > GmaxPixelu || std::abs(int64_t(y)) > GmaxPixelu) {
        ui_.zprava(QStringLiteral("Posun je mimo rozsah souřadnic obrázku."));
        return;
    }
    proved([&] { PosunoutUV(*aktivImage_, x, y); });
    obnovStavOkna();
}

void TFormMain::EditUhelExit()
{
    // The text is rewritten through ocistiRealneCislo on leaving the edit. The rotation still
    // converts and checks it again when clicked.
    EditUhel_->setText(ocistiRealneCislo(EditUhel_->text()));
}

} // namespace fravo
