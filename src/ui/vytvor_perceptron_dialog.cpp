/*
 * Builds the perceptron settings window once in sestav, which both constructors share. Whether
 * pixelu_ is set decides if the neighbourhood combo and the pattern-count edit exist at all. The
 * input count is recomputed whenever the combo or a radio button changes, and shown in a disabled
 * edit. Hidden layer sizes live in skryteVrstvy_, and the list widget is rebuilt from them after
 * every add, remove or move. OK checks η, λ and then the counts, and copies them into the members
 * and sets ok_ only when every check passes; go reads the members back only then.
 */
#include "ui/vytvor_perceptron_dialog.h"

#include "ui/ok_storno_buttons.h"

#include "core/interaction.h"
#include "core/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace fravo {
namespace {

// Creates an edit with an object name. With jenCislice set, a validator accepts only digits or
// empty text, so no sign, point or space can be typed.
QLineEdit* novyEdit(QWidget* rodic, const char* jmeno, const QString& text, bool jenCislice)
{
    auto* edit = new QLineEdit(text, rodic);
    edit->setObjectName(QLatin1String(jmeno));
    if (jenCislice)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QPushButton* novyButton(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* button = new QPushButton(text, rodic);
    button->setObjectName(QLatin1String(jmeno));
    // Without autoDefault, pressing Enter in an edit does not fire this button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

bool TFormVytvorPerceptron::go(Interaction& ui, int32_t& apocetVstupu, TSeznamInt& apoctyNeuronuSkrytychVrstev,
                               double& alambda, double& aeta, int32_t& apocetVzoru, int32_t& aPocetIteraciUceni,
                               TTypVstupuPerceptronNeural& atypVstupu, QWidget* parent)
{
    // The window lives on the stack for the modal run. The exec result is ignored, and ok() alone
    // decides; Cancel and closing the window both leave ok_ false.
    TFormVytvorPerceptron f(ui, parent);
    f.exec();
    if (!f.ok())
        return false;
    apocetVstupu = f.pocetVstupu();
    apoctyNeuronuSkrytychVrstev = f.skryteVrstvy();
    alambda = f.lambda();
    aeta = f.eta();
    apocetVzoru = f.pocetVzoru();
    aPocetIteraciUceni = f.pocetIteraci();
    atypVstupu = f.typVstupu();
    return true;
}

int32_t TFormVytvorPerceptron::pocetVstupuPro(const QString& okoli, bool rgb)
{
    // Any text other than "3x3" or "5x5", "7x7" included, counts 49 pixels. For example, "5x5"
    // with RGB gives 3 × 25 = 75 inputs.
    int32_t pixelu = 49;
    if (okoli == QLatin1String("3x3"))
        pixelu = 9;
    else if (okoli == QLatin1String("5x5"))
        pixelu = 25;
    return rgb ? 3 * pixelu : pixelu;
}

TFormVytvorPerceptron::TFormVytvorPerceptron(Interaction& ui, QWidget* parent)
    : QDialog(parent), ui_(ui)
{
    sestav();
}

TFormVytvorPerceptron::TFormVytvorPerceptron(Interaction& ui, int32_t pixelu, QWidget* parent)
    : QDialog(parent), ui_(ui), pixelu_(pixelu)
{
    sestav();
}

void TFormVytvorPerceptron::sestav()
{
    setWindowTitle(QStringLiteral("Vícevrstvá perceptronová neuronová síť"));

    // --- the structure of the network
    auto* GroupBox1 = new QGroupBox(QStringLiteral("Struktura sítě"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));

    // pixelu_ is set only by the fixed-grid constructor, and then there is no neighbourhood to
    // choose.
    if (!pixelu_) {
        ComboBoxOkoli_ = new QComboBox(GroupBox1);
        ComboBoxOkoli_->setObjectName(QStringLiteral("ComboBoxOkoli"));
        ComboBoxOkoli_->addItems({QStringLiteral("3x3"), QStringLiteral("5x5"), QStringLiteral("7x7")});
        // Index 1 preselects "5x5", so the first count shown is 25.
        ComboBoxOkoli_->setCurrentIndex(1);
    }

    RadioButtonSvetelnaIntenzita_ = new QRadioButton(QStringLiteral("Světelná intenzita"), GroupBox1);
    RadioButtonSvetelnaIntenzita_->setObjectName(QStringLiteral("RadioButtonSvetelnaIntenzita"));
    RadioButtonSvetelnaIntenzita_->setChecked(true);
    RadioButtonRGB_ = new QRadioButton(QStringLiteral("RGB"), GroupBox1);
    RadioButtonRGB_->setObjectName(QStringLiteral("RadioButtonRGB"));

    EditPocetVstupu_ = novyEdit(GroupBox1, "EditPocetVstupu", QStringLiteral("1"), false);
    // The count is derived and never typed; only prepocitejPocetVstupu writes it.
    EditPocetVstupu_->setEnabled(false);

    ListBoxSkryteVrstvy_ = new QListWidget(GroupBox1);
    ListBoxSkryteVrstvy_->setObjectName(QStringLiteral("ListBoxSkryteVrstvy"));
    ListBoxSkryteVrstvy_->setSelectionMode(QAbstractItemView::SingleSelection);

    EditNovaSV_ = novyEdit(GroupBox1, "EditNovaSV", QString(), true);
    ButtonPridatSV_ = novyButton(GroupBox1, "ButtonPridatSV", QStringLiteral("Přidat"));
    ButtonOdebratSV_ = novyButton(GroupBox1, "ButtonOdebratSV", QStringLiteral("Odebrat"));
    BitBtnUp_ = novyButton(GroupBox1, "BitBtnUp", QString());
    BitBtnUp_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BitBtnDown_ = novyButton(GroupBox1, "BitBtnDown", QString());
    BitBtnDown_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));

    // The λ and η edits accept any text; they are checked only when OK is pressed.
    EditLambda_ = novyEdit(GroupBox1, "EditLambda", QStringLiteral("1"), false);
    EditLambda_->setToolTip(QStringLiteral("Parametr aktivační funkce"));

    auto* vstupy = new QGridLayout;
    // For a fixed grid, row 0 stays empty. The other rows keep their fixed indices.
    if (ComboBoxOkoli_) {
        vstupy->addWidget(new QLabel(QStringLiteral("Okolí:"), GroupBox1), 0, 0);
        vstupy->addWidget(ComboBoxOkoli_, 0, 1);
    }
    vstupy->addWidget(RadioButtonSvetelnaIntenzita_, 1, 0, 1, 2);
    vstupy->addWidget(RadioButtonRGB_, 2, 0, 1, 2);
    vstupy->addWidget(new QLabel(QStringLiteral("Počet vstupů:"), GroupBox1), 3, 0);
    vstupy->addWidget(EditPocetVstupu_, 3, 1);

    auto* posun = new QVBoxLayout;
    posun->addWidget(BitBtnUp_);
    posun->addWidget(BitBtnDown_);
    posun->addStretch();
    auto* seznam = new QHBoxLayout;
    seznam->addWidget(ListBoxSkryteVrstvy_);
    seznam->addLayout(posun);

    auto* nova = new QHBoxLayout;
    nova->addWidget(new QLabel(QStringLiteral("Nová vrstva:"), GroupBox1));
    nova->addWidget(EditNovaSV_);
    nova->addWidget(ButtonPridatSV_);
    nova->addWidget(ButtonOdebratSV_);

    auto* lambda = new QHBoxLayout;
    lambda->addWidget(new QLabel(QStringLiteral("Lambda:"), GroupBox1));
    lambda->addWidget(EditLambda_);

    auto* struktura = new QVBoxLayout(GroupBox1);
    struktura->addLayout(vstupy);
    struktura->addWidget(new QLabel(QStringLiteral("Počty neuronů skrytých vrstev:"), GroupBox1));
    struktura->addLayout(seznam);
    struktura->addLayout(nova);
    struktura->addLayout(lambda);

    // --- learning
    auto* GroupBox2 = new QGroupBox(QStringLiteral("Parametry učení"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    // The pattern count is asked for only without a fixed grid; otherwise pocetVzoru_ keeps its
    // default of 10.
    if (!pixelu_)
        EditCelkovyPocetVzoru_ = novyEdit(GroupBox2, "EditCelkovyPocetVzoru", QStringLiteral("10"), true);
    EditEta_ = novyEdit(GroupBox2, "EditEta", QStringLiteral("1"), false);
    EditEta_->setToolTip(QStringLiteral("Parametr učení"));
    EditPocetIteraci_ = novyEdit(GroupBox2, "EditPocetIteraci", QStringLiteral("10000"), true);
    auto* uceni = new QGridLayout(GroupBox2);
    if (EditCelkovyPocetVzoru_) {
        uceni->addWidget(new QLabel(QStringLiteral("Celkový počet vzorů:"), GroupBox2), 0, 0);
        uceni->addWidget(EditCelkovyPocetVzoru_, 0, 1);
    }
    uceni->addWidget(new QLabel(QStringLiteral("Eta:"), GroupBox2), 1, 0);
    uceni->addWidget(EditEta_, 1, 1);
    uceni->addWidget(new QLabel(QStringLiteral("Počet iterací učení:"), GroupBox2), 2, 0);
    uceni->addWidget(EditPocetIteraci_, 2, 1);

    const TlacitkaOkStorno tlacitka = vytvorTlacitkaOkStorno(this);
    ButtonOK_ = tlacitka.ok;
    ButtonStorno_ = tlacitka.storno;

    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(GroupBox1);
    sloupec->addWidget(GroupBox2);
    sloupec->addLayout(tlacitka.radek);

    if (ComboBoxOkoli_)
        connect(ComboBoxOkoli_, &QComboBox::currentTextChanged, this, [this] { prepocitejPocetVstupu(); });
    // Both radio buttons are connected, so one switch emits two toggled signals, and the count is
    // recomputed twice with the same result.
    connect(RadioButtonSvetelnaIntenzita_, &QRadioButton::toggled, this, [this] { prepocitejPocetVstupu(); });
    connect(RadioButtonRGB_, &QRadioButton::toggled, this, [this] { prepocitejPocetVstupu(); });
    connect(ButtonPridatSV_, &QPushButton::clicked, this, &TFormVytvorPerceptron::ButtonPridatSVClick);
    connect(ButtonOdebratSV_, &QPushButton::clicked, this, &TFormVytvorPerceptron::ButtonOdebratSVClick);
    connect(BitBtnUp_, &QPushButton::clicked, this, [this] { posunVybranou(-1); });
    connect(BitBtnDown_, &QPushButton::clicked, this, [this] { posunVybranou(+1); });
    connect(ButtonOK_, &QPushButton::clicked, this, &TFormVytvorPerceptron::ButtonOKClick);
    connect(ButtonStorno_, &QPushButton::clicked, this, &QDialog::reject);

    // Fills the count edit before the window is shown, for example 25 for the default "5x5" with
    // light intensity.
    prepocitejPocetVstupu();
}

TTypVstupuPerceptronNeural TFormVytvorPerceptron::typVstupu() const
{
    // The two radio buttons share a group box and are exclusive, so anything other than intensity
    // is RGB.
    return RadioButtonSvetelnaIntenzita_->isChecked() ? TVPNLightIntensity : TVPNRGB;
}

void TFormVytvorPerceptron::prepocitejPocetVstupu()
{
    const bool rgb = RadioButtonRGB_->isChecked();
    // With a fixed grid of 6 × 5 = 30 pixels, RGB gives 90 inputs. ComboBoxOkoli_ is used only
    // when pixelu_ is empty, which is exactly when it was created.
    pocetVstupu_ = pixelu_ ? *pixelu_ * (rgb ? 3 : 1) : pocetVstupuPro(ComboBoxOkoli_->currentText(), rgb);
    EditPocetVstupu_->setText(QString::number(pocetVstupu_));
}

void TFormVytvorPerceptron::naplnSeznam(int vybrany)
{
    // Rebuilds every row from skryteVrstvy_, numbered from 1, for example "2 - 15". A vybrany of
    // -1 leaves no row current.
    ListBoxSkryteVrstvy_->clear();
    for (size_t k = 0; k < skryteVrstvy_.size(); ++k)
        ListBoxSkryteVrstvy_->addItem(QStringLiteral("%1 - %2").arg(k + 1).arg(skryteVrstvy_[k]));
    ListBoxSkryteVrstvy_->setCurrentRow(vybrany);
}

void TFormVytvorPerceptron::ButtonPridatSVClick()
{
    const QString text = EditNovaSV_->text();
    if (text.isEmpty())
        return;
    // Digits only, but more of them than an integer holds reads as 0: no layer.
    const int32_t velikost = text.toInt();
    // The edit is cleared even when the value is then rejected.
    EditNovaSV_->clear();
    // A zero such as "0" or "000" adds no layer.
    if (velikost <= 0)
        return;
    skryteVrstvy_.push_back(velikost);
    // The new last layer becomes current, so Up and Down act on it at once.
    naplnSeznam(int(skryteVrstvy_.size()) - 1);
}

void TFormVytvorPerceptron::ButtonOdebratSVClick()
{
    const int vybrany = ListBoxSkryteVrstvy_->currentRow();
    if (vybrany < 0 || vybrany >= int(skryteVrstvy_.size()))
        return;
    skryteVrstvy_.erase(skryteVrstvy_.begin() + vybrany);
    // Selects the row that moved into the removed one's place, or the new last row. After the only
    // layer is removed this is -1, which means no selection.
    naplnSeznam(std::min(vybrany, int(skryteVrstvy_.size()) - 1));
}

void TFormVytvorPerceptron::posunVybranou(int smer)
{
    const int vybrany = ListBoxSkryteVrstvy_->currentRow();
    if (vybrany < 0 || vybrany >= int(skryteVrstvy_.size()))
        return;
    const int cil = vybrany + smer;
    // Up on the first row or Down on the last does nothing.
    if (cil < 0 || cil >= int(skryteVrstvy_.size()))
        return;
    // Swaps two sizes and keeps the selection on the moved one. For example, [10, 20, 30] with Up
    // on row 2 gives [10, 30, 20] with row 1 current.
    std::swap(skryteVrstvy_[size_t(vybrany)], skryteVrstvy_[size_t(cil)]);
    naplnSeznam(cil);
}

bool TFormVytvorPerceptron::prevezmiKladneCele(QLineEdit* edit, const QString& pole, int32_t& hodnota)
{
    bool ok = false;
    // Surrounding spaces are dropped. Empty text, non-digits or a value too large for an int fail
    // the conversion, and zero fails the v < 1 check.
    const int32_t v = edit->text().trimmed().toInt(&ok);
    if (!ok || v < 1) {
        ui_.zprava(QStringLiteral("%1 musí být kladné celé číslo.").arg(pole));
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    hodnota = v;
    return true;
}

void TFormVytvorPerceptron::ButtonOKClick()
{
    // The button takes the focus first, as leaving an edit would.
    ButtonOK_->setFocus(Qt::OtherFocusReason);
    // Checks write into locals, and the members change only after every check has passed. A
    // rejected OK therefore leaves earlier values as they were.
    double eta = eta_;
    // η is read as a real number against the bounds 0.5 and 1.5. The order η, λ, patterns,
    // iterations decides which field the user is sent to first.
    if (!overVstup(ui_, EditEta_->text(), TypVstupu::realneTeckou, 0.5, 1.5, true, true, eta)) {
        EditEta_->setFocus(Qt::OtherFocusReason);
        return;
    }
    double lambda = lambda_;
    // λ is read the same way against the bounds 0.5 and 1.
    if (!overVstup(ui_, EditLambda_->text(), TypVstupu::realneTeckou, 0.5, 1, true, true, lambda)) {
        EditLambda_->setFocus(Qt::OtherFocusReason);
        return;
    }
    int32_t vzoru = pocetVzoru_;
    // Skipped for a fixed grid, where pocetVzoru_ stays 10.
    if (EditCelkovyPocetVzoru_
        && !prevezmiKladneCele(EditCelkovyPocetVzoru_, QStringLiteral("Celkový počet vzorů"), vzoru))
        return;
    int32_t iteraci = pocetIteraci_;
    if (!prevezmiKladneCele(EditPocetIteraci_, QStringLiteral("Počet iterací učení"), iteraci))
        return;
    eta_ = eta;
    lambda_ = lambda;
    pocetVzoru_ = vzoru;
    pocetIteraci_ = iteraci;
    // Only this line sets ok_; go and ok() rely on it.
    ok_ = true;
    accept();
}

} // namespace fravo
