/*
 * Builds a modal dialog that chooses two source documents, a region of each, their shares in
 * percent and the offset of the second against the first, and checks them before accepting.
 * Browsing picks a document from seznamObrazku_ through TFormSeznam and fills the region combo; a
 * change in the combo cuts the chosen region out of the document's active bitmap into the source's
 * vyrez. OpousteniEditu checks the number edits when they are left and writes them into par_. The
 * preview button and OK first take over any edit still being typed in. OK accepts only when both
 * cut-outs exist and velikostSlouceni accepts par_ with their sizes.
 */
#include "ui/sloucit_dialog.h"

#include "ui/edit_exit.h"
#include "ui/ok_storno_buttons.h"
#include "ui/seznam_dialog.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/text.h"
#include "document/fravo_image.h"
#include "regions/region.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fravo {
namespace {

// The side of the square preview label in pixels, also passed to nahledSlouceni as the preview
// size.
constexpr int stranaNahledu = 100;

// The message for a text that is not a whole number, with the text quoted.
QString neniCele(const QString& text)
{
    return QLatin1Char('\'') + text + QStringLiteral("' není celé číslo");
}

} // namespace

TFormSloucit::TFormSloucit(const std::vector<ZdrojSlouceni>& seznamObrazku, Interaction& ui, QWidget* parent)
    : QDialog(parent), seznamObrazku_(seznamObrazku), ui_(ui)
{
    setWindowTitle(QStringLiteral("Prahovat"));
    // One helper watches every number edit, so it must exist before the loop registers them.
    opousteni_ = new OpousteniEditu(this);

    auto* zdroje = new QHBoxLayout;
    // Index 0 is the first source and 1 the second; the first gets the Vyrovnat check box, the
    // second the offset edits.
    for (int i = 0; i < 2; ++i) {
        Zdroj& z = zdroje_[size_t(i)];
        const QString cislo = QString::number(i + 1);
        auto* skupina = new QGroupBox(QStringLiteral("Zdroj ") + cislo, this);
        z.EditNacteny = new QLineEdit(skupina);
        z.EditNacteny->setObjectName(QStringLiteral("EditZ%1Nacteny").arg(cislo));
        z.EditNacteny->setReadOnly(true);
        auto* prochazet = new QPushButton(QStringLiteral("Procházet"), skupina);
        prochazet->setObjectName(QStringLiteral("ButtonProchazet") + cislo);
        prochazet->setAutoDefault(false);
        // i is captured by value, so each group's controls address their own source.
        connect(prochazet, &QPushButton::clicked, this, [this, i] { ProchazetClick(i); });
        z.ComboBoxOblasti = new QComboBox(skupina);
        z.ComboBoxOblasti->setObjectName(QStringLiteral("ComboBoxOblasti") + cislo);
        // currentIndexChanged also fires on programmatic changes; that is why vyberZdroj blocks it
        // while refilling and then calls the handler itself, once.
        connect(z.ComboBoxOblasti, &QComboBox::currentIndexChanged, this, [this, i] { ComboBoxOblastiChange(i); });
        z.EditZastoupeni = new QLineEdit(QStringLiteral("50"), skupina);
        z.EditZastoupeni->setObjectName(QStringLiteral("EditZastoupeni") + cislo);
        opousteni_->pridej(z.EditZastoupeni, [this, i] { EditZastoupeniExit(i); });

        auto* mriz = new QGridLayout(skupina);
        mriz->addWidget(z.EditNacteny, 0, 0, 1, 2);
        mriz->addWidget(prochazet, 0, 2);
        mriz->addWidget(z.ComboBoxOblasti, 1, 0, 1, 3);
        mriz->addWidget(new QLabel(QStringLiteral("Zastoupení [%]:"), skupina), 2, 0);
        mriz->addWidget(z.EditZastoupeni, 2, 1);
        if (i == 0) {
            CheckBoxVyrovnat_ = new QCheckBox(QStringLiteral("Vyrovnat poměr"), skupina);
            CheckBoxVyrovnat_->setObjectName(QStringLiteral("CheckBoxVyrovnat"));
            CheckBoxVyrovnat_->setChecked(true);
            // A click in either direction reapplies source 1's share, so checking sets source 2 to
            // the complement.
            connect(CheckBoxVyrovnat_, &QCheckBox::clicked, this, [this] { EditZastoupeniExit(0); });
            mriz->addWidget(CheckBoxVyrovnat_, 3, 0, 1, 3);
        } else {
            auto* poloha = new QGroupBox(QStringLiteral("Poloha vůči 1. zdroji"), skupina);
            EditVPX_ = new QLineEdit(QStringLiteral("0"), poloha);
            EditVPX_->setObjectName(QStringLiteral("EditVPX"));
            EditVPY_ = new QLineEdit(QStringLiteral("0"), poloha);
            EditVPY_->setObjectName(QStringLiteral("EditVPY"));
            // Each offset edit writes into its own field of par_ through the reference
            // EditPolohaExit receives.
            opousteni_->pridej(EditVPX_, [this] { EditPolohaExit(EditVPX_, par_.vzajemX); });
            opousteni_->pridej(EditVPY_, [this] { EditPolohaExit(EditVPY_, par_.vzajemY); });
            auto* radek = new QHBoxLayout(poloha);
            radek->addWidget(new QLabel(QStringLiteral("X:"), poloha));
            radek->addWidget(EditVPX_);
            radek->addWidget(new QLabel(QStringLiteral("Y:"), poloha));
            radek->addWidget(EditVPY_);
            mriz->addWidget(poloha, 3, 0, 1, 3);
        }
        zdroje->addWidget(skupina);
    }

    auto* prekresli = new QPushButton(QStringLiteral("Překresli náhled"), this);
    prekresli->setObjectName(QStringLiteral("ButtonPrekresliNahled"));
    prekresli->setAutoDefault(false);
    connect(prekresli, &QPushButton::clicked, this, &TFormSloucit::ButtonPrekresliClick);
    ImageNahled_ = new QLabel(this);
    ImageNahled_->setObjectName(QStringLiteral("ImageNahled"));
    ImageNahled_->setFixedSize(stranaNahledu, stranaNahledu);

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    ButtonOK_ = tlacitka.ok;
    connect(ButtonOK_, &QPushButton::clicked, this, &TFormSloucit::ButtonOKClick);
    connect(tlacitka.storno, &QPushButton::clicked, this, [this] {
        ok_ = false;
        reject();
    });

    auto* nahled = new QVBoxLayout;
    nahled->addWidget(prekresli);
    nahled->addWidget(ImageNahled_);
    nahled->addStretch();
    auto* horni = new QHBoxLayout;
    horni->addLayout(zdroje);
    horni->addLayout(nahled);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(horni);
    sloupec->addLayout(tlacitka.radek);
}

