/*
 * Collects the parameters of edge detection in successive cuts: the detection kind, its parameter,
 * the step between cuts and the flow angle. The four kinds come from the static table druhy(),
 * each giving a radio button and a "?" button that shows its explanation through ui_. When an edit
 * is left, opustEdit cleans its text and, for an angle edit, rewrites the other angle edit so both
 * show the same direction. ButtonOKClick first applies those rules to any edit still modified,
 * then reads the values, clamps the parameter, converts the angle to radians and sets ok_, which
 * go checks before copying anything out.
 */
#include "ui/detekce_v_rezech_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/interaction.h"
#include "core/text.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace fravo {
namespace {

// One detection kind: the object names of its radio button and its help button, the button's
// label, and the text shown on "?".
struct DruhDetekce {
    const char* jmeno;
    const char* napoveda;
    QString popisek;
    QString vysvetleni;
};

// The static local is built once on first use and lives to the end of the program. This is why the
// help lambdas can keep a reference to its elements.
const std::array<DruhDetekce, 4>& druhy()
{
    static const std::array<DruhDetekce, 4> d{{
        {"RadioButtonZmena", "ButtonNapovedaZmena", QStringLiteral("Detekce podle změny"),
         QStringLiteral("Parametrem detekce je změna intenzity okolí (první bod řezu) a bodu, který se jistě nachází "
                        "v mlze. Pata mlhy je pak hledána dle tohoto bodu a prvního bodu řezu. Pokud v řezu není "
                        "nalezen žádný bod s patřičnou změnou intenzity (řez neprochází mlhou, nebo první bod řezu "
                        "již je v mlze), řez nelze dle změny se zadaným parametrem vyhodnotit a bude přeskočen.")},
        {"RadioButtonUroven", "ButtonNapovedaUroven", QStringLiteral("Detekce podle úrovně"),
         QStringLiteral("Parametrem detekce je práh intenzity, jehož první překročení v řezu bude představovat "
                        "hraniční bod mlhy.")},
        {"RadioButtonPomer", "ButtonNapovedaPomer", QStringLiteral("Detekce podle poměru"),
         QStringLiteral("Parametrem detekce je procento z maximální intenzity nalezené v řezu (0-100). První bod "
                        "řezu který splní procento intenzity z maxima je hraničním bodem. Pokud podmínku splňují "
                        "všechny body (např. řez homogenním pozadím), řez nelze vyhodnotit a bude přeskočen.")},
        {"RadioButtonPata", "ButtonNapovedaPata", QStringLiteral("Detekce paty"),
         QStringLiteral("Parametrem detekce je intenzita bodu, který se jistě nachází v mlze. Pata mlhy je pak "
                        "hledána dle tohoto bodu a prvního bodu řezu. Pokud v řezu není nalezen žádný bod s "
                        "patřičnou změnou intenzity, řez nelze dle změny se zadaným parametrem vyhodnotit a bude "
                        "přeskočen.")},
    }};
    return d;
}

// The edits keep cleaned text, but one set without being left may not be.
double hodnota(const QLineEdit* e)
{
    return textNaReal(ocistiRealneCislo(e->text()));
}

} // namespace

bool TFormDetekceZmenaUroven::go(TTypDetekceVRezu& atypDetekce, double& astep, double& aparametr, double& auhel,
                                 Interaction& ui, QWidget* parent)
{
    TFormDetekceZmenaUroven f(ui, parent);
    f.exec();
    // ok() is false after Storno, Esc or the title bar, so the caller's variables stay untouched.
    if (!f.ok())
        return false;
    atypDetekce = f.typDetekce();
    astep = f.step();
    aparametr = f.parametr();
    auhel = f.uhel();
    return true;
}

