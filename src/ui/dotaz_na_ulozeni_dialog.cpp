/*
 * Asks modally whether a sequence is saved as a folder of frames or as a video. The constructor
 * puts two radio buttons in one group, with the folder choice checked from the start, and wires
 * the shared OK/Storno row to accept and reject. go runs the window and reads typ only after an
 * accept, so a cancel or a closed window gives the caller nothing.
 */
#include "ui/dotaz_na_ulozeni_dialog.h"

#include "ui/ok_storno_buttons.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fravo {

TFormDotazNaUlozeni::TFormDotazNaUlozeni(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDotazNaUlozeni"));
    setWindowTitle(QStringLiteral("Typ uložení"));
    auto* sloupec = new QVBoxLayout(this);
    auto* skupina = new QGroupBox(QStringLiteral("Uložit jako"), this);
    auto* volby = new QVBoxLayout(skupina);
    slozka_ = new QRadioButton(QStringLiteral("Složka snímků"), skupina);
    slozka_->setObjectName(QStringLiteral("RadioButtonSlozka"));
    // One choice is checked before the window shows, so OK pressed at once still has an answer.
    slozka_->setChecked(true);
    video_ = new QRadioButton(QStringLiteral("Video"), skupina);
    video_->setObjectName(QStringLiteral("RadioButtonVideo"));
    volby->addWidget(slozka_);
    volby->addWidget(video_);
    sloupec->addWidget(skupina);
    const TlacitkaOkStorno t = vytvorTlacitkaOkStorno(this);
    connect(t.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(t.storno, &QPushButton::clicked, this, &QDialog::reject);
    sloupec->addLayout(t.radek);
}

TTypUlozeniSekvence TFormDotazNaUlozeni::typ() const
{
    // The group holds just these two buttons, so anything but the folder choice means video
    // (TUSAVI).
    return slozka_->isChecked() ? TTypUlozeniSekvence::TUSSlozkaObrazku : TTypUlozeniSekvence::TUSAVI;
}

std::optional<TTypUlozeniSekvence> TFormDotazNaUlozeni::go(QWidget* parent)
{
    TFormDotazNaUlozeni okno(parent);
    if (okno.exec() != QDialog::Accepted)
        return std::nullopt;
    return okno.typ();
}

} // namespace fravo
