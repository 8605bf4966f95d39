// The page "Malování": the colour area with its swatches, the pen shape, the outline
// thickness and the colour tools that work inside the active region.
#include "ui/main_window.h"

#include "ui/main_window_swatch.h"
#include "ui/vyber_tvaru_pera_dialog.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/text.h"
#include "document/fravo_image.h"
#include "operations/painting/painting_ops.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fravo {
namespace {

// Ten standard colours. Their order gives the swatch names ImageB1 to ImageB10 and the grid
// columns 2 to 11, and ImagesStandardniBarvy_ is indexed over this whole array.
constexpr std::array<TColor, 10> GstandardniBarvy{0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000,
                                                  0x00FFFF, 0xFF00FF, 0xFFFF00, 0x7F7F7F, 0x0A29AE};

// Creates a 20 by 20 swatch with the given object name and paints it with the given colour.
Swatch* vzorek(QWidget* rodic, const QString& jmeno, TColor barva)
{
    auto* s = new Swatch(20, 20, rodic);
    s->setObjectName(jmeno);
    vybarviVzorek(*s, barva);
    return s;
}

} // namespace

QWidget* TFormMain::vytvorPaletu()
{
    // The group box is created without a parent and is adopted when the caller adds it to the
    // page's layout.
    auto* barva = new QGroupBox(QStringLiteral("Barva"));
    auto* mriz = new QGridLayout(barva);
    mriz->setHorizontalSpacing(3);
    mriz->setVerticalSpacing(3);

    ImageBL_ = vzorek(barva, QStringLiteral("ImageBL"), 0x000000);
    ImageBR_ = vzorek(barva, QStringLiteral("ImageBR"), 0xFFFFFF);
    ImageBK_ = vzorek(barva, QStringLiteral("ImageBK"), 0xFFFFFF);
    auto* aktualni = new QHBoxLayout;
    aktualni->setSpacing(4);
    aktualni->addWidget(new QLabel(QStringLiteral("L"), barva));
    aktualni->addWidget(ImageBL_);
    aktualni->addSpacing(8);
    aktualni->addWidget(new QLabel(QStringLiteral("R"), barva));
    aktualni->addWidget(ImageBR_);
    aktualni->addStretch();
    aktualni->addWidget(new QLabel(QStringLiteral("Kapátko:"), barva));
    aktualni->addWidget(ImageBK_);
    // Row 0 spans 12 columns: two for the row captions and ten for the standard swatches.
    mriz->addLayout(aktualni, 0, 0, 1, 12);

    mriz->addWidget(new QLabel(QStringLiteral("Standardní:"), barva), 1, 0, 1, 2);
    for (size_t i = 0; i < GstandardniBarvy.size(); ++i) {
        ImagesStandardniBarvy_[i] = vzorek(barva, QStringLiteral("ImageB%1").arg(i + 1), GstandardniBarvy[i]);
        mriz->addWidget(ImagesStandardniBarvy_[i], 1, int(i) + 2);
    }
    mriz->addWidget(new QLabel(QStringLiteral("Vlastní:"), barva), 2, 0, 1, 2);
    // The custom swatches start white and fill row 2 from column 2 onward, one column per element
    // of ImagesVlastniBarvy_.
    for (size_t i = 0; i < ImagesVlastniBarvy_.size(); ++i) {
        ImagesVlastniBarvy_[i] = vzorek(barva, QStringLiteral("ImageBV%1").arg(i + 1), 0xFFFFFF);
        mriz->addWidget(ImagesVlastniBarvy_[i], 2, int(i) + 2);
        Swatch* s = ImagesVlastniBarvy_[i];
        // Only custom swatches react to a double-click, which lets the user choose their colour.
        connect(s, &Swatch::dvojklik, this, [this, s] { ImageBVDblClick(s); });
    }

    // Pressing any swatch in this list picks up its colour: the standard ones, the custom ones and
    // the eyedropper result ImageBK_. ImageBL_ and ImageBR_ are left out, so pressing them does
    // nothing.
    std::vector<Swatch*> paleta(ImagesStandardniBarvy_.begin(), ImagesStandardniBarvy_.end());
    paleta.insert(paleta.end(), ImagesVlastniBarvy_.begin(), ImagesVlastniBarvy_.end());
    paleta.push_back(ImageBK_);
    for (Swatch* s : paleta)
        connect(s, &Swatch::stisknuto, this, [this, s](Qt::MouseButton b) { ImageBarvaPaletyMouseDown(s, b); });

    // Beside the colours: the pen and the outline.
    auto* pero = new QGridLayout;
    pero->addWidget(new QLabel(QStringLiteral("Tvar pera:"), barva), 0, 0);
    ImageTvarPera_ = new QLabel(barva);
    ImageTvarPera_->setObjectName(QStringLiteral("ImageTvarPera"));
    ImageTvarPera_->setFixedSize(TFormVyberTvaruPera::strana, TFormVyberTvaruPera::strana);
    // A QLabel has no click signal, so mouse events on the pen-shape preview reach the window
    // through its eventFilter.
    ImageTvarPera_->installEventFilter(this);
    pero->addWidget(ImageTvarPera_, 0, 1);
    pero->addWidget(new QLabel(QStringLiteral("Tloušťka obrysu:"), barva), 1, 0);
    EditTloustkaObrysu_ = new QLineEdit(QStringLiteral("1"), barva);
    EditTloustkaObrysu_->setObjectName(QStringLiteral("EditTloustkaObrysu"));
    EditTloustkaObrysu_->setFixedWidth(32);
    // The thickness edit is filtered in the same way.
    EditTloustkaObrysu_->installEventFilter(this);
    pero->addWidget(EditTloustkaObrysu_, 1, 1);
    auto* obrys = new QRadioButton(QStringLiteral("Obrys"), barva);
    obrys->setObjectName(QStringLiteral("RadioButtonObrys"));
    obrys->setChecked(true);
    RadioButtonVypln_ = new QRadioButton(QStringLiteral("Výplň"), barva);
    RadioButtonVypln_->setObjectName(QStringLiteral("RadioButtonVypln"));
    pero->addWidget(obrys, 2, 0);
    pero->addWidget(RadioButtonVypln_, 2, 1);
    // The pen controls take column 13 across all three rows. Column 12 is left empty with a
    // minimum width of 12 px as a gap after the colour grid.
    mriz->addLayout(pero, 0, 13, 3, 1);
    mriz->setColumnMinimumWidth(12, 12);
    return barva;
}

