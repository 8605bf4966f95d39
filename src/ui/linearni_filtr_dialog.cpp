/*
 * Edits a 5 × 5 linear filter and its denominator. The constructor creates the 25 cell edits,
 * named by jmenoBunky and stored row by row in bunky_, a zeroing button, and one button per entry
 * of predvolbyFiltru; presets and zeroing only rewrite texts. OK passes every text to maticeZPoli.
 * A Chyba is reported through the Interaction and the window stays open; otherwise the matrix is
 * stored and the window accepts. go copies the matrix out only in that case.
 */
#include "ui/linearni_filtr_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "operations/filter/linear_presets.h"
#include "operations/filter/matrix_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fravo {
namespace {

// Writes one offset of an object name: −2 becomes "M2", while 0 and 1 stay "0" and "1".
QString posun(int d)
{
    return d < 0 ? QStringLiteral("M%1").arg(-d) : QString::number(d);
}

} // namespace

QString TFormLinearniFiltr::jmenoBunky(int dx, int dy)
{
    // Example: (1, −2) gives "Edit" + "1" + "M2" = "Edit1M2".
    return QStringLiteral("Edit") + posun(dx) + posun(dy);
}

bool TFormLinearniFiltr::go(TMatice& matice, Interaction& ui, QWidget* parent)
{
    TFormLinearniFiltr f(ui, parent);
    f.exec();
    // Storno or closing leaves the caller's matrix untouched.
    if (f.ok())
        matice = f.matice();
    return f.ok();
}

TFormLinearniFiltr::TFormLinearniFiltr(Interaction& ui, QWidget* parent)
    : QDialog(parent), ui_(ui)
{
    setWindowTitle(QStringLiteral("Lineární filtr"));
    // Room for "-0.5" and a little more under any font.
    const int sirka = std::max(45, fontMetrics().horizontalAdvance(QStringLiteral("-00.00")) + 12);

    auto* GroupBoxMatice = new QGroupBox(QStringLiteral("Matice"), this);
    GroupBoxMatice->setObjectName(QStringLiteral("GroupBoxMatice"));
    auto* mrizka = new QGridLayout;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            auto* e = new QLineEdit(QStringLiteral("0"), GroupBoxMatice);
            e->setObjectName(jmenoBunky(dx, dy));
            e->setFixedWidth(sirka);
            // Row-major index: (−2, −2) gives 0, the centre (0, 0) gives 2·5 + 2 = 12, and (2, 2)
            // gives 24. The preset texts and the texts passed to maticeZPoli use the same order.
            bunky_[size_t((dy + 2) * 5 + (dx + 2))] = e;
            // Grid row dy + 2 and column dx + 2, so negative dy sits at the top and negative dx on
            // the left.
            mrizka->addWidget(e, dy + 2, dx + 2);
        }
    }
    EditJmenovatel_ = new QLineEdit(QStringLiteral("0"), GroupBoxMatice);
    EditJmenovatel_->setObjectName(QStringLiteral("EditJmenovatel"));
    EditJmenovatel_->setFixedWidth(sirka);
    auto* ButtonVynuluj = new QPushButton(QStringLiteral("Vynuluj"), GroupBoxMatice);
    ButtonVynuluj->setObjectName(QStringLiteral("ButtonVynuluj"));
    // Like the preset buttons, Vynuluj must not take Enter away from OK.
    ButtonVynuluj->setAutoDefault(false);
    connect(ButtonVynuluj, &QPushButton::clicked, this, &TFormLinearniFiltr::ButtonVynulujClick);
    auto* jmenovatel = new QHBoxLayout;
    jmenovatel->addWidget(new QLabel(QStringLiteral("Jmenovatel:"), GroupBoxMatice));
    jmenovatel->addWidget(EditJmenovatel_);
    jmenovatel->addStretch();
    jmenovatel->addWidget(ButtonVynuluj);
    auto* matice = new QVBoxLayout(GroupBoxMatice);
    matice->addLayout(mrizka);
    matice->addLayout(jmenovatel);
    matice->addStretch();

    auto* GroupBoxSystemoveFiltry = new QGroupBox(QStringLiteral("Systémové filtry"), this);
    GroupBoxSystemoveFiltry->setObjectName(QStringLiteral("GroupBoxSystemoveFiltry"));
    auto* predvolby = new QVBoxLayout(GroupBoxSystemoveFiltry);
    const auto seznam = predvolbyFiltru();
    for (size_t i = 0; i < seznam.size(); ++i) {
        auto* b = new QPushButton(seznam[i].nazevText(), GroupBoxSystemoveFiltry);
        b->setObjectName(QStringLiteral("ButtonPredvolba%1").arg(i));
        // Enter belongs to "OK" alone.
        b->setAutoDefault(false);
        // The index is captured by value, and predvolba looks it up in a new call of
        // predvolbyFiltru, so both calls must list the presets in the same order.
        connect(b, &QPushButton::clicked, this, [this, i] { predvolba(i); });
        predvolby->addWidget(b);
    }
    predvolby->addStretch();

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    connect(tlacitka.ok, &QPushButton::clicked, this, &TFormLinearniFiltr::ButtonOKClick);
    connect(tlacitka.storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* skupiny = new QHBoxLayout;
    skupiny->addWidget(GroupBoxMatice);
    skupiny->addWidget(GroupBoxSystemoveFiltry);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(skupiny);
    sloupec->addLayout(tlacitka.radek);
}

void TFormLinearniFiltr::ButtonVynulujClick()
{
    for (QLineEdit* e : bunky_)
        e->setText(QStringLiteral("0"));
    // The denominator becomes 0 as well, so OK needs a non-zero denominator typed in before it can
    // succeed.
    EditJmenovatel_->setText(QStringLiteral("0"));
}

void TFormLinearniFiltr::predvolba(size_t index)
{
    const PredvolbaFiltru& p = predvolbyFiltru()[index];
    // The preset's 25 texts follow the bunky_ order, so texty[i] lands in the cell with the same
    // index.
    const std::array<QString, 25> texty = p.bunky();
    for (size_t i = 0; i < bunky_.size(); ++i)
        bunky_[i]->setText(texty[i]);
    EditJmenovatel_->setText(QString::fromUtf8(p.jmenovatel));
}

void TFormLinearniFiltr::ButtonOKClick()
{
    // The texts are copied as typed; maticeZPoli parses them and divides by the denominator.
    std::array<QString, 25> texty;
    for (size_t i = 0; i < bunky_.size(); ++i)
        texty[i] = bunky_[i]->text();
    try {
        matice_ = maticeZPoli(texty, EditJmenovatel_->text());
    } catch (const Chyba& e) {
        // The window stays open with the texts as they were, and ok_ stays false.
        ui_.zprava(e.zprava());
        return;
    }
    ok_ = true;
    accept();
}

} // namespace fravo
