/*
 * Builds and runs the "Oblast v sekvenci" window. It holds a frame list with enable checks, the
 * selected frame's origin, boundary and fitted-line values, the resultant over the frames, and
 * tabs for the preview and the plot. All state lives in data_, an OblastVSekvenci built from the
 * loaded trace. Each computing button calls one method on data_, reports a non-empty error text
 * through ui_ and then calls obnovOkno, which repaints the preview, refills every field and
 * rebuilds the plot. The preview, the plot and the exports all read the same data_, and the
 * window's iniDir_ is handed back to the caller of go.
 */
#include "ui/oblast_v_sekvenci_window.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "core/progress.h"
#include "core/rounding.h"
#include "core/text.h"
#include "evaluation/number_text.h"
#include "evaluation/region_sequence_export.h"
#include "ui/click_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

// Beyond this many outline points in all frames together the automatic origins take
// long enough to deserve a progress window with Storno.
constexpr size_t dlouheObrysy = 2000;

// The position of each text is the mode that vykresliNahled reads from ComboBoxNahled_, so the
// order must stay as it is.
const char* const GrezimyNahledu[5] = {"Tvar, body a přímky aktuální oblasti", "Body povolených oblastí",
                                       "Přímky povolených oblastí", "Body všech oblastí", "Přímky všech oblastí"};

const char* const GnazvyHodnot[15] = {"a1",    "b1",    "c1",    "Rad 1",   "Deg 1",  "a2",    "b2",   "c2",
                                      "Rad 2", "Deg 2", "a osa", "b osa", "c osa", "Rad osa", "Deg osa"};

// Every value field is capped at 70 pixels wide; the read-only ones only display results.
QLineEdit* pole(QWidget* rodic, const QString& jmeno, bool jenProCteni)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setReadOnly(jenProCteni);
    e->setMaximumWidth(70);
    return e;
}

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    // autoDefault is off so that Return never presses a focused button; keyPressEvent handles
    // Return instead.
    b->setAutoDefault(false);
    return b;
}

// The fields of a group of five values (a, b, c, Rad, Deg) of three lines.
void mrizkaHodnot(QGridLayout* mriz, QWidget* rodic, QLineEdit* pole_[15], const QString& predpona)
{
    for (int i = 0; i < 15; ++i) {
        const QString nazev = QString::fromLatin1(GnazvyHodnot[i]);
        mriz->addWidget(new QLabel(nazev + QLatin1Char(':'), rodic), i / 5, 2 * (i % 5));
        // Object names drop the space, so prefix "Edit" with "Rad 1" gives "EditRad1". Index i
        // lands in row i/5 and column 2*(i%5)+1; for example, i = 7 (c2) goes to row 1, column 5.
        pole_[i] = pole(rodic, predpona + QString(nazev).remove(QLatin1Char(' ')), true);
        mriz->addWidget(pole_[i], i / 5, 2 * (i % 5) + 1);
    }
}

} // namespace

// The trace is loaded first. If nactiStopuOblasti throws Chyba, the message is shown, no window
// opens and aIniDir stays unchanged.
void TFormOblastVSekvenci::go(const QString& slozkaStopy, const TSeznamString& snimky, QString& aIniDir,
                              const Bitmap& refBMP, Interaction& ui, QWidget* parent)
{
    std::vector<SnimekStopy> stopa;
    try {
        stopa = nactiStopuOblasti(slozkaStopy, snimky);
    } catch (const Chyba& e) {
        ui.zprava(e.zprava());
        return;
    }
    // snimky is also passed as the list of inputs, so the exports can refuse to overwrite those
    // files.
    TFormOblastVSekvenci okno(OblastVSekvenci(std::move(stopa)), refBMP, aIniDir, ui, parent, snimky);
    okno.exec();
    // The directory is copied back after the window closes, whichever way it was closed.
    aIniDir = okno.iniDir();
}