QWidget* TFormMain::vytvorNastrojeMalovani()
{
    auto* nastroje = new QWidget;
    auto* mriz = new QGridLayout(nastroje);
    mriz->setContentsMargins(0, 0, 0, 0);
    // This local tlacitko hides the helper of the same name used on the other pages, and it builds
    // its buttons directly.
    const auto tlacitko = [&](const char* jmeno, const QString& text, const QString& tip, int r, int s,
                              std::function<void(TFravoImage&)> operace) {
        auto* b = new QPushButton(text, nastroje);
        b->setObjectName(QLatin1String(jmeno));
        b->setToolTip(tip);
        // The operation is moved into the click handler, which keeps it for the button's lifetime.
        connect(b, &QPushButton::clicked, this, [this, operace = std::move(operace)] { namalujTlacitkem(operace); });
        mriz->addWidget(b, r, s);
    };
    // These lambdas capture this, not the colours. barvaPeraL_, barvaPeraP_ and tvarPera_ are
    // therefore read at click time, so later palette picks take effect.
    tlacitko("BitBtnVypln", QStringLiteral("Výplň"), {}, 0, 0, [this](TFravoImage& d) { VyplnUV(d, barvaPeraL_); });
    tlacitko("BitBtnOhraniceni", QStringLiteral("Ohraničení"), {}, 1, 0,
             [this](TFravoImage& d) { OhraniceniUV(d, barvaPeraL_, tvarPera_); });
    tlacitko("BitBtnBarevnyOrezOblasti", QStringLiteral("Bařevný ořez"), {}, 2, 0,
             [this](TFravoImage& d) { BarevnyOrezUV(d, barvaPeraP_); });
    tlacitko("BitBtnNahradBarvu", QStringLiteral("Nahraď barvu"),
             QStringLiteral("Nahradí všechny výskyty pravé barvy barvou levou"), 0, 1,
             [this](TFravoImage& d) { NahradBarvuUV(d, barvaPeraP_, barvaPeraL_); });
    tlacitko("BitBtnOhranicBarvu", QStringLiteral("Ohranič barvu"), QStringLiteral("Ohraničí pravou barvu barvou levou"),
             1, 1, [this](TFravoImage& d) { OhranicBarvuUV(d, barvaPeraL_, barvaPeraP_); });
    tlacitko("BitBtnVypichniBarvu", QStringLiteral("Vypíchni barvu"),
             QStringLiteral("Vše kromě pravé barvy nahradí barvou levou"), 2, 1,
             [this](TFravoImage& d) { VypichniBarvuUV(d, barvaPeraL_, barvaPeraP_); });
    return nastroje;
}

