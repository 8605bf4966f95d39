/*
 * Keeps the channel factors in par_. It takes them from the percent edits when an edit loses
 * focus, or when OK or Překresli takes over the edit last typed in. The channel check boxes make
 * their edits writable and decide whether intensity keeping can be chosen. Překresli builds a
 * ZmenaRGB rule from the current controls, applies it to a fresh copy of bmp where maska is 0, and
 * shows the result scaled into a fixed-size label; the preview is also drawn on every show. OK
 * copies the flags, resets unchecked factors to 1, and reports success only when some factor
 * differs from 1.
 */
#include "ui/zmena_rgb_intenzit_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/rounding.h"
#include "core/text.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fravo {
namespace {

// The label's size in pixels; the preview is scaled to fit inside it.
constexpr int nejvetsiSirkaNahledu = 127;
constexpr int nejvetsiVyskaNahledu = 150;

// These serve as check box texts and in object names such as "CheckBoxR" and "EditkR".
const char* const jmenaKanalu[3] = {"R", "G", "B"};

} // namespace

bool TFormZmenaRGBIntenzit::go(const Bitmap& bmp, const Bitmap& maska, Interaction& ui, ParametryZmenyRGB& vysledek,
                               QWidget* parent)
{
    TFormZmenaRGBIntenzit f(bmp, maska, ui, parent);
    f.exec();
    // vysledek is written only when OK() holds; otherwise the caller's value is kept.
    if (f.OK())
        vysledek = f.parametry();
    return f.OK();
}

QSize TFormZmenaRGBIntenzit::velikostNahledu(int sirka, int vyska)
{
    // A non-positive side gives an empty size, which ukazNahled turns into a cleared label.
    if (sirka <= 0 || vyska <= 0)
        return {0, 0};
    // s is the larger of the two ratios, so both sides fit. For example, 254 × 150 gives s =
    // max(1, 2) = 2 and a 127 × 75 preview. Small images grow as well: 10 × 10 gives s = 10/127
    // and a 127 × 127 preview.
    const double s = std::max(double(vyska) / nejvetsiVyskaNahledu, double(sirka) / nejvetsiSirkaNahledu);
    // Each side is at least 1, so a very thin image still gives a drawable preview.
    return {std::max(1, zaokrouhli(sirka / s)), std::max(1, zaokrouhli(vyska / s))};
}