TFormOblastVSekvenci::TFormOblastVSekvenci(OblastVSekvenci data, const Bitmap& refBMP, const QString& iniDir,
                                           Interaction& ui, QWidget* parent, TSeznamString vstupy)
    : QDialog(parent), data_(std::move(data)), refBMP_(refBMP), ui_(ui), iniDir_(iniDir), vstupy_(std::move(vstupy))
{
    setWindowTitle(QStringLiteral("Oblast v sekvenci"));
    setObjectName(QStringLiteral("FormOblastVSekvenci"));

    // Left: the frames.
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(new QLabel(QStringLiteral("Snímky:"), this));
    CheckListBoxOblasti_ = new QListWidget(this);
    CheckListBoxOblasti_->setObjectName(QStringLiteral("CheckListBoxOblasti"));
    CheckListBoxOblasti_->setMaximumWidth(180);
    // Each frame gets a checkable item named after its trace file, checked when the frame starts
    // enabled.
    for (const SnimekOblasti& s : data_.snimky) {
        auto* polozka = new QListWidgetItem(s.stopa.soubor, CheckListBoxOblasti_);
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        polozka->setCheckState(s.povolen ? Qt::Checked : Qt::Unchecked);
    }
    // The currentRowChanged connection is made further down, so selecting row 0 here does not call
    // obnovOkno before Image_ and the scale exist.
    CheckListBoxOblasti_->setCurrentRow(0);
    vlevo->addWidget(CheckListBoxOblasti_, 1);
    auto* vseNic = new QHBoxLayout;
    QPushButton* vse = tlacitko(this, "ButtonVse", QStringLiteral("Vše"));
    QPushButton* nic = tlacitko(this, "ButtonNic", QStringLiteral("Nic"));
    vseNic->addWidget(vse);
    vseNic->addWidget(nic);
    vlevo->addLayout(vseNic);

    // Middle: the selected frame.
    auto* oznacena = new QGroupBox(QStringLiteral("Označená oblast"), this);
    auto* stred = new QVBoxLayout(oznacena);

    auto* poc = new QGroupBox(QStringLiteral("Počátek proudu"), oznacena);
    auto* pocRadek = new QHBoxLayout(poc);
    EditPocX_ = pole(poc, QStringLiteral("EditPocX"), true);
    EditPocY_ = pole(poc, QStringLiteral("EditPocY"), true);
    pocRadek->addWidget(new QLabel(QStringLiteral("X:"), poc));
    pocRadek->addWidget(EditPocX_);
    pocRadek->addWidget(new QLabel(QStringLiteral("Y:"), poc));
    pocRadek->addWidget(EditPocY_);
    QPushButton* dopocitat = tlacitko(poc, "ButtonDopocitatPoc", QStringLiteral("Dopočítat"));
    QPushButton* zadat = tlacitko(poc, "ButtonZadatPoc", QStringLiteral("Zadat"));
    pocRadek->addWidget(dopocitat);
    pocRadek->addWidget(zadat);
    stred->addWidget(poc);

    auto* hra = new QGroupBox(QStringLiteral("Hranice"), oznacena);
    auto* hraMriz = new QGridLayout(hra);
    ListBoxHranice1_ = new QListWidget(hra);
    ListBoxHranice1_->setObjectName(QStringLiteral("ListBoxHranice1"));
    ListBoxHranice2_ = new QListWidget(hra);
    ListBoxHranice2_->setObjectName(QStringLiteral("ListBoxHranice2"));
    hraMriz->addWidget(ListBoxHranice1_, 0, 0, 3, 1);
    hraMriz->addWidget(ListBoxHranice2_, 0, 1, 3, 1);
    EditDistanceLimitOD_ = pole(hra, QStringLiteral("EditDistanceLimitOD"), false);
    EditDistanceLimitDO_ = pole(hra, QStringLiteral("EditDistanceLimitDO"), false);
    EditdiffDistance_ = pole(hra, QStringLiteral("EditdiffDistance"), false);
    auto* limit = new QHBoxLayout;
    limit->addWidget(new QLabel(QStringLiteral("Limit vzdálenosti:"), hra));
    limit->addWidget(EditDistanceLimitOD_);
    limit->addWidget(new QLabel(QStringLiteral("-"), hra));
    limit->addWidget(EditDistanceLimitDO_);
    limit->addWidget(new QLabel(QStringLiteral("%"), hra));
    hraMriz->addLayout(limit, 0, 2);
    auto* krok = new QHBoxLayout;
    krok->addWidget(new QLabel(QStringLiteral("Krok:"), hra));
    krok->addWidget(EditdiffDistance_);
    krok->addStretch();
    hraMriz->addLayout(krok, 1, 2);
    QPushButton* urcitHranici = tlacitko(hra, "ButtonUrcitHranici", QStringLiteral("Určit"));
    hraMriz->addWidget(urcitHranici, 2, 2);
    stred->addWidget(hra);

    auto* apr = new QGroupBox(QStringLiteral("Aproximace"), oznacena);
    auto* aprMriz = new QGridLayout(apr);
    mrizkaHodnot(aprMriz, apr, aproximace_, QStringLiteral("Edit"));
    QPushButton* urcitPrimky = tlacitko(apr, "ButtonUrcitPrimky", QStringLiteral("Určit"));
    aprMriz->addWidget(urcitPrimky, 3, 0, 1, 4);
    stred->addWidget(apr);

    // Bottom: the resultant.
    auto* vysl = new QGroupBox(QStringLiteral("Výslednice"), this);
    auto* vyslMriz = new QGridLayout(vysl);
    mrizkaHodnot(vyslMriz, vysl, vyslednice_, QStringLiteral("EditV"));
    const char* rozptylPopisy[6] = {"Rozptyl 1:", "S.O. 1:", "Rozptyl 2:", "S.O. 2:", "R. osa:", "S.O. osa:"};
    const char* rozptylJmena[6] = {"EditRozptyl1", "EditSO1", "EditRozptyl2", "EditSO2", "EditRozptylOsa", "EditSOOsa"};
    for (int i = 0; i < 6; ++i) {
        auto* popis = new QLabel(QString::fromUtf8(rozptylPopisy[i]), vysl);
        rozptyly_[i] = pole(vysl, QLatin1String(rozptylJmena[i]), true);
        if (i % 2 == 1) {
            popis->setToolTip(QStringLiteral("Směrodatná odchylka"));
            rozptyly_[i]->setToolTip(QStringLiteral("Směrodatná odchylka"));
        }
        vyslMriz->addWidget(popis, i / 2, 10 + 2 * (i % 2));
        vyslMriz->addWidget(rozptyly_[i], i / 2, 11 + 2 * (i % 2));
    }
    QPushButton* urcitVyslednici = tlacitko(vysl, "ButtonUrcitVyslednici", QStringLiteral("Určit"));
    CheckBoxVykresliVyslednici_ = new QCheckBox(QStringLiteral("Vykresli"), vysl);
    CheckBoxVykresliVyslednici_->setObjectName(QStringLiteral("CheckBoxVykresliVyslednici"));
    vyslMriz->addWidget(urcitVyslednici, 3, 0, 1, 4);
    vyslMriz->addWidget(CheckBoxVykresliVyslednici_, 3, 4, 1, 2);
    LabelVynechane_ = new QLabel(vysl);
    LabelVynechane_->setObjectName(QStringLiteral("LabelVynechane"));
    LabelVynechane_->setWordWrap(true);
    vyslMriz->addWidget(LabelVynechane_, 4, 0, 1, 14);

    // Right: the preview and the plot.
    auto* zalozky = new QTabWidget(this);
    auto* nahledStrana = new QWidget(zalozky);
    auto* nahledSloupec = new QVBoxLayout(nahledStrana);
    nahledSloupec->addWidget(new QLabel(QStringLiteral("Náhled:"), nahledStrana));
    ComboBoxNahled_ = new QComboBox(nahledStrana);
    ComboBoxNahled_->setObjectName(QStringLiteral("ComboBoxNahled"));
    for (const char* r : GrezimyNahledu)
        ComboBoxNahled_->addItem(QString::fromUtf8(r));
    nahledSloupec->addWidget(ComboBoxNahled_);
    // Clicks in the preview reach ImageMouseDown with their position in preview pixels.
    Image_ = new Nahled(obraz_, [this](Qt::MouseButton b, QPointF p) { ImageMouseDown(b, p); }, nahledStrana);
    Image_->setObjectName(QStringLiteral("Image"));
    auto* ramec = new QWidget(nahledStrana);
    // The preview sits in a fixed 300×300 frame; its own size is set further down from the union
    // box.
    ramec->setFixedSize(300, 300);
    auto* ramecSloupec = new QVBoxLayout(ramec);
    ramecSloupec->setContentsMargins(0, 0, 0, 0);
    ramecSloupec->addWidget(Image_, 0, Qt::AlignTop | Qt::AlignLeft);
    ramecSloupec->addStretch();
    nahledSloupec->addWidget(ramec);
    nahledSloupec->addStretch();
    zalozky->addTab(nahledStrana, QStringLiteral("Náhled"));

    auto* grafStrana = new QWidget(zalozky);
    auto* grafSloupec = new QVBoxLayout(grafStrana);
    graf_ = new QChartView(grafStrana);
    graf_->setObjectName(QStringLiteral("ChartViewPrubeh"));
    graf_->setRenderHint(QPainter::Antialiasing);
    graf_->setMinimumSize(360, 300);
    grafSloupec->addWidget(graf_, 1);
    auto* grafTlacitka = new QHBoxLayout;
    QPushButton* grafPng = tlacitko(grafStrana, "ButtonGrafPNG", QStringLiteral("Graf PNG"));
    QPushButton* grafSvg = tlacitko(grafStrana, "ButtonGrafSVG", QStringLiteral("Graf SVG"));
    grafTlacitka->addWidget(grafPng);
    grafTlacitka->addWidget(grafSvg);
    grafTlacitka->addStretch();
    grafSloupec->addLayout(grafTlacitka);
    zalozky->addTab(grafStrana, QStringLiteral("Graf"));

    auto* dole = new QHBoxLayout;
    QPushButton* csv = tlacitko(this, "ButtonCSVexport", QStringLiteral("CSV export"));
    QPushButton* exportAll = tlacitko(this, "ButtonExportAll", QStringLiteral("Kompletní export"));
    QPushButton* zavrit = tlacitko(this, "ButtonZavrit", QStringLiteral("Zavřít"));
    dole->addStretch();
    dole->addWidget(csv);
    dole->addWidget(exportAll);
    dole->addWidget(zavrit);

    auto* horni = new QHBoxLayout;
    horni->addLayout(vlevo);
    horni->addWidget(oznacena, 1);
    horni->addWidget(zalozky);
    auto* cele = new QVBoxLayout(this);
    cele->addLayout(horni, 1);
    cele->addWidget(vysl);
    cele->addLayout(dole);

    // spoj wraps a member-function pointer in a lambda so that each button calls its handler with
    // no arguments.
    const auto spoj = [this](QPushButton* b, void (TFormOblastVSekvenci::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    spoj(vse, &TFormOblastVSekvenci::ButtonVseClick);
    spoj(nic, &TFormOblastVSekvenci::ButtonNicClick);
    spoj(dopocitat, &TFormOblastVSekvenci::ButtonDopocitatPocClick);
    spoj(zadat, &TFormOblastVSekvenci::ButtonZadatPocClick);
    spoj(urcitHranici, &TFormOblastVSekvenci::ButtonUrcitHraniciClick);
    spoj(urcitPrimky, &TFormOblastVSekvenci::ButtonUrcitPrimkyClick);
    spoj(urcitVyslednici, &TFormOblastVSekvenci::ButtonUrcitVysledniciClick);
    spoj(csv, &TFormOblastVSekvenci::ButtonCSVexportClick);
    spoj(exportAll, &TFormOblastVSekvenci::ButtonExportAllClick);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    connect(grafPng, &QPushButton::clicked, this, [this] { ButtonGrafClick(false); });
    connect(grafSvg, &QPushButton::clicked, this, [this] { ButtonGrafClick(true); });
    // Any change of a check, including one made by the user, copies all checks into data_ and
    // redraws.
    connect(CheckListBoxOblasti_, &QListWidget::itemChanged, this, [this] { CheckListBoxOblastiClick(); });
    connect(CheckListBoxOblasti_, &QListWidget::currentRowChanged, this, [this] { obnovOkno(); });
    connect(ComboBoxNahled_, &QComboBox::currentIndexChanged, this, [this] { obnovOkno(); });
    connect(CheckBoxVykresliVyslednici_, &QCheckBox::toggled, this, [this] { obnovOkno(); });
    for (QLineEdit* e : {EditDistanceLimitOD_, EditDistanceLimitDO_, EditdiffDistance_})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(ocistiCeleCislo(e->text())); });

    // The scale fits the longer side of the union box into 300 pixels, and a zero side counts as
    // 1. For example, a 1200×600 box gives k = 0.25 and a 300×150 preview.
    const int sirka = std::max(data_.sirkaObalu(), 1);
    const int vyska = std::max(data_.vyskaObalu(), 1);
    koefMeritka_ = vyska < sirka ? 300.0 / sirka : 300.0 / vyska;
    Image_->setFixedSize(std::max(zaokrouhli(sirka * koefMeritka_), 1), std::max(zaokrouhli(vyska * koefMeritka_), 1));
    // obnovOkno draws at Image_'s size, so it runs only after that size is set.
    obnovOkno();
    // The limits and step are typed for all frames; they start from the first one's.
    const TParametryOblasti& p = data_.snimky.front().parametry;
    EditDistanceLimitOD_->setText(realNaText(p.DistanceLimitOD * 100));
    EditDistanceLimitDO_->setText(realNaText(p.DistanceLimitDO * 100));
    EditdiffDistance_->setText(realNaText(p.diffDistance));
    setMinimumSize(885, 536);
}

