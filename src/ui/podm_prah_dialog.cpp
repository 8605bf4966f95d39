/*
 * Shows a modal dialog for conditional thresholding: two thresholds, two grey values and a choice
 * of which class the undecided pixels join. The edits start filled with the defaults of
 * ParametryPodmPrahu, and "Rovnoměrně" restores them. "OK" parses all four texts through
 * ctiParametryPodmPrahu. On success it stores the result and closes; on failure it reports through
 * the Interaction and stays open. go reads the stored values only after a successful close.
 */
#include "ui/podm_prah_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/interaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fravo {

bool TFormPodmPrah::go(int32_t& P1, int32_t& P2, int32_t& H1, int32_t& H2, bool& podminena1, Interaction& ui,
                       QWidget* parent)
{
    // exec's return value is not used. ok() is set only by a successful OK, so Storno, Escape and
    // closing the window all count as a refusal.
    TFormPodmPrah f(ui, parent);
    f.exec();
    if (!f.ok())
        return false;
    P1 = f.parametry().P1;
    P2 = f.parametry().P2;
    H1 = f.parametry().H1;
    H2 = f.parametry().H2;
    podminena1 = f.podminena1();
    return true;
}

TFormPodmPrah::TFormPodmPrah(Interaction& ui, QWidget* parent)
    : QDialog(parent), ui_(ui)
{
    setWindowTitle(QStringLiteral("Podmíněné prahování"));

    const auto edit = [this](const char* jmeno) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        return e;
    };
    EditP1_ = edit("EditP1");
    EditP2_ = edit("EditP2");
    EditH1_ = edit("EditH1");
    EditH2_ = edit("EditH2");
    // The radio buttons stand under the threshold whose class the undecided pixels
    // join; the column says what they mean.
    RadioButtonZarovnat1_ = new QRadioButton(this);
    RadioButtonZarovnat1_->setObjectName(QStringLiteral("RadioButtonZarovnat1"));
    RadioButtonZarovnat1_->setChecked(true);
    RadioButtonZarovnat2_ = new QRadioButton(this);
    RadioButtonZarovnat2_->setObjectName(QStringLiteral("RadioButtonZarovnat2"));

    auto* mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Prahy:"), this), 0, 0);
    mrizka->addWidget(EditP1_, 0, 1);
    mrizka->addWidget(EditP2_, 0, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Zarovnat:"), this), 1, 0);
    mrizka->addWidget(RadioButtonZarovnat1_, 1, 1, Qt::AlignHCenter);
    mrizka->addWidget(RadioButtonZarovnat2_, 1, 2, Qt::AlignHCenter);
    mrizka->addWidget(new QLabel(QStringLiteral("Hodnoty:"), this), 2, 0);
    mrizka->addWidget(EditH1_, 2, 1);
    mrizka->addWidget(EditH2_, 2, 2);

    auto* ButtonRovnomerne = new QPushButton(QStringLiteral("Rovnoměrně"), this);
    ButtonRovnomerne->setObjectName(QStringLiteral("ButtonRovnomerne"));
    ButtonRovnomerne->setAutoDefault(false);
    connect(ButtonRovnomerne, &QPushButton::clicked, this, &TFormPodmPrah::ButtonRovnomerneClick);
    auto* vypocty = new QHBoxLayout;
    vypocty->addWidget(ButtonRovnomerne);
    vypocty->addStretch();

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    connect(tlacitka.ok, &QPushButton::clicked, this, &TFormPodmPrah::ButtonOKClick);
    connect(tlacitka.storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(mrizka);
    sloupec->addLayout(vypocty);
    sloupec->addStretch();
    sloupec->addLayout(tlacitka.radek);

    // Runs once at construction so the edits show the default parameters instead of starting
    // empty.
    ButtonRovnomerneClick();
}

void TFormPodmPrah::ButtonRovnomerneClick()
{
    // A default-constructed ParametryPodmPrahu is the source of the defaults, so these and the
    // initial par_ always agree.
    const ParametryPodmPrahu vychozi;
    EditP1_->setText(QString::number(vychozi.P1));
    EditP2_->setText(QString::number(vychozi.P2));
    EditH1_->setText(QString::number(vychozi.H1));
    EditH2_->setText(QString::number(vychozi.H2));
}

void TFormPodmPrah::ButtonOKClick()
{
    try {
        par_ = ctiParametryPodmPrahu(EditP1_->text(), EditP2_->text(), EditH1_->text(), EditH2_->text());
    } catch (const Chyba& e) {
        ui_.zprava(e.zprava());
        return;
    }
    podminena1_ = RadioButtonZarovnat1_->isChecked();
    ok_ = true;
    accept();
}

} // namespace fravo