TFormZmenaRGBIntenzit::TFormZmenaRGBIntenzit(const Bitmap& bmp, const Bitmap& maska, Interaction& ui, QWidget* parent)
    : QDialog(parent), bmp_(bmp), maska_(maska), ui_(ui), nahled_(bmp)
{
    setWindowTitle(QStringLiteral("Změna RGB intenzit"));

    auto* kanaly = new QGridLayout;
    for (int k = 0; k < 3; ++k) {
        const QString jmeno = QLatin1String(jmenaKanalu[k]);
        CheckBoxKanal_[size_t(k)] = new QCheckBox(jmeno, this);
        CheckBoxKanal_[size_t(k)]->setObjectName(QStringLiteral("CheckBox") + jmeno);
        // Edits start at 100, which is 100 %, i.e. a factor of 1 once taken over.
        EditK_[size_t(k)] = new QLineEdit(QStringLiteral("100"), this);
        EditK_[size_t(k)]->setObjectName(QStringLiteral("Editk") + jmeno);
        EditK_[size_t(k)]->setFixedWidth(64);
        // The filter watches this edit for mouse presses and focus loss.
        EditK_[size_t(k)]->installEventFilter(this);
        kanaly->addWidget(CheckBoxKanal_[size_t(k)], k, 0);
        kanaly->addWidget(EditK_[size_t(k)], k, 1);
        kanaly->addWidget(new QLabel(QStringLiteral("%"), this), k, 2);
        // textEdited fires only for the user's typing, not for setText, so restoring an edit in
        // EditExit does not change posledniEdit_.
        connect(EditK_[size_t(k)], &QLineEdit::textEdited, this, [this, k] { posledniEdit_ = k; });
        connect(CheckBoxKanal_[size_t(k)], &QCheckBox::toggled, this,
                [this, k](bool zaskrtnuto) { CheckBoxKanalClick(k, zaskrtnuto); });
    }

    CheckBoxZachovaniIntenzity_ = new QCheckBox(QStringLiteral("Zachování intenzity"), this);
    CheckBoxZachovaniIntenzity_->setObjectName(QStringLiteral("CheckBoxZachovaniIntenzity"));
    RadioButtonZachKontrastem_ = new QRadioButton(QStringLiteral("Zachování kontrastem"), this);
    RadioButtonZachKontrastem_->setObjectName(QStringLiteral("RadioButtonZachKontrastem"));
    RadioButtonZachKontrastem_->setChecked(true);
    RadioButtonZachJasem_ = new QRadioButton(QStringLiteral("Zachování jasem"), this);
    RadioButtonZachJasem_->setObjectName(QStringLiteral("RadioButtonZachJasem"));
    RadioButtonZachKontrastem_->setEnabled(false);
    RadioButtonZachJasem_->setEnabled(false);
    // Only the user's own clicks count as a choice; unchecking because all three
    // channels are checked does not.
    connect(CheckBoxZachovaniIntenzity_, &QCheckBox::clicked, this, [this](bool z) { posledniZI_ = z; });
    // The two radio buttons follow the box whether the user or CheckBoxKanalClick changed it.
    connect(CheckBoxZachovaniIntenzity_, &QCheckBox::toggled, this, [this](bool z) {
        RadioButtonZachKontrastem_->setEnabled(z);
        RadioButtonZachJasem_->setEnabled(z);
    });

    Image_ = new QLabel(this);
    Image_->setObjectName(QStringLiteral("Image"));
    // A fixed size keeps the layout still when the preview is redrawn with another size.
    Image_->setFixedSize(nejvetsiSirkaNahledu, nejvetsiVyskaNahledu);
    Image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    ButtonOK_ = tlacitka.ok;
    ButtonStorno_ = tlacitka.storno;
    ButtonPrekresli_ = new QPushButton(QStringLiteral("Překresli"), this);
    ButtonPrekresli_->setObjectName(QStringLiteral("ButtonPrekresli"));
    ButtonPrekresli_->setAutoDefault(false);
    connect(ButtonOK_, &QPushButton::clicked, this, &TFormZmenaRGBIntenzit::ButtonOKClick);
    connect(ButtonStorno_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonPrekresli_, &QPushButton::clicked, this, &TFormZmenaRGBIntenzit::ButtonPrekresliClick);

    auto* volby = new QVBoxLayout;
    volby->addLayout(kanaly);
    volby->addWidget(CheckBoxZachovaniIntenzity_);
    volby->addWidget(RadioButtonZachKontrastem_);
    volby->addWidget(RadioButtonZachJasem_);
    volby->addStretch();
    auto* nahled = new QVBoxLayout;
    nahled->addWidget(Image_);
    nahled->addWidget(ButtonPrekresli_);
    auto* horni = new QHBoxLayout;
    horni->addLayout(volby);
    horni->addLayout(nahled);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(horni);
    sloupec->addLayout(tlacitka.radek);

    // Runs the handler once per channel with all unchecked. The edits start read-only in the
    // button colour, and intensity keeping starts enabled but unchecked, because posledniZI_ is
    // false.
    for (int k = 0; k < 3; ++k)
        CheckBoxKanalClick(k, false);
}

void TFormZmenaRGBIntenzit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // OK takes the focus, so no edit holds it at the start; the preview is redrawn on each show.
    ButtonOK_->setFocus(Qt::OtherFocusReason);
    ukazNahled();
}

bool TFormZmenaRGBIntenzit::eventFilter(QObject* watched, QEvent* event)
{
    for (int k = 0; k < 3; ++k) {
        if (watched != EditK_[size_t(k)])
            continue;
        // A click on the read-only edit of an unchecked channel checks the channel, which makes
        // the edit writable and focuses it.
        if (event->type() == QEvent::MouseButtonPress && !CheckBoxKanal_[size_t(k)]->isChecked()) {
            CheckBoxKanal_[size_t(k)]->setChecked(true);
        } else if (event->type() == QEvent::FocusOut) {
            // Switching to another window (a message box among them) or opening the
            // edit's context menu is not leaving the edit.
            const Qt::FocusReason duvod = static_cast<QFocusEvent*>(event)->reason();
            if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
                EditExit(k);
        }
    }
    // The event is never consumed here, so the edit still handles it.
    return QDialog::eventFilter(watched, event);
}

double& TFormZmenaRGBIntenzit::faktor(int kanal)
{
    // Any channel index other than 0 or 1 maps to kB.
    return kanal == 0 ? par_.kR : kanal == 1 ? par_.kG : par_.kB;
}

void TFormZmenaRGBIntenzit::CheckBoxKanalClick(int kanal, bool zaskrtnuto)
{
    QLineEdit* edit = EditK_[size_t(kanal)];
    // The edit is read-only rather than disabled, so it still gets the mouse press that the filter
    // turns into checking the channel. The button colour marks it as inactive.
    edit->setReadOnly(!zaskrtnuto);
    QPalette barvy = edit->palette();
    barvy.setColor(QPalette::Base, palette().color(zaskrtnuto ? QPalette::Base : QPalette::Button));
    edit->setPalette(barvy);
    if (zaskrtnuto)
        edit->setFocus(Qt::OtherFocusReason);

    const bool vsechny = std::all_of(CheckBoxKanal_.begin(), CheckBoxKanal_.end(),
                                     [](const QCheckBox* c) { return c->isChecked(); });
    // With all three channels changed, intensity keeping is not offered: the box is unchecked and
    // disabled. Unchecking any channel restores the user's last choice, posledniZI_.
    if (vsechny) {
        CheckBoxZachovaniIntenzity_->setChecked(false);
        CheckBoxZachovaniIntenzity_->setEnabled(false);
    } else {
        CheckBoxZachovaniIntenzity_->setEnabled(true);
        CheckBoxZachovaniIntenzity_->setChecked(posledniZI_);
    }
}

