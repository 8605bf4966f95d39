/*
 * Collects the three parameters of the Canny detector in a modal window and leaves running it to
 * the caller. go builds the window, runs it and copies the values out only when OK_ was set. "OK"
 * runs ButtonOKClick, which reads the edits through prevezmi in the order sigma, low, high. The
 * first one that fails shows its error through ui_, gets its field's last accepted value written
 * back and takes the focus, so the window stays open for a correction. "Storno" rejects and
 * touches no field.
 */
#include "ui/canny_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/text.h"
#include "operations/filter/dialog_values.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fravo {

bool TFormCanny::go(double& adI, double& ahI, double& asigma, Interaction& ui, QWidget* parent)
{
    TFormCanny f(ui, parent);
    f.exec();
    // Storno, Esc and the title bar all leave OK_ false, so the caller's variables stay as they
    // were.
    if (!f.OK())
        return false;
    adI = f.dI();
    ahI = f.hI();
    asigma = f.sigma();
    return true;
}

TFormCanny::TFormCanny(Interaction& ui, QWidget* parent)
    : QDialog(parent), ui_(ui)
{
    setWindowTitle(QStringLiteral("Cannyho hranový detektor"));
    // Creates a named edit with its starting text, owned by the given parent.
    const auto edit = [](const char* text, const char* jmeno, QWidget* rodic) {
        auto* e = new QLineEdit(QLatin1String(text), rodic);
        e->setObjectName(QLatin1String(jmeno));
        return e;
    };

    auto* GroupBoxGauss = new QGroupBox(QStringLiteral("Gaussův filtr"), this);
    GroupBoxGauss->setObjectName(QStringLiteral("GroupBoxGauss"));
    EditSigma_ = edit("1.2", "EditSigma", GroupBoxGauss);
    auto* gauss = new QFormLayout(GroupBoxGauss);
    gauss->addRow(QStringLiteral("Sigma (1-1.4):"), EditSigma_);

    auto* GroupBoxHystereze = new QGroupBox(QStringLiteral("Hysterzní prahování"), this);
    GroupBoxHystereze->setObjectName(QStringLiteral("GroupBoxHystereze"));
    EditDolniIntenzita_ = edit("20", "EditDolniIntenzita", GroupBoxHystereze);
    EditHorniIntenzita_ = edit("50", "EditHorniIntenzita", GroupBoxHystereze);
    auto* hystereze = new QFormLayout(GroupBoxHystereze);
    hystereze->addRow(QStringLiteral("Dolní prahová intenzita:"), EditDolniIntenzita_);
    hystereze->addRow(QStringLiteral("Horní prahová intenzita:"), EditHorniIntenzita_);

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    connect(tlacitka.ok, &QPushButton::clicked, this, &TFormCanny::ButtonOKClick);
    connect(tlacitka.storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(GroupBoxGauss);
    sloupec->addWidget(GroupBoxHystereze);
    sloupec->addStretch();
    sloupec->addLayout(tlacitka.radek);
}

// On failure hodnota keeps its previous value. For example, a first "OK" with an unreadable low
// threshold takes sigma_, leaves dI_ at 0, writes realNaText(0) into that edit and focuses it. hI_
// is not read at all.
bool TFormCanny::prevezmi(QLineEdit* edit, double min, double max, double& hodnota)
{
    try {
        hodnota = ctiHodnotuCanny(edit->text(), min, max);
        return true;
    } catch (const Chyba& e) {
        ui_.zprava(e.zprava());
    }
    // Reached only through the catch, because success has already returned.
    edit->setText(realNaText(hodnota));
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

void TFormCanny::ButtonOKClick()
{
    // Short-circuit order: a failing edit stops the chain, so only the values before it are
    // updated.
    if (!prevezmi(EditSigma_, minSigmaCanny, maxSigmaCanny, sigma_)
        || !prevezmi(EditDolniIntenzita_, minPrahCanny, maxPrahCanny, dI_)
        || !prevezmi(EditHorniIntenzita_, minPrahCanny, maxPrahCanny, hI_))
        return;
    OK_ = true;
    accept();
}

} // namespace fravo