// Without an active image a click does nothing. Otherwise the operation runs on that image through
// proved, and the window state is refreshed afterwards.
void TFormMain::namalujTlacitkem(const std::function<void(TFravoImage&)>& operace)
{
    if (!aktivImage_)
        return;
    proved([&] { operace(*aktivImage_); });
    obnovStavOkna();
}

// A left press sets the left pen colour and its preview. Any other button, including the middle
// one, sets the right pen.
void TFormMain::ImageBarvaPaletyMouseDown(Swatch* vzorek, Qt::MouseButton tlacitko)
{
    const TColor barva = vzorek->barva();
    if (tlacitko == Qt::LeftButton) {
        vybarviVzorek(*ImageBL_, barva);
        barvaPeraL_ = barva;
    } else {
        vybarviVzorek(*ImageBR_, barva);
        barvaPeraP_ = barva;
    }
}

// Uses the vyberBarvy_ hook when it is set, otherwise the Qt colour dialog. A cancelled dialog
// returns an invalid colour and changes nothing. Only the swatch is recoloured; the pen colours
// change when the swatch is pressed.
void TFormMain::ImageBVDblClick(Swatch* vzorek)
{
    std::optional<TColor> vybrana;
    if (vyberBarvy_) {
        vybrana = vyberBarvy_(vzorek->barva());
    } else {
        const QColor c = QColorDialog::getColor(naQColor(vzorek->barva()), this);
        if (c.isValid())
            vybrana = zQColor(c);
    }
    if (vybrana)
        vybarviVzorek(*vzorek, *vybrana);
}

// Uses the vyberTvaruPera_ hook when it is set, otherwise the shape dialog. A cancelled choice or
// an empty point list keeps the previous pen shape and preview.
void TFormMain::ImageTvarPeraClick()
{
    std::optional<TSeznamBodu> tvar;
    if (vyberTvaruPera_) {
        tvar = vyberTvaruPera_();
    } else {
        TSeznamBodu vybrany;
        if (TFormVyberTvaruPera::go(vybrany, this))
            tvar = std::move(vybrany);
    }
    if (!tvar || tvar->empty())
        return;
    tvarPera_ = *tvar;
    TFormVyberTvaruPera::VykresliTvarPera(*ImageTvarPera_, tvarPera_);
}

// Accepts only whole numbers from 1 to 5. For example, "7" parses but is rejected as out of range,
// and "abc" throws ChybaKonverze, whose message quotes the text. Both cases restore the last valid
// thickness in the edit before the message is shown.
void TFormMain::EditTloustkaObrysuExit()
{
    const QString text = EditTloustkaObrysu_->text();
    QString chyba;
    try {
        const int32_t t = textNaCele(text);
        if (t >= 1 && t <= 5) {
            tloustkaPera_ = t;
            return;
        }
        chyba = QStringLiteral("Číslo musí být v intervalu <1-5>.");
    } catch (const ChybaKonverze&) {
        chyba = QLatin1Char('"') + text + QStringLiteral("\" není celé číslo v intervalu <1-5>.");
    }
    EditTloustkaObrysu_->setText(QString::number(tloustkaPera_));
    ui_.zprava(chyba);
    // The focus goes back once the focus change that left the edit has finished.
    QTimer::singleShot(0, EditTloustkaObrysu_, [e = EditTloustkaObrysu_] { e->setFocus(Qt::OtherFocusReason); });
}

// Returns the pen colour that is not in use. For example, with L black, P white and the used
// colour white, it returns black. If the used colour matches neither pen, it returns the right
// colour.
TColor TFormMain::barvaVnitrku() const
{
    return barvaPeraPouzivana_ == barvaPeraP_ ? barvaPeraL_ : barvaPeraP_;
}

} // namespace fravo