void TFormZmenaRGBIntenzit::EditExit(int kanal)
{
    // The text of an unchecked channel is ignored, and its factor stays as last accepted.
    if (!CheckBoxKanal_[size_t(kanal)]->isChecked())
        return;
    QLineEdit* edit = EditK_[size_t(kanal)];
    const QString text = edit->text();
    double v = 0;
    try {
        v = textNaReal(text);
    } catch (const ChybaKonverze&) {
        ui_.zprava(QLatin1Char('\'') + text + QStringLiteral("' není reálné číslo."));
        // Bad text puts back the current factor in percent, so a factor of 1.2 shows as 120.
        edit->setText(realNaText(faktor(kanal) * 100));
        return;
    }
    if (v < 0) {
        ui_.zprava(QStringLiteral("Číslo nesmí být menší než 0."));
        edit->setText(realNaText(faktor(kanal) * 100));
        return;
    }
    // For example, "150" gives a factor of 1.5. There is no upper bound.
    faktor(kanal) = v / 100;
}

void TFormZmenaRGBIntenzit::prevezmiRozepsanyEdit()
{
    // Leaving an edit is not seen on every platform, nor while the window is inactive
    // (a button takes the focus without the edit being told), so the edit last typed
    // in is taken over again; taking an edit over twice changes nothing.
    if (posledniEdit_ >= 0)
        EditExit(posledniEdit_);
}

void TFormZmenaRGBIntenzit::ButtonOKClick()
{
    // Moving the focus here lets the focused edit report FocusOut first. Bad text there only
    // restores the old factor and a message, and OK still goes on.
    ButtonOK_->setFocus(Qt::OtherFocusReason);
    prevezmiRozepsanyEdit();
    par_.zR = CheckBoxKanal_[0]->isChecked();
    par_.zG = CheckBoxKanal_[1]->isChecked();
    par_.zB = CheckBoxKanal_[2]->isChecked();
    par_.zI = CheckBoxZachovaniIntenzity_->isChecked();
    par_.zK = RadioButtonZachKontrastem_->isChecked();
    // Unchecked channels get a factor of 1, so the result never carries an inactive factor.
    if (!par_.zR)
        par_.kR = 1.0;
    if (!par_.zG)
        par_.kG = 1.0;
    if (!par_.zB)
        par_.kB = 1.0;
    // With all active factors at 100 %, OK_ stays false, and go returns false even though the
    // window was accepted.
    OK_ = par_.kR != 1 || par_.kG != 1 || par_.kB != 1;
    accept();
}

void TFormZmenaRGBIntenzit::ButtonPrekresliClick()
{
    prevezmiRozepsanyEdit();
    // Built locally, so a preview changes neither par_'s flags nor the factors of unchecked
    // channels.
    ParametryZmenyRGB p;
    p.zR = CheckBoxKanal_[0]->isChecked();
    p.zG = CheckBoxKanal_[1]->isChecked();
    p.zB = CheckBoxKanal_[2]->isChecked();
    p.kR = p.zR ? par_.kR : 1.0;
    p.kG = p.zG ? par_.kG : 1.0;
    p.kB = p.zB ? par_.kB : 1.0;
    p.zI = CheckBoxZachovaniIntenzity_->isChecked();
    p.zK = RadioButtonZachKontrastem_->isChecked();
    const ZmenaRGB pravidlo(p);

    // Each redraw starts from a fresh copy of bmp, so repeated redraws do not compound.
    nahled_ = bmp_;
    // Only the overlap of the picture and the mask is processed.
    const int sirka = std::min(nahled_.sirka(), maska_.sirka());
    const int vyska = std::min(nahled_.vyska(), maska_.vyska());
    for (int y = 0; y < vyska; ++y) {
        TColor* radek = nahled_.radek(y);
        const TColor* maska = maska_.radek(y);
        // Only pixels whose mask value is 0 change; all others keep bmp's colour.
        for (int x = 0; x < sirka; ++x)
            if (maska[x] == 0)
                radek[x] = pravidlo(radek[x]);
    }
    ukazNahled();
}

void TFormZmenaRGBIntenzit::ukazNahled()
{
    const QSize velikost = velikostNahledu(nahled_.sirka(), nahled_.vyska());
    if (velikost.isEmpty()) {
        Image_->clear();
        return;
    }
    // Nearest-pixel scaling with no smoothing; velikostNahledu has already kept the aspect ratio.
    Image_->setPixmap(QPixmap::fromImage(
        nahled_.naQImage().scaled(velikost, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

} // namespace fravo