TFormSloucit::~TFormSloucit() = default;

void TFormSloucit::ProchazetClick(int i)
{
    // No document is excluded (-1 is passed), so both sources may name the same document.
    QStringList nazvy;
    for (const ZdrojSlouceni& z : seznamObrazku_)
        nazvy.push_back(z.nazev);
    int index = -1;
    // A list closed without a choice keeps the source chosen before, whole.
    if (TFormSeznam::go(nazvy, -1, index, this))
        vyberZdroj(i, index);
}

void TFormSloucit::vyberZdroj(int i, int index)
{
    // An index outside the list leaves the source unchanged.
    if (index < 0 || index >= int(seznamObrazku_.size()))
        return;
    Zdroj& z = zdroje_[size_t(i)];
    // The source keeps the document and a copy of its region list; ComboBoxOblastiChange later
    // reads both.
    z.image = seznamObrazku_[size_t(index)].doc;
    z.EditNacteny->setText(z.image->cestaZdroj());
    z.oblasti = z.image->aktivBitmap().listOblasti;
    // The combo is preset to the last region whose family is the document's active family; if none
    // matches, it stays on the first item.
    int aktivni = 0;
    {
        // Blocking signals keeps clear and addItem from running ComboBoxOblastiChange on a
        // half-filled list; the handler is called once, below.
        const QSignalBlocker ticho(z.ComboBoxOblasti);
        z.ComboBoxOblasti->clear();
        for (size_t k = 0; k < z.oblasti.size(); ++k) {
            z.ComboBoxOblasti->addItem(z.oblasti[k]->rodina()->getCelyNazev());
            if (z.oblasti[k]->rodina() == z.image->aktivRodina())
                aktivni = int(k);
        }
        // An empty region list gives index -1, which ComboBoxOblastiChange treats as no region.
        z.ComboBoxOblasti->setCurrentIndex(z.oblasti.empty() ? -1 : aktivni);
    }
    ComboBoxOblastiChange(i);
}

