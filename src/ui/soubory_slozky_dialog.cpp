/*
 * Builds the "Soubory složky" dialog: a checkable list of a folder's frames, a combo choosing the
 * reference frame, and a preview of the list's current item. go creates the window, fills it
 * through initialize, runs it modally and, only on acceptance, reads the checked frames back
 * through vybrane. The list and the combo hold the same names in the same order, and the reference
 * is matched to list items by text. The handlers keep the reference's item checked whether the
 * reference changes or its check is cleared.
 */
#include "ui/soubory_slozky_dialog.h"

#include "sequence/frame_listing.h"
#include "ui/frame_preview.h"
#include "ui/ok_storno_buttons.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace fravo {

TFormSouborySlozky::TFormSouborySlozky(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSouborySlozky"));
    setWindowTitle(QStringLiteral("Soubory složky"));
    resize(616, 344);
    setMinimumSize(616, 344);
    auto* sloupec = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(new QLabel(QStringLiteral("Snímky ke zpracování:"), this));
    seznam_ = new QListWidget(this);
    seznam_->setObjectName(QStringLiteral("CheckListBoxSoubory"));
    vlevo->addWidget(seznam_, 1);
    vlevo->addWidget(new QLabel(QStringLiteral("Referenční snímek:"), this));
    reference_ = new QComboBox(this);
    reference_->setObjectName(QStringLiteral("ComboBoxRefName"));
    vlevo->addWidget(reference_);
    radek->addLayout(vlevo, 1);
    nahled_ = new NahledSnimku(this);
    radek->addWidget(nahled_);
    sloupec->addLayout(radek);

    const TlacitkaOkStorno t = vytvorTlacitkaOkStorno(this);
    auto* napoveda = new QPushButton(QStringLiteral("?"), this);
    napoveda->setObjectName(QStringLiteral("ButtonHelp"));
    napoveda->setAutoDefault(false);
    t.radek->addWidget(napoveda);
    // OK takes the focus before accept(), so the widget that held it loses focus first.
    connect(t.ok, &QPushButton::clicked, this, [this, ok = t.ok] {
        ok->setFocus();
        accept();
    });
    connect(t.storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(napoveda, &QPushButton::clicked, this, [this] {
        QMessageBox::information(this, QApplication::applicationDisplayName(),
                                 QStringLiteral("Poklepáním určíte snímek jako referenční.\r"
                                                "Referenční snímek je automaticky ve výběru ke zpracování."));
    });
    sloupec->addLayout(t.radek);

    // Only the preview follows the current item; a null item is ignored.
    connect(seznam_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* p) {
        if (p)
            nahled_->ukaz(p->text());
    });
    // A double click makes the item the reference and checks it. If the combo lacks the text,
    // findText gives -1, which clears the combo's selection, and referenceZmenena then returns at
    // once.
    connect(seznam_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* p) {
        reference_->setCurrentIndex(reference_->findText(p->text()));
        p->setCheckState(Qt::Checked);
    });
    // itemChanged also fires for check-state changes, which is how an unchecked reference is
    // caught.
    connect(seznam_, &QListWidget::itemChanged, this, [this](QListWidgetItem* p) { polozkaZmenena(p); });
    connect(reference_, &QComboBox::currentIndexChanged, this, [this](int i) { referenceZmenena(i); });
}

bool TFormSouborySlozky::initialize(const QString& cestaKeSlozce)
{
    // An empty listing returns false before anything is added, so go never shows the window.
    const TSeznamString snimky = seznamSnimkuSlozky(cestaKeSlozce);
    if (snimky.empty())
        return false;
    // Blocks the list's signals while filling, so polozkaZmenena and the preview do not run once
    // per row; the preview is shown once at the end instead.
    const QSignalBlocker blok(seznam_);
    for (const QString& s : snimky) {
        auto* p = new QListWidgetItem(s, seznam_);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(Qt::Checked);
        reference_->addItem(s);
    }
    // The first frame becomes the reference.
    reference_->setCurrentIndex(0);
    seznam_->setCurrentRow(0);
    nahled_->ukaz(snimky.front());
    return true;
}

// An unchecked reference item is checked again at once. That re-check emits itemChanged again,
// which now finds the item checked and stops.
void TFormSouborySlozky::polozkaZmenena(QListWidgetItem* p)
{
    // The reference frame is always processed.
    if (p->checkState() != Qt::Checked && p->text() == reference_->currentText())
        p->setCheckState(Qt::Checked);
}

void TFormSouborySlozky::referenceZmenena(int index)
{
    if (index < 0)
        return;
    // Exact text match; with duplicate names only the first matching item is checked.
    const QList<QListWidgetItem*> p = seznam_->findItems(reference_->itemText(index), Qt::MatchExactly);
    if (!p.isEmpty())
        p.front()->setCheckState(Qt::Checked);
}

// indexRef counts among checked frames, not rows. Example: rows a, b, c, d with b unchecked and c
// the reference give a, c, d and indexRef 1. When no checked item matches the reference, indexRef
// stays 0.
TSeznamString TFormSouborySlozky::vybrane(int& indexRef) const
{
    TSeznamString vysledek;
    indexRef = 0;
    for (int i = 0; i < seznam_->count(); ++i) {
        const QListWidgetItem* p = seznam_->item(i);
        if (p->checkState() != Qt::Checked)
            continue;
        if (p->text() == reference_->currentText())
            indexRef = int(vysledek.size());
        vysledek.push_back(p->text());
    }
    return vysledek;
}

bool TFormSouborySlozky::go(const QString& cestaKeSlozce, TSeznamString& obrVeSlozce, int& indexRef, QWidget* parent)
{
    // obrVeSlozce is cleared even when false is returned.
    obrVeSlozce.clear();
    TFormSouborySlozky okno(parent);
    // Because of the short-circuit, a folder with no frames never opens the window.
    if (!okno.initialize(cestaKeSlozce) || okno.exec() != QDialog::Accepted)
        return false;
    obrVeSlozce = okno.vybrane(indexRef);
    return true;
}

} // namespace fravo