TFormDetekceZmenaUroven::TFormDetekceZmenaUroven(Interaction& ui, QWidget* parent)
    : QDialog(parent), ui_(ui)
{
    setWindowTitle(QStringLiteral("Detekce v postupných řezech"));
    const auto edit = [](const char* text, const char* jmeno, QWidget* rodic) {
        auto* e = new QLineEdit(QLatin1String(text), rodic);
        e->setObjectName(QLatin1String(jmeno));
        return e;
    };

    auto* typ = new QGroupBox(QStringLiteral("Typ detekce"), this);
    typ->setObjectName(QStringLiteral("GroupBoxTypDetekce"));
    auto* mrizka = new QGridLayout(typ);
    // Filled by index from druhy(), so this order must match the table's order: Zmena, Uroven,
    // Pomer, Pata.
    QRadioButton** tlacitka[] = {&RadioButtonZmena_, &RadioButtonUroven_, &RadioButtonPomer_, &RadioButtonPata_};
    for (size_t i = 0; i < druhy().size(); ++i) {
        const DruhDetekce& d = druhy()[i];
        auto* r = new QRadioButton(d.popisek, typ);
        r->setObjectName(QLatin1String(d.jmeno));
        *tlacitka[i] = r;
        auto* otaznik = new QPushButton(QStringLiteral("?"), typ);
        otaznik->setObjectName(QLatin1String(d.napoveda));
        // Without this, the help button would become the dialog's default button while focused,
        // and Enter would show help instead of confirming.
        otaznik->setAutoDefault(false);
        // Just wide enough for the "?" glyph plus 16 pixels of padding.
        otaznik->setFixedWidth(otaznik->fontMetrics().horizontalAdvance(QStringLiteral("?")) + 16);
        // d refers to the static table element, not to a copy, so it is still valid whenever the
        // button is clicked later.
        connect(otaznik, &QPushButton::clicked, this, [this, &d] { ui_.zprava(d.vysvetleni); });
        mrizka->addWidget(r, int(i), 0);
        mrizka->addWidget(otaznik, int(i), 1);
    }
    // The starting choice, and also the kind ButtonOKClick falls back to when no other button is
    // checked.
    RadioButtonZmena_->setChecked(true);

    EditParametr_ = edit("128", "EditParametr", this);
    EditStep_ = edit("10", "EditStep", this);
    auto* hodnoty = new QFormLayout;
    hodnoty->addRow(QStringLiteral("Parametr:"), EditParametr_);
    hodnoty->addRow(QStringLiteral("Krok:"), EditStep_);

    auto* smer = new QGroupBox(QStringLiteral("Směr proudu"), this);
    smer->setObjectName(QStringLiteral("GroupBoxSmerProudu"));
    EditUhelStupne_ = edit("0", "EditUhelStupne", smer);
    EditUhelRadiany_ = edit("0", "EditUhelRadiany", smer);
    auto* smerRozlozeni = new QFormLayout(smer);
    auto* vysvetleni = new QLabel(QStringLiteral("0° proud zleva doprava, 90° zdola nahoru"), smer);
    vysvetleni->setObjectName(QStringLiteral("LabelSmerProudu"));
    smerRozlozeni->addRow(vysvetleni);
    smerRozlozeni->addRow(QStringLiteral("Stupně:"), EditUhelStupne_);
    smerRozlozeni->addRow(QStringLiteral("PI radiány:"), EditUhelRadiany_);

    // e is captured by value, so each connection cleans its own edit.
    for (QLineEdit* e : {EditParametr_, EditStep_, EditUhelStupne_, EditUhelRadiany_})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { opustEdit(e); });

    const TlacitkaOkStorno ok = vytvorTlacitkaOkStorno(this);
    connect(ok.ok, &QPushButton::clicked, this, &TFormDetekceZmenaUroven::ButtonOKClick);
    connect(ok.storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(typ);
    sloupec->addLayout(hodnoty);
    sloupec->addWidget(smer);
    sloupec->addStretch();
    sloupec->addLayout(ok.radek);
}

// Leaving the degrees edit with 90 writes 0.5 (90 / 180) into the radians edit. Leaving the
// radians edit with 0.25 writes 45 into degrees. QLineEdit::setText clears the modified flag of
// the edit it rewrites.
void TFormDetekceZmenaUroven::opustEdit(QLineEdit* e)
{
    e->setText(ocistiRealneCislo(e->text()));
    if (e == EditUhelStupne_)
        EditUhelRadiany_->setText(realNaText(hodnota(EditUhelStupne_) / 180));
    else if (e == EditUhelRadiany_)
        EditUhelStupne_->setText(realNaText(hodnota(EditUhelRadiany_) * 180));
}

void TFormDetekceZmenaUroven::ButtonOKClick()
{
    // The edit being typed in is left first, so that its rules run before the values
    // are read (a click on OK does not always take the focus).
    for (QLineEdit* e : {EditParametr_, EditStep_, EditUhelStupne_, EditUhelRadiany_})
        if (e->isModified())
            opustEdit(e);
    // Any button other than Uroven, Pomer or Pata maps to Zmena.
    typDetekce_ = RadioButtonUroven_->isChecked() ? tdvrUroven
                  : RadioButtonPomer_->isChecked() ? tdvrPomer
                  : RadioButtonPata_->isChecked()  ? tdvrPata
                                                    : tdvrZmena;
    // The step is taken exactly as read, without bounds.
    step_ = hodnota(EditStep_);
    parametr_ = hodnota(EditParametr_);
    // Written as a negated comparison so that both negative values and NaN become 0.
    if (!(parametr_ >= 0))
        parametr_ = 0;
    // For the ratio kind the parameter is a percentage, so 150 becomes 100; the other kinds have
    // no upper bound.
    if (typDetekce_ == tdvrPomer && parametr_ > 100)
        parametr_ = 100;
    // Only the radians edit is read; it holds multiples of π, so 0.5 gives π/2 ≈ 1.5708. opustEdit
    // keeps the degrees edit in step with it.
    uhel_ = hodnota(EditUhelRadiany_) * std::numbers::pi;
    ok_ = true;
    accept();
}

} // namespace fravo