void TFormSloucit::ComboBoxOblastiChange(int i)
{
    Zdroj& z = zdroje_[size_t(i)];
    const int k = z.ComboBoxOblasti->currentIndex();
    // When there is no document yet or no valid region, the cut-out is reset to empty.
    if (!z.image || k < 0 || k >= int(z.oblasti.size())) {
        z.vyrez = {};
        return;
    }
    // The document's current state, not the shown picture with the active region's
    // outline drawn into it.
    z.vyrez = vyrezOblasti(z.image->aktivBitmap().bmp, *z.oblasti[size_t(k)]);
}

void TFormSloucit::EditZastoupeniExit(int i)
{
    QLineEdit* edit = zdroje_[size_t(i)].EditZastoupeni;
    const QString text = edit->text();
    try {
        // zastoupeni(i) is assignable, so the parsed value is stored before the range check below.
        zastoupeni(i) = textNaCele(text);
    } catch (const ChybaKonverze&) {
        ui_.zprava(neniCele(text));
        // After a bad text, the edit gets back the value stored before, and Vyrovnat is not
        // applied.
        edit->setText(QString::number(zastoupeni(i)));
        return;
    }
    // Only the top is clamped; for example, 150 becomes 100, and with Vyrovnat the other source
    // then gets 0.
    if (zastoupeni(i) > 100) {
        zastoupeni(i) = 100;
        edit->setText(QStringLiteral("100"));
    }
    if (CheckBoxVyrovnat_->isChecked()) {
        // j is the other source. Example: 30 typed for source 2 sets source 1 to 70.
        const int j = 1 - i;
        zastoupeni(j) = 100 - zastoupeni(i);
        zdroje_[size_t(j)].EditZastoupeni->setText(QString::number(zastoupeni(j)));
    }
}

void TFormSloucit::EditPolohaExit(QLineEdit* edit, int32_t& hodnota)
{
    const QString text = edit->text();
    try {
        // hodnota is par_.vzajemX or par_.vzajemY, bound in the constructor's lambdas.
        hodnota = textNaCele(text);
    } catch (const ChybaKonverze&) {
        ui_.zprava(neniCele(text));
        // After a bad text, the edit shows the previous offset again.
        edit->setText(QString::number(hodnota));
    }
}

void TFormSloucit::ButtonPrekresliClick()
{
    // Runs before par_ is read, so any edit handling it starts is already in par_ when the preview
    // is built.
    opousteni_->prevezmiRozepsany();
    try {
        // An unfitting size throws ChybaVelikosti; the message is shown and the previous preview
        // stays.
        nahled_ = nahledSlouceni(par_, zdroje_[0].vyrez.bmp, zdroje_[0].vyrez.maska, zdroje_[1].vyrez.bmp,
                                 zdroje_[1].vyrez.maska, stranaNahledu);
    } catch (const ChybaVelikosti& chyba) {
        ui_.zprava(chyba.zprava());
        return;
    }
    ImageNahled_->setPixmap(QPixmap::fromImage(nahled_.naQImage()));
}

void TFormSloucit::ButtonOKClick()
{
    // Focus moves to the button first, so any focus-out from an edit is handled before the
    // take-over.
    ButtonOK_->setFocus(Qt::OtherFocusReason);
    opousteni_->prevezmiRozepsany();
    // Both sources need a non-empty cut-out before their sizes are compared.
    if (zdroje_[0].vyrez.bmp.prazdna() || zdroje_[1].vyrez.bmp.prazdna()) {
        ui_.zprava(QStringLiteral("Je nutno zadat obě bitmapy."));
        return;
    }
    try {
        // Called only as a check: its result is discarded, and a ChybaVelikosti keeps the dialog
        // open with the message.
        velikostSlouceni(par_, zdroje_[0].vyrez.bmp, zdroje_[1].vyrez.bmp);
    } catch (const ChybaVelikosti& chyba) {
        ui_.zprava(chyba.zprava());
        return;
    }
    // ok_ becomes true only on this path.
    ok_ = true;
    accept();
}

} // namespace fravo