// currentRow is -1 when nothing is selected. Clamping maps that to frame 0 and maps any row past
// the end to the last frame.
int TFormOblastVSekvenci::vybranySnimek() const
{
    return std::clamp(CheckListBoxOblasti_->currentRow(), 0, int(data_.snimky.size()) - 1);
}

// Return, Enter and Escape all close the window with accept. go does not read the exec result, so
// any way of closing has the same effect.
void TFormOblastVSekvenci::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Besides redrawing everything, this ends the origin-picking mode that Zadat started, so any other
// change cancels a pending click.
void TFormOblastVSekvenci::obnovOkno()
{
    vykresliNahled();
    zobrazHodnoty();
    vykresliGraf();
    malujeSe_ = false;
    Image_->unsetCursor();
}

void TFormOblastVSekvenci::zobrazHodnoty()
{
    const TParametryOblasti& p = data_.snimky[size_t(vybranySnimek())].parametry;
    EditPocX_->setText(QString::number(p.pocX));
    EditPocY_->setText(QString::number(p.pocY));
    // The limit fields follow the selected frame only once boundaries are known; until then they
    // keep what the user typed.
    if (data_.znamaHranice) {
        EditDistanceLimitOD_->setText(realNaText(p.DistanceLimitOD * 100));
        EditDistanceLimitDO_->setText(realNaText(p.DistanceLimitDO * 100));
        EditdiffDistance_->setText(realNaText(p.diffDistance));
    }
    const auto vypis = [this](QListWidget* seznam, const TSeznamBodu& body) {
        seznam->clear();
        if (!data_.znamaHranice)
            return;
        for (const TBod& b : body)
            seznam->addItem(QStringLiteral("(%1:%2)").arg(b.X).arg(b.Y));
    };
    vypis(ListBoxHranice1_, p.hranice1);
    vypis(ListBoxHranice2_, p.hranice2);

    // A line that could not be fitted shows empty fields, never numbers of a line
    // that does not exist.
    const bool urcene[3] = {p.primka1Urcena(), p.primka2Urcena(), p.osaUrcena()};
    const double hodnoty[15] = {p.a1, p.b1, p.c1, p.Rad1(), p.Deg1(), p.a2, p.b2, p.c2, p.Rad2(), p.Deg2(),
                                p.ao, p.bo, p.co, p.RadO(), p.DegO()};
    for (int i = 0; i < 15; ++i)
        aproximace_[i]->setText(data_.znamaAproximace && urcene[i / 5] ? textNaDesetiny(hodnoty[i], 2) : QString());

    const OblastVSekvenci& o = data_;
    const double vysledne[15] = {o.a1, o.b1, o.c1, o.RadV1(), o.DegV1(), o.a2, o.b2, o.c2, o.RadV2(), o.DegV2(),
                                 o.ao, o.bo, o.co, o.RadVO(), o.DegVO()};
    for (int i = 0; i < 15; ++i)
        vyslednice_[i]->setText(o.znamaVyslednice ? textNaDesetiny(vysledne[i], 2) : QString());
    const double rozptyly[6] = {o.rozptyl1, o.SO1(), o.rozptyl2, o.SO2(), o.rozptylo, o.SOO()};
    for (int i = 0; i < 6; ++i)
        rozptyly_[i]->setText(o.znamaVyslednice ? textNaDesetiny(rozptyly[i], 2) : QString());
    zpravaOVynechanych();
}

