#include "ui/prahovat_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/text.h"
#include "operations/threshold/threshold_text.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fravo {
namespace {

// Wide enough for "-1000" under any font, never narrower than the classic 45 pixels.
int sirkaEditu(const QWidget& w)
{
    return std::max(45, w.fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 12);
}

QPushButton* tlacitko(const QString& text, const char* jmeno, QWidget* rodic)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    // Enter belongs to "OK" alone.
    b->setAutoDefault(false);
    return b;
}

// Grid columns: 0 holds the row labels; level j spans columns 2j + 1 and 2j + 2,
// threshold j (from 1) spans 2j and 2j + 1, so each threshold sits between the levels
// of the two classes it divides.
constexpr int radekPrahu = 0;
constexpr int radekHodnot = 1;

} // namespace

bool TFormPrahovat::go(QString& par, Interaction& ui, QWidget* parent)
{
    TFormPrahovat f(ui, parent);
    f.exec();
    if (f.ok())
        par = f.par();
    return f.ok();
}

TFormPrahovat::TFormPrahovat(Interaction& ui, QWidget* parent)
    : QDialog(parent), ui_(ui)
{
    setWindowTitle(QStringLiteral("Prahovat"));

    EditPocetPrahu_ = new QLineEdit(QStringLiteral("1"), this);
    EditPocetPrahu_->setObjectName(QStringLiteral("EditPocetPrahu"));
    EditPocetPrahu_->setFixedWidth(sirkaEditu(*this));
    EditPocetPrahu_->installEventFilter(this);
    ButtonZmenit_ = tlacitko(QStringLiteral("Změnit"), "ButtonZmenit", this);
    connect(ButtonZmenit_, &QPushButton::clicked, this, &TFormPrahovat::ButtonZmenitClick);
    auto* pocet = new QHBoxLayout;
    pocet->addWidget(new QLabel(QStringLiteral("Počet prahů:"), this));
    pocet->addWidget(EditPocetPrahu_);
    pocet->addWidget(ButtonZmenit_);
    pocet->addStretch();

    mrizka_ = new QGridLayout;
    mrizka_->addWidget(new QLabel(QStringLiteral("Prahy:"), this), radekPrahu, 0);
    mrizka_->addWidget(new QLabel(QStringLiteral("Hodnoty:"), this), radekHodnot, 0);
    nastavPocetPrahu(1);
    polePrahu_[0]->setText(QStringLiteral("127"));
    poleHodnot_[0]->setText(QStringLiteral("0"));
    poleHodnot_[1]->setText(QStringLiteral("255"));

    ButtonRovnomerne_ = tlacitko(QStringLiteral("Rovnoměrně"), "ButtonRovnomerne", this);
    ButtonStredy_ = tlacitko(QStringLiteral("Středy"), "ButtonStredy", this);
    connect(ButtonRovnomerne_, &QPushButton::clicked, this, &TFormPrahovat::ButtonRovnomerneClick);
    connect(ButtonStredy_, &QPushButton::clicked, this, &TFormPrahovat::ButtonStredyClick);
    auto* vypocty = new QHBoxLayout;
    vypocty->addWidget(ButtonRovnomerne_);
    vypocty->addWidget(ButtonStredy_);
    vypocty->addStretch();

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    ButtonOK_ = tlacitka.ok;
    ButtonStorno_ = tlacitka.storno;
    connect(ButtonOK_, &QPushButton::clicked, this, &TFormPrahovat::ButtonOKClick);
    connect(ButtonStorno_, &QPushButton::clicked, this, &QDialog::reject);

    auto* sloupec = new QVBoxLayout(this);
    // The window follows its edits: wider for every added pair, narrower for every
    // removed one.
    sloupec->setSizeConstraint(QLayout::SetFixedSize);
    sloupec->addLayout(pocet);
    sloupec->addLayout(mrizka_);
    sloupec->addLayout(vypocty);
    sloupec->addLayout(tlacitka.radek);
    obnovPoradiTabulatoru();
}

bool TFormPrahovat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditPocetPrahu_ && event->type() == QEvent::FocusOut) {
        // Switching to another window or opening the edit's context menu is not
        // leaving the edit. An edit merely passed through keeps the thresholds the
        // user may have typed.
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(event)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason && EditPocetPrahu_->isModified())
            EditPocetPrahuExit();
    }
    return QDialog::eventFilter(watched, event);
}

bool TFormPrahovat::EditPocetPrahuExit()
{
    EditPocetPrahu_->setModified(false);
    int n = 0;
    try {
        n = ctiPocetPrahu(EditPocetPrahu_->text());
    } catch (const Chyba& e) {
        EditPocetPrahu_->setText(QStringLiteral("1"));
        ui_.zprava(e.zprava());
        return false;
    }
    nastavPocetPrahu(n);
    ButtonRovnomerneClick();
    ButtonStredyClick();
    return true;
}

