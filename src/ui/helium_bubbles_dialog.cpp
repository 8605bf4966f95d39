/*
 * Collects the threshold and the region kind for helium bubble detection. The constructor builds
 * the threshold edit, four exclusive kinds and the "Jednotlivé bubliny" box, which stays hidden
 * while "Bubliny" is chosen. OK checks the text with overPrahBublin and stores the threshold and
 * accepts only when it passes. After exec, go reads the threshold, the kind and the ok flag
 * however the window was closed.
 */
#include "ui/helium_bubbles_dialog.h"

#include "core/text.h"
#include "genetic/bubbles/bubble_detection.h"
#include "ui/ok_storno_buttons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fravo {

TFormHeliumBubbles::TFormHeliumBubbles(QWidget* parent, Zpravy zpravy)
    : QDialog(parent), zpravy_(std::move(zpravy))
{
    setWindowTitle(QStringLiteral("Zadej..."));
    if (!zpravy_)
        zpravy_ = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };

    auto* LabelText = new QLabel(QStringLiteral("Zadání prahu:"), this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    EditMnozstvi_ = new QLineEdit(QStringLiteral("127"), this);
    EditMnozstvi_->setObjectName(QStringLiteral("EditMnozstvi"));

    auto* GroupBox2 = new QGroupBox(QStringLiteral("Vzniklá oblast"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    RadioButtonBubliny_ = new QRadioButton(QStringLiteral("Bubliny"), GroupBox2);
    RadioButtonBubliny_->setObjectName(QStringLiteral("RadioButtonBubliny"));
    RadioButtonBubliny_->setChecked(true);
    RadioButtonReprezentanti_ = new QRadioButton(QStringLiteral("Reprezentanti"), GroupBox2);
    RadioButtonReprezentanti_->setObjectName(QStringLiteral("RadioButtonReprezentanti"));
    RadioButtonKonvexni_ = new QRadioButton(QStringLiteral("Konvexní"), GroupBox2);
    RadioButtonKonvexni_->setObjectName(QStringLiteral("RadioButtonKonvexni"));
    RadioButtonKonkavni_ = new QRadioButton(QStringLiteral("Konkávní (Genetický algoritmus)"), GroupBox2);
    RadioButtonKonkavni_->setObjectName(QStringLiteral("RadioButtonKonkavni"));
    auto* skupina = new QVBoxLayout(GroupBox2);
    for (QRadioButton* b : {RadioButtonBubliny_, RadioButtonReprezentanti_, RadioButtonKonvexni_, RadioButtonKonkavni_}) {
        skupina->addWidget(b);
        // Both the button turning off and the one turning on emit toggled, and either call sets
        // the box's visibility from the current choice.
        connect(b, &QRadioButton::toggled, this, [this] { aktualizujJednotlive(); });
    }

    CheckBoxJednotliveBubliny_ = new QCheckBox(QStringLiteral("Jednotlivé bubliny"), this);
    CheckBoxJednotliveBubliny_->setObjectName(QStringLiteral("CheckBoxJednotliveBubliny"));

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    connect(tlacitka.ok, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(tlacitka.storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(LabelText);
    rozlozeni->addWidget(EditMnozstvi_);
    rozlozeni->addWidget(GroupBox2);
    rozlozeni->addWidget(CheckBoxJednotliveBubliny_);
    rozlozeni->addLayout(tlacitka.radek);
    // The first call hides the box for the preselected "Bubliny" before the window is shown.
    aktualizujJednotlive();
}

void TFormHeliumBubbles::aktualizujJednotlive()
{
    // Single bubbles only mean something for the kinds built from representatives.
    CheckBoxJednotliveBubliny_->setVisible(!RadioButtonBubliny_->isChecked());
}

TTypBublinoveOblasti TFormHeliumBubbles::typOblasti() const
{
    // The box is read even while hidden; "Bubliny" ignores it, so a tick left over from another
    // choice has no effect.
    const bool jb = CheckBoxJednotliveBubliny_->isChecked();
    if (RadioButtonBubliny_->isChecked())
        return tboBubliny;
    if (RadioButtonReprezentanti_->isChecked())
        return jb ? tboReprezentantiJB : tboReprezentanti;
    if (RadioButtonKonvexni_->isChecked())
        return jb ? tboKonvexniJB : tboKonvexni;
    // Only the fourth button, the genetic concave kind, reaches this point.
    return jb ? tboKonkavniGAJB : tboKonkavniGA;
}

void TFormHeliumBubbles::ButtonOKClick()
{
    const KontrolaPrahu kontrola = overPrahBublin(EditMnozstvi_->text());
    if (!kontrola.prah) {
        zpravy_(kontrola.zprava);
        // A rejected text is replaced by the text of mnozstvi_, which is still its initial 0
        // because a valid threshold closes the window. The focus returns to the edit for retyping.
        EditMnozstvi_->setText(realNaText(mnozstvi_));
        EditMnozstvi_->setFocus();
        return;
    }
    mnozstvi_ = *kontrola.prah;
    // ok_ is set only here, so go returns false for Storno, for closing and for a window left
    // after a rejected threshold.
    ok_ = true;
    accept();
}

bool TFormHeliumBubbles::go(int32_t& aMnozstvi, TTypBublinoveOblasti& aTypOblasti, QWidget* parent)
{
    TFormHeliumBubbles okno(parent);
    // exec's result is not used; ok_ already tells whether a valid OK closed the window.
    okno.exec();
    aMnozstvi = okno.mnozstvi();
    aTypOblasti = okno.typOblasti();
    return okno.ok();
}

} // namespace fravo
