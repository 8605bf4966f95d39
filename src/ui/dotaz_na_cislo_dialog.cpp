#include "ui/dotaz_na_cislo_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/text.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace fravo {
namespace {

// The value of a cleaned number text. Cleaning leaves only digits, a sign and one
// separator, so the only texts textNaReal can still refuse are those beyond the
// range of a double (hundreds of digits, e.g. pasted): they stand for an infinity of
// their sign, which the bounds then clamp, or for zero when they are a tiny fraction.
double hodnotaCistehoTextu(const QString& cisty)
{
    try {
        return textNaReal(cisty);
    } catch (const ChybaKonverze&) {
        const qsizetype tecka = cisty.indexOf(QLatin1Char('.'));
        const qsizetype konecCeleCasti = tecka < 0 ? cisty.size() : tecka;
        bool celaCastNenulova = false;
        for (qsizetype i = 0; i < konecCeleCasti; ++i)
            celaCastNenulova = celaCastNenulova || (cisty[i] >= QLatin1Char('1') && cisty[i] <= QLatin1Char('9'));
        if (!celaCastNenulova)
            return 0;
        const double nekonecno = std::numeric_limits<double>::infinity();
        return cisty.startsWith(QLatin1Char('-')) ? -nekonecno : nekonecno;
    }
}

} // namespace

bool TFormDotazNaCislo::go(double& aCislo, bool aceleCislo, double amin, double amax, const QString& acaption,
                           QWidget* parent)
{
    TFormDotazNaCislo f(aceleCislo, amin, amax, acaption, parent);
    f.exec();
    if (f.ok())
        aCislo = f.cislo();
    return f.ok();
}

TFormDotazNaCislo::TFormDotazNaCislo(bool aceleCislo, double amin, double amax, const QString& acaption,
                                     QWidget* parent)
    : QDialog(parent), celeCislo_(aceleCislo), minv_(amin), maxv_(amax)
{
    if (celeCislo_) {
        minv_ = std::trunc(minv_);
        maxv_ = std::trunc(maxv_);
    }

    setWindowTitle(QStringLiteral("Zadání hodnoty"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    LabelInfo_ = new QLabel(acaption, this);
    LabelInfo_->setObjectName(QStringLiteral("LabelInfo"));

    EditCislo_ = new QLineEdit(this);
    EditCislo_->setObjectName(QStringLiteral("EditCislo"));
    EditCislo_->setFixedWidth(176);
    EditCislo_->installEventFilter(this);

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    ButtonOK_ = tlacitka.ok;
    ButtonStorno_ = tlacitka.storno;
    connect(ButtonOK_, &QPushButton::clicked, this, &TFormDotazNaCislo::ButtonOKClick);
    connect(ButtonStorno_, &QPushButton::clicked, this, &TFormDotazNaCislo::ButtonStornoClick);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(8, 8, 8, 8);
    sloupec->addWidget(LabelInfo_);
    sloupec->addWidget(EditCislo_);
    sloupec->addStretch();
    sloupec->addLayout(tlacitka.radek);

    // First in tab order: the edit has the focus when the window opens.
    setTabOrder(EditCislo_, ButtonOK_);
    setTabOrder(ButtonOK_, ButtonStorno_);
    EditCislo_->setFocus();
    resize(192, 88);
}

bool TFormDotazNaCislo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditCislo_ && event->type() == QEvent::FocusOut) {
        // Switching to another window or opening the edit's context menu is not
        // leaving the edit: the text being typed must not be rewritten under the user.
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(event)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            EditCisloExit();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormDotazNaCislo::EditCisloExit()
{
    const QString cisty = celeCislo_ ? ocistiCeleCislo(EditCislo_->text()) : ocistiRealneCislo(EditCislo_->text());
    if (cisty != EditCislo_->text())
        EditCislo_->setText(cisty);
    double c = hodnotaCistehoTextu(cisty);
    if (!(c >= minv_))
        c = minv_;
    if (c > maxv_)
        c = maxv_;
    cislo_ = c;
}

void TFormDotazNaCislo::ButtonOKClick()
{
    ButtonOK_->setFocus(Qt::OtherFocusReason);
    // Focus events are not delivered on every platform (nor while the window is
    // inactive), so the edit is taken over here as well; cleaning twice changes nothing.
    EditCisloExit();
    ok_ = true;
    accept();
}

void TFormDotazNaCislo::ButtonStornoClick()
{
    ok_ = false;
    reject();
}

} // namespace fravo
