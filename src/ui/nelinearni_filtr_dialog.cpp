/*
 * Shows a modal dialog that asks for a neighbourhood radius and one of three filter kinds, and
 * returns them through go. go builds the window on the stack and runs it with exec. It copies typ
 * and polomerOkoli out only when ButtonOKClick has set OK_, so Storno or closing the window leaves
 * the caller's values as they were. ButtonOKClick parses the radius through ctiPolomerOkoli before
 * it touches any other state, so a rejected text keeps the dialog open with the earlier radius and
 * type.
 */
#include "ui/nelinearni_filtr_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "operations/filter/dialog_values.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fravo {

bool TFormNelinearniFiltr::go(uint8_t& typ, int32_t& polomerOkoli, Interaction& ui, QWidget* parent)
{
    TFormNelinearniFiltr f(ui, parent);
    f.exec();
    if (!f.OK())
        return false;
    typ = f.typ();
    polomerOkoli = f.polomerOkoli();
    return true;
}

TFormNelinearniFiltr::TFormNelinearniFiltr(Interaction& ui, QWidget* parent)
    : QDialog(parent), ui_(ui)
{
    setWindowTitle(QStringLiteral("Nelineární filtr"));

    auto* GroupBoxOkoli = new QGroupBox(QStringLiteral("Okolí"), this);
    GroupBoxOkoli->setObjectName(QStringLiteral("GroupBoxOkoli"));
    // The field starts from the member's default radius, 3, because no OK has set polomerOkoli_
    // yet.
    EditPolomerOkoli_ = new QLineEdit(QString::number(polomerOkoli_), GroupBoxOkoli);
    EditPolomerOkoli_->setObjectName(QStringLiteral("EditPolomerOkoli"));
    auto* okoli = new QHBoxLayout(GroupBoxOkoli);
    okoli->addWidget(new QLabel(QStringLiteral("Poloměr okolí:"), GroupBoxOkoli));
    okoli->addWidget(EditPolomerOkoli_);

    auto* GroupBoxTyp = new QGroupBox(QStringLiteral("Typ filtru"), this);
    GroupBoxTyp->setObjectName(QStringLiteral("GroupBoxTypFiltru"));
    const auto radio = [GroupBoxTyp](const QString& text, const char* jmeno) {
        auto* r = new QRadioButton(text, GroupBoxTyp);
        r->setObjectName(QLatin1String(jmeno));
        return r;
    };
    RadioButtonMinimum_ = radio(QStringLiteral("Minimum"), "RadioButtonMinimum");
    RadioButtonMaximum_ = radio(QStringLiteral("Maximum"), "RadioButtonMaximum");
    RadioButtonModus_ = radio(QStringLiteral("Modus"), "RadioButtonModus");
    // Minimum starts checked, which matches typ_'s default of 0. The three buttons share
    // GroupBoxTyp as parent, so Qt makes them mutually exclusive.
    RadioButtonMinimum_->setChecked(true);
    auto* typ = new QVBoxLayout(GroupBoxTyp);
    typ->addWidget(RadioButtonMinimum_);
    typ->addWidget(RadioButtonMaximum_);
    typ->addWidget(RadioButtonModus_);

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    // OK goes through ButtonOKClick instead of straight to accept, so the radius is checked first.
    // Storno rejects without setting OK_.
    connect(tlacitka.ok, &QPushButton::clicked, this, &TFormNelinearniFiltr::ButtonOKClick);
    connect(tlacitka.storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* sloupec = new QVBoxLayout(this);
    // SetFixedSize holds the window at its layout's size hint, so it cannot be resized.
    sloupec->setSizeConstraint(QLayout::SetFixedSize);
    sloupec->addWidget(GroupBoxOkoli);
    sloupec->addWidget(GroupBoxTyp);
    sloupec->addLayout(tlacitka.radek);
}

void TFormNelinearniFiltr::ButtonOKClick()
{
    try {
        polomerOkoli_ = ctiPolomerOkoli(EditPolomerOkoli_->text());
    } catch (const Chyba& e) {
        ui_.zprava(e.zprava());
        // Focus goes back to the bad field and the dialog stays open; typ_ and OK_ are not
        // changed.
        EditPolomerOkoli_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Minimum gives 0 and Maximum gives 1; any other state, which means Modus here, gives 2.
    typ_ = RadioButtonMinimum_->isChecked() ? 0 : RadioButtonMaximum_->isChecked() ? 1 : 2;
    OK_ = true;
    accept();
}

} // namespace fravo