void TFormPrahovat::nastavPocetPrahu(int n)
{
    const int sirka = sirkaEditu(*this);
    const auto novyEdit = [&](const QString& jmeno, int radek, int sloupec) {
        auto* e = new QLineEdit(this);
        e->setObjectName(jmeno);
        e->setFixedWidth(sirka);
        mrizka_->addWidget(e, radek, sloupec, 1, 2);
        return e;
    };
    // A removed edit may be the one just taking the focus (the user clicked it and
    // thereby left the count), so it is hidden, which moves the focus on, and only
    // deleted once the event in progress is over.
    const auto odeber = [&](QLineEdit* e) {
        e->hide();
        e->setObjectName(QString());
        mrizka_->removeWidget(e);
        e->deleteLater();
    };

    if (poleHodnot_.empty())
        poleHodnot_.push_back(novyEdit(QStringLiteral("EditH0"), radekHodnot, 1));
    while (int(polePrahu_.size()) < n) {
        const int j = int(polePrahu_.size()) + 1;
        polePrahu_.push_back(novyEdit(QStringLiteral("EditP%1").arg(j), radekPrahu, 2 * j));
        poleHodnot_.push_back(novyEdit(QStringLiteral("EditH%1").arg(j), radekHodnot, 2 * j + 1));
        polePrahu_.back()->show();
        poleHodnot_.back()->show();
    }
    while (int(polePrahu_.size()) > n) {
        odeber(polePrahu_.back());
        odeber(poleHodnot_.back());
        polePrahu_.pop_back();
        poleHodnot_.pop_back();
    }
    const int sloupcu = 2 * n + 3;
    for (int c = 1; c < std::max(sloupcu, mrizka_->columnCount()); ++c)
        mrizka_->setColumnMinimumWidth(c, c < sloupcu ? (sirka + mrizka_->horizontalSpacing() + 1) / 2 : 0);
    obnovPoradiTabulatoru();
    // The new size at once rather than with the next pass of the event loop.
    if (layout())
        layout()->activate();
}

void TFormPrahovat::obnovPoradiTabulatoru()
{
    if (!ButtonStorno_)
        return;
    std::vector<QWidget*> poradi{EditPocetPrahu_, ButtonZmenit_};
    poradi.insert(poradi.end(), polePrahu_.begin(), polePrahu_.end());
    poradi.insert(poradi.end(), poleHodnot_.begin(), poleHodnot_.end());
    poradi.insert(poradi.end(), {ButtonRovnomerne_, ButtonStredy_, ButtonOK_, ButtonStorno_});
    for (size_t i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
}

void TFormPrahovat::ButtonZmenitClick()
{
    // The button only exists to be a place to leave the count edit for; keyboard
    // users may reach it without the edit being told.
    ButtonZmenit_->setFocus(Qt::OtherFocusReason);
    if (EditPocetPrahu_->isModified())
        EditPocetPrahuExit();
}

void TFormPrahovat::ButtonRovnomerneClick()
{
    const std::vector<int32_t> prahy = rovnomernePrahy(pocetPrahu());
    for (size_t i = 0; i < prahy.size(); ++i)
        polePrahu_[i]->setText(QString::number(prahy[i]));
}

void TFormPrahovat::ButtonStredyClick()
{
    std::vector<int32_t> prahy;
    try {
        for (const QLineEdit* e : polePrahu_)
            prahy.push_back(textNaCele(e->text()));
    } catch (const ChybaKonverze&) {
        ui_.zprava(QStringLiteral("Parametry nejsou vyplněny správně."));
        return;
    }
    const std::vector<int32_t> hodnoty = stredyHodnot(prahy);
    for (size_t i = 0; i < hodnoty.size(); ++i)
        poleHodnot_[i]->setText(QString::number(hodnoty[i]));
}

void TFormPrahovat::ButtonOKClick()
{
    // A count typed and confirmed with Enter is taken over first, as leaving the edit
    // would; if it was refused the user reads why before anything closes.
    if (EditPocetPrahu_->isModified() && !EditPocetPrahuExit())
        return;
    ButtonOK_->setFocus(Qt::OtherFocusReason);
    std::vector<QString> prahy, hodnoty;
    for (const QLineEdit* e : polePrahu_)
        prahy.push_back(e->text());
    for (const QLineEdit* e : poleHodnot_)
        hodnoty.push_back(e->text());
    try {
        par_ = textPrahovani(ctiPolePrahovani(prahy, hodnoty));
    } catch (const Chyba& e) {
        ui_.zprava(e.zprava());
        return;
    }
    ok_ = true;
    accept();
}

} // namespace fravo