void TFormOblastVSekvenci::zpravaOVynechanych()
{
    const TSeznamString neurcene = data_.neurceneSnimky();
    LabelVynechane_->setText(
        neurcene.empty() ? QString()
                         : QStringLiteral("Bez přímek (vynechány z výslednice): %1")
                               .arg(QStringList(neurcene.begin(), neurcene.end()).join(QStringLiteral(", "))));
}


// Reads every check state back into data_, up to whichever is shorter, the list or the frames.
void TFormOblastVSekvenci::CheckListBoxOblastiClick()
{
    for (int i = 0; i < CheckListBoxOblasti_->count() && i < int(data_.snimky.size()); ++i)
        data_.snimky[size_t(i)].povolen = CheckListBoxOblasti_->item(i)->checkState() == Qt::Checked;
    obnovOkno();
}

void TFormOblastVSekvenci::ButtonVseClick()
{
    // Signals are blocked so that setting each item does not run CheckListBoxOblastiClick once per
    // item; instead it runs once after the loop.
    const QSignalBlocker ticho(CheckListBoxOblasti_);
    for (int i = 0; i < CheckListBoxOblasti_->count(); ++i)
        CheckListBoxOblasti_->item(i)->setCheckState(Qt::Checked);
    CheckListBoxOblastiClick();
}

