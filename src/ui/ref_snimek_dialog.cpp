/*
 * Shows a modal list of frame paths as radio buttons next to a preview and reports which frame the
 * user confirms as the reference. Clicking a button selects it and shows that frame in
 * NahledSnimku; a double click selects the frame and accepts at once, through the event filter.
 * The static go opens the dialog and returns a position only when the dialog was accepted with a
 * frame other than indexRef.
 */
#include "ui/ref_snimek_dialog.h"

#include "ui/frame_preview.h"
#include "ui/ok_storno_buttons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fravo {

TFormRefSnimek::TFormRefSnimek(const TSeznamString& aobrVeSlozce, int indexRef, QWidget* parent)
    : QDialog(parent)
    , snimky_(aobrVeSlozce)
{
    setObjectName(QStringLiteral("FormRefSnimek"));
    setWindowTitle(QStringLiteral("Výběr referenčního snímku"));
    resize(616, 344);
    // The minimum equals the starting size, 616 × 344.
    setMinimumSize(632 - 16, 382 - 38);
    auto* sloupec = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    auto* posuvnik = new QScrollArea(this);
    posuvnik->setObjectName(QStringLiteral("ScrollBoxRefSnimek"));
    auto* obsah = new QWidget;
    auto* seznam = new QVBoxLayout(obsah);
    for (size_t i = 0; i < snimky_.size(); ++i) {
        // The path after its first "~": the working folder and the frame.
        const QString& cesta = snimky_[i];
        // Example: "a~b/c.png" shows as "b/c.png"; a path without "~" is shown whole.
        const qsizetype vlnka = cesta.indexOf(QLatin1Char('~'));
        auto* rb = new QRadioButton(vlnka >= 0 ? cesta.mid(vlnka + 1) : cesta, obsah);
        rb->setObjectName(QStringLiteral("rb%1").arg(i));
        rb->installEventFilter(this);
        // i is captured by value, so each button reports its own position.
        connect(rb, &QRadioButton::clicked, this, [this, i] { vyber(int(i)); });
        seznam->addWidget(rb);
        tlacitka_.push_back(rb);
    }
    seznam->addStretch();
    posuvnik->setWidget(obsah);
    posuvnik->setWidgetResizable(true);
    radek->addWidget(posuvnik, 1);
    nahled_ = new NahledSnimku(this);
    radek->addWidget(nahled_);
    sloupec->addLayout(radek);
    const TlacitkaOkStorno t = vytvorTlacitkaOkStorno(this);
    connect(t.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(t.storno, &QPushButton::clicked, this, &QDialog::reject);
    sloupec->addLayout(t.radek);
    // An indexRef outside the list, such as -1, leaves no button checked and vyber_ at -1.
    if (indexRef >= 0 && size_t(indexRef) < tlacitka_.size()) {
        tlacitka_[size_t(indexRef)]->setChecked(true);
        vyber(indexRef);
    }
}

void TFormRefSnimek::vyber(int i)
{
    vyber_ = i;
    nahled_->ukaz(snimky_[size_t(i)]);
}

bool TFormRefSnimek::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() == QEvent::MouseButtonDblClick)
        for (size_t i = 0; i < tlacitka_.size(); ++i)
            if (tlacitka_[i] == objekt) {
                tlacitka_[i]->setChecked(true);
                vyber(int(i));
                accept();
                // Returning true consumes the double click after the dialog has been accepted.
                return true;
            }
    return QDialog::eventFilter(objekt, udalost);
}

std::optional<int> TFormRefSnimek::go(const TSeznamString& aobrVeSlozce, int indexRef, QWidget* parent)
{
    // With no frames there is nothing to pick, so no window is shown.
    if (aobrVeSlozce.empty())
        return std::nullopt;
    TFormRefSnimek okno(aobrVeSlozce, indexRef, parent);
    // Cancelling, keeping indexRef or confirming with nothing checked all give nullopt, so the
    // caller sees a result only when the reference actually changes.
    if (okno.exec() != QDialog::Accepted || okno.vyber() == indexRef || okno.vyber() < 0)
        return std::nullopt;
    return okno.vyber();
}

} // namespace fravo
