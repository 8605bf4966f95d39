#include "ui/overeni_existence_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace fravo {
namespace {

// None of the three answers may be given by a stray Enter: a button answers only to
// a click or to Space while it has the focus.
QPushButton* tlacitko(const QString& text, const char* jmeno, QWidget* okno)
{
    auto* b = new QPushButton(text, okno);
    b->setObjectName(QLatin1String(jmeno));
    b->setFixedSize(99, 25);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

bool TFormOvereniExistence::go(const QString& popis, bool& prepisovat, QWidget* parent)
{
    TFormOvereniExistence f(popis, parent);
    f.exec();
    prepisovat = f.prepisovat();
    return f.ok();
}

TFormOvereniExistence::TFormOvereniExistence(const QString& popis, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    LabelPopis_ = new QLabel(popis, this);
    LabelPopis_->setObjectName(QStringLiteral("LabelPopis"));
    LabelPopis_->setToolTip(popis);

    ButtonPrepsat_ = tlacitko(QStringLiteral("Přepsat"), "ButtonPrepsat", this);
    ButtonZachovat_ = tlacitko(QStringLiteral("Zachovat obojí"), "ButtonZachovat", this);
    ButtonStorno_ = tlacitko(QStringLiteral("Storno"), "ButtonStorno", this);
    connect(ButtonPrepsat_, &QPushButton::clicked, this, &TFormOvereniExistence::ButtonPrepsatClick);
    connect(ButtonZachovat_, &QPushButton::clicked, this, &TFormOvereniExistence::ButtonZachovatClick);
    connect(ButtonStorno_, &QPushButton::clicked, this, &TFormOvereniExistence::ButtonStornoClick);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->setSpacing(6);
    tlacitka->addWidget(ButtonPrepsat_);
    tlacitka->addWidget(ButtonZachovat_);
    tlacitka->addWidget(ButtonStorno_);
    tlacitka->addStretch();
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(8, 8, 8, 8);
    sloupec->addWidget(LabelPopis_);
    sloupec->addStretch();
    sloupec->addLayout(tlacitka);

    setTabOrder(ButtonPrepsat_, ButtonZachovat_);
    setTabOrder(ButtonZachovat_, ButtonStorno_);
    ButtonPrepsat_->setFocus();

    // The question usually names a file: rather than cut the name off, the window
    // grows to show it whole, up to the width of the screen.
    const QSize potreba = sizeHint();
    int sirka = qMax(325, potreba.width());
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        sirka = qMin(sirka, qMax(325, obrazovka->availableGeometry().width()));
    setFixedSize(sirka, qMax(60, potreba.height()));
}

void TFormOvereniExistence::ButtonPrepsatClick()
{
    ok_ = true;
    prepisovat_ = true;
    accept();
}

void TFormOvereniExistence::ButtonZachovatClick()
{
    prepisovat_ = false;
    ok_ = true;
    accept();
}

void TFormOvereniExistence::ButtonStornoClick()
{
    ok_ = false;
    prepisovat_ = true;
    reject();
}

} // namespace fravo