void TFormOblastVSekvenci::ButtonNicClick()
{
    const QSignalBlocker ticho(CheckListBoxOblasti_);
    for (int i = 0; i < CheckListBoxOblasti_->count(); ++i)
        CheckListBoxOblasti_->item(i)->setCheckState(Qt::Unchecked);
    CheckListBoxOblastiClick();
}

void TFormOblastVSekvenci::ButtonDopocitatPocClick()
{
    // All outline points are counted. For short sequences progress stays null, and
    // dopocitatPocatky gets the null pointer.
    size_t bodu = 0;
    for (const SnimekOblasti& s : data_.snimky)
        bodu += s.stopa.obrys.size();
    std::unique_ptr<TFormMessageProgress> progress;
    if (bodu > dlouheObrysy)
        TFormMessageProgress::beginning(ui_, progress, QStringLiteral("Hledání počátků proudu"),
                                        int(data_.snimky.size()), false, 300);
    data_.dopocitatPocatky(progress.get());
    TFormMessageProgress::ending(progress);
    obnovOkno();
}

void TFormOblastVSekvenci::ButtonZadatPocClick()
{
    // This only arms picking; the next click in the preview sets the origin.
    malujeSe_ = true;
    Image_->setCursor(Qt::PointingHandCursor);
}

void TFormOblastVSekvenci::ImageMouseDown(Qt::MouseButton tlacitko, QPointF poloha)
{
    if (!malujeSe_)
        return;
    // A left click maps the preview position back to source coordinates by dividing by the scale
    // and adding the union box origin. For example, (75, 40) at k = 0.25 with origin (100, 50)
    // gives (400, 210). Any other button just ends picking through obnovOkno.
    if (tlacitko == Qt::LeftButton)
        data_.zadatPocatky(poloha.x() / koefMeritka_ + data_.pocX, poloha.y() / koefMeritka_ + data_.pocY);
    obnovOkno();
}

