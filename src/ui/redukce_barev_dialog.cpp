/*
 * Shows a modal dialog with one edit per colour channel and keeps a shade count per channel,
 * 1..256, that the static go hands back only after confirmation. Each edit is checked when focus
 * leaves it, through the event filter, and its count is clamped or restored; with "Vyrovnat"
 * checked, the accepted value goes into all three channels. Typing marks an edit as the last one
 * touched, so ButtonOKClick can take it over once more before accepting. Only ButtonOKClick sets
 * ok_, so Storno, Esc and closing the window all leave it false.
 */
#include "ui/redukce_barev_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/text.h"

#include <QCheckBox>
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

// Upper bound of the shade count and the text each edit starts with; the lower bound, 1, is
// applied in EditExit.
constexpr int nejvicOdstinu = 256;
// Channel letters in index order 0 = R, 1 = G, 2 = B, used for the labels and for the object names
// EditR, EditG and EditB.
const char* const jmenaKanalu[3] = {"R", "G", "B"};

} // namespace

bool TFormRedukceBarev::go(int& R, int& G, int& B, QWidget* parent)
{
    TFormRedukceBarev f(parent);
    // exec blocks until the dialog closes, and ok() is read only after that; accept alone does not
    // set it.
    f.exec();
    if (f.ok()) {
        R = f.R();
        G = f.G();
        B = f.B();
    }
    return f.ok();
}

TFormRedukceBarev::TFormRedukceBarev(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Redukce barev"));

    auto* edity = new QGridLayout;
    for (int k = 0; k < 3; ++k) {
        const QString jmeno = QLatin1String(jmenaKanalu[k]);
        Edit_[size_t(k)] = new QLineEdit(QString::number(nejvicOdstinu), this);
        Edit_[size_t(k)]->setObjectName(QStringLiteral("Edit") + jmeno);
        Edit_[size_t(k)]->setFixedWidth(64);
        // The dialog filters its own edits' events so it can see focus leaving them.
        Edit_[size_t(k)]->installEventFilter(this);
        // Only typing emits textEdited, so setText calls from EditExit or the check box never move
        // posledniEdit_.
        connect(Edit_[size_t(k)], &QLineEdit::textEdited, this, [this, k] { posledniEdit_ = k; });
        edity->addWidget(new QLabel(QStringLiteral("Počet barevných odstínů %1:").arg(jmeno), this), k, 0);
        edity->addWidget(Edit_[size_t(k)], k, 1);
    }

    CheckBoxVyrovnat_ = new QCheckBox(QStringLiteral("Vyrovnat"), this);
    CheckBoxVyrovnat_->setObjectName(QStringLiteral("CheckBoxVyrovnat"));
    CheckBoxVyrovnat_->setChecked(true);
    // The check box is set to true before this connection, so no copying happens during
    // construction.
    connect(CheckBoxVyrovnat_, &QCheckBox::toggled, this, &TFormRedukceBarev::CheckBoxVyrovnatClick);

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    ButtonOK_ = tlacitka.ok;
    ButtonStorno_ = tlacitka.storno;
    connect(ButtonOK_, &QPushButton::clicked, this, &TFormRedukceBarev::ButtonOKClick);
    connect(ButtonStorno_, &QPushButton::clicked, this, &QDialog::reject);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(edity);
    sloupec->addWidget(CheckBoxVyrovnat_);
    sloupec->addStretch();
    sloupec->addLayout(tlacitka.radek);
}

bool TFormRedukceBarev::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus-out events are of interest; every other event passes through untouched.
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening the edit's context menu is not
        // leaving the edit.
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(event)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            for (int k = 0; k < 3; ++k)
                if (watched == Edit_[size_t(k)])
                    EditExit(k);
    }
    // The event is never consumed, so the edit still does its own focus-out handling.
    return QDialog::eventFilter(watched, event);
}

void TFormRedukceBarev::EditExit(int kanal)
{
    // Starts from the stored count, so a text that does not parse falls back to it.
    int pocet = pocty_[size_t(kanal)];
    try {
        // Example: "300" becomes 256 and "0" or "-5" becomes 1; a text that textNaCele rejects
        // throws ChybaKonverze and leaves pocet unchanged.
        pocet = std::clamp(textNaCele(Edit_[size_t(kanal)]->text()), 1, nejvicOdstinu);
    } catch (const ChybaKonverze&) {
        // the current count goes back into the edit
    }
    const QString text = QString::number(pocet);
    for (int k = 0; k < 3; ++k) {
        // With Vyrovnat unchecked, only the channel that was left is updated; with it checked,
        // leaving G with "17" sets R, G and B all to 17.
        if (k != kanal && !CheckBoxVyrovnat_->isChecked())
            continue;
        pocty_[size_t(k)] = pocet;
        // The normalised number replaces the typed text, so "017" shows as "17"; an edit that
        // already shows the number is not rewritten.
        if (Edit_[size_t(k)]->text() != text)
            Edit_[size_t(k)]->setText(text);
    }
}

void TFormRedukceBarev::CheckBoxVyrovnatClick(bool zaskrtnuto)
{
    // Unchecking keeps each channel's own count; checking copies R into G and B.
    if (!zaskrtnuto)
        return;
    pocty_[1] = pocty_[2] = pocty_[0];
    Edit_[1]->setText(Edit_[0]->text());
    Edit_[2]->setText(Edit_[0]->text());
}

void TFormRedukceBarev::ButtonOKClick()
{
    // Leaving an edit is not seen on every platform, nor while the window is inactive
    // (the button takes the focus without the edit being told), so the edit last
    // typed in is taken over again; taking an edit over twice changes nothing.
    ButtonOK_->setFocus(Qt::OtherFocusReason);
    // posledniEdit_ is -1 when nothing was typed, and then the counts stay as they are.
    if (posledniEdit_ >= 0)
        EditExit(posledniEdit_);
    // ok_ is set before accept, so it is already true when exec returns inside go.
    ok_ = true;
    accept();
}

} // namespace fravo