void TFormOblastVSekvenci::ButtonUrcitHraniciClick()
{
    // Each field is cleaned and written back before toInt, so the text shown is the value used;
    // text that toInt cannot read gives 0.
    const auto cele = [](QLineEdit* e) {
        e->setText(ocistiCeleCislo(e->text()));
        return e->text().toInt();
    };
    // The same three values are passed once for the whole sequence, not just for the selected
    // frame.
    const QString chyba =
        data_.urciHraniceVsech(cele(EditDistanceLimitOD_), cele(EditDistanceLimitDO_), cele(EditdiffDistance_));
    if (!chyba.isEmpty())
        ui_.zprava(chyba);
    obnovOkno();
}

void TFormOblastVSekvenci::ButtonUrcitPrimkyClick()
{
    const QString chyba = data_.urciPrimkyVsech();
    if (!chyba.isEmpty())
        ui_.zprava(chyba);
    obnovOkno();
    // The frames without lines are reported after the redraw, so the window already shows their
    // empty fields.
    if (const TSeznamString neurcene = data_.neurceneSnimky(); !neurcene.empty())
        ui_.zprava(QStringLiteral("Ve snímcích %1 nemá některá strana hranice alespoň dva různé body, přímky proto "
                                  "nelze určit. Z výslednice budou vynechány.")
                       .arg(QStringList(neurcene.begin(), neurcene.end()).join(QStringLiteral(", "))));
}

void TFormOblastVSekvenci::ButtonUrcitVysledniciClick()
{
    const QString chyba = data_.urciVyslednici();
    if (!chyba.isEmpty())
        ui_.zprava(chyba);
    obnovOkno();
}

// Both exports write from data_ as it is now, and they receive vstupy_ as the files they must not
// overwrite.
void TFormOblastVSekvenci::ButtonCSVexportClick()
{
    exportCsv(data_, refBMP_, iniDir_, ui_, vstupy_);
}

void TFormOblastVSekvenci::ButtonExportAllClick()
{
    kompletniExport(data_, refBMP_, iniDir_, ui_, vstupy_);
}


} // namespace fravo
