/*
 * Runs the region-parameters dialog. go copies the region's stored parameters twice: into
 * parametry_, which every button edits, and into defParam_, which stays fixed for the "Původní"
 * buttons. When the window closes, go stores the parameters in the region, clears them, or leaves
 * them alone. The constructor walks the region's outline once into hranice_, and the origin, side
 * and line determinations and the preview all use that outline. Each action changes parametry_ and
 * then calls obnovOkno, which redraws the preview, refills every field and ends the
 * click-to-set-origin mode.
 */
#include "ui/parametry_oblasti_window.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "core/progress.h"
#include "core/rounding.h"
#include "core/text.h"
#include "evaluation/number_text.h"
#include "regions/region.h"
#include "ui/click_preview.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fravo {
namespace {

// Beyond this many outline points the automatic origin (a distance from every point
// to every other) takes long enough to deserve a progress window with Storno.
constexpr size_t dlouhyObrys = 2000;

// Read-only fields show computed values; editable ones hold the limits and step that
// urciHraniceZPoli reads back.
QLineEdit* pole(QWidget* rodic, const char* jmeno, bool jenProCteni)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(jenProCteni);
    e->setMaximumWidth(70);
    return e;
}

// Turning off autoDefault keeps a focused button from taking over Enter, so Enter reaches only the
// button explicitly made default (OK).
QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    return b;
}

// Red comes from the lowest byte, green from the next and blue from the third; the top byte is
// ignored. So 0x00FF00 gives green, 0xFF0000 gives blue and 0x0000FF gives red.
QColor zTColor(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

// The walk starts from the GzacatekIterace markers and stops at GkonecIterace. The size cap also
// ends it after pocetBodu() + 1 points if the end marker never comes. Earlier contents of body are
// discarded.
void bodyHraniceOblasti(const TOblast& oblast, TSeznamBodu& body)
{
    body.clear();
    const int64_t nejvys = int64_t(oblast.pocetBodu()) + 1;
    int32_t X = GzacatekIterace, Y = GzacatekIterace, J = GzacatekIterace;
    while (int64_t(body.size()) < nejvys) {
        oblast.vratNasledujiciBodHranice(X, Y, J);
        if (J == GkonecIterace)
            break;
        body.push_back({X, Y});
    }
}

// aIniDir is copied back before the result is examined, so a folder chosen by the export survives
// even Storno.
void TFormParametryOblasti::go(const TOblast& oblast, QString& aIniDir, Interaction& ui, QWidget* parent)
{
    TParametryOblasti vychozi;
    vychozi.copyparam(oblast.getParametry().get());
    TFormParametryOblasti okno(oblast, vychozi, aIniDir, ui, parent);
    okno.exec();
    aIniDir = okno.iniDir();
    switch (okno.ok()) {
    case ulozit:
        oblast.setParametry(&okno.parametry());
        break;
    case zapomenout:
        oblast.clearParametry();
        break;
    case zrusit:
        break;
    }
}

TFormParametryOblasti::TFormParametryOblasti(const TOblast& oblast, const TParametryOblasti& vychozi,
                                             const QString& iniDir, Interaction& ui, QWidget* parent)
    : QDialog(parent), oblast_(oblast), ui_(ui), parametry_(vychozi), defParam_(vychozi), iniDir_(iniDir)
{
    setWindowTitle(QStringLiteral("Parametry oblasti"));
    setObjectName(QStringLiteral("FormParametryOblasti"));

    auto* vlevo = new QVBoxLayout;

    auto* poc = new QGroupBox(QStringLiteral("Počátek proudu"), this);
    auto* pocMriz = new QGridLayout(poc);
    EditPocX_ = pole(poc, "EditPocX", true);
    EditPocY_ = pole(poc, "EditPocY", true);
    EditMaxDistance_ = pole(poc, "EditMaxDistance", true);
    pocMriz->addWidget(new QLabel(QStringLiteral("X:"), poc), 0, 0);
    pocMriz->addWidget(EditPocX_, 0, 1);
    pocMriz->addWidget(new QLabel(QStringLiteral("Y:"), poc), 0, 2);
    pocMriz->addWidget(EditPocY_, 0, 3);
    pocMriz->addWidget(new QLabel(QStringLiteral("Nejdelší úsečka:"), poc), 0, 4);
    pocMriz->addWidget(EditMaxDistance_, 0, 5);
    QPushButton* dopocitat = tlacitko(poc, "ButtonDopocitatPoc", QStringLiteral("Dopočítat"));
    QPushButton* zadat = tlacitko(poc, "ButtonZadatPoc", QStringLiteral("Zadat"));
    QPushButton* puvodniPoc = tlacitko(poc, "ButtonPuvodniPoc", QStringLiteral("Původní"));
    pocMriz->addWidget(dopocitat, 1, 0, 1, 2);
    pocMriz->addWidget(zadat, 1, 2, 1, 2);
    pocMriz->addWidget(puvodniPoc, 1, 4, 1, 2);
    vlevo->addWidget(poc);

    auto* hra = new QGroupBox(QStringLiteral("Hranice"), this);
    auto* hraMriz = new QGridLayout(hra);
    ListBoxHranice1_ = new QListWidget(hra);
    ListBoxHranice1_->setObjectName(QStringLiteral("ListBoxHranice1"));
    ListBoxHranice2_ = new QListWidget(hra);
    ListBoxHranice2_->setObjectName(QStringLiteral("ListBoxHranice2"));
    hraMriz->addWidget(new QLabel(QStringLiteral("Hranice 1:"), hra), 0, 0);
    hraMriz->addWidget(new QLabel(QStringLiteral("Hranice 2:"), hra), 0, 1);
    hraMriz->addWidget(ListBoxHranice1_, 1, 0, 4, 1);
    hraMriz->addWidget(ListBoxHranice2_, 1, 1, 4, 1);
    EditDistanceLimitOD_ = pole(hra, "EditDistanceLimitOD", false);
    EditDistanceLimitDO_ = pole(hra, "EditDistanceLimitDO", false);
    EditdiffDistance_ = pole(hra, "EditdiffDistance", false);
    auto* limit = new QHBoxLayout;
    limit->addWidget(new QLabel(QStringLiteral("Limit vzdálenosti:"), hra));
    limit->addWidget(EditDistanceLimitOD_);
    limit->addWidget(new QLabel(QStringLiteral("-"), hra));
    limit->addWidget(EditDistanceLimitDO_);
    limit->addWidget(new QLabel(QStringLiteral("%"), hra));
    hraMriz->addLayout(limit, 1, 2);
    auto* krok = new QHBoxLayout;
    krok->addWidget(new QLabel(QStringLiteral("Krok:"), hra));
    krok->addWidget(EditdiffDistance_);
    krok->addStretch();
    hraMriz->addLayout(krok, 2, 2);
    QPushButton* urcitHranici = tlacitko(hra, "ButtonUrcitHranici", QStringLiteral("Určit"));
    QPushButton* puvodniHranice = tlacitko(hra, "ButtonPuvodniHranice", QStringLiteral("Původní"));
    hraMriz->addWidget(urcitHranici, 3, 2);
    hraMriz->addWidget(puvodniHranice, 4, 2);
    vlevo->addWidget(hra);

    auto* apr = new QGroupBox(QStringLiteral("Aproximace"), this);
    auto* aprMriz = new QGridLayout(apr);
    // Fifteen fields in three rows of five: side 1, side 2, then the axis. The label sits at
    // column 2·(i%5) and its field just right of it. A row's label colour matches that line's
    // colour in the preview. Each field is renamed "Edit" plus its label without spaces, e.g. "Rad
    // 1" becomes "EditRad1".
    const char* nazvy[15] = {"a1", "b1", "c1", "Rad 1", "Deg 1", "a2", "b2", "c2", "Rad 2", "Deg 2",
                             "a osa", "b osa", "c osa", "Rad osa", "Deg osa"};
    const char* barvy[3] = {"color: #00a000", "color: #0000ff", ""};
    for (int i = 0; i < 15; ++i) {
        auto* popis = new QLabel(QString::fromLatin1(nazvy[i]) + QLatin1Char(':'), apr);
        popis->setStyleSheet(QLatin1String(barvy[i / 5]));
        aproximace_[i] = pole(apr, "EditAproximace", true);
        aproximace_[i]->setObjectName(QStringLiteral("Edit%1").arg(QString::fromLatin1(nazvy[i]).remove(QLatin1Char(' '))));
        aprMriz->addWidget(popis, i / 5, 2 * (i % 5));
        aprMriz->addWidget(aproximace_[i], i / 5, 2 * (i % 5) + 1);
    }
    QPushButton* urcitPrimky = tlacitko(apr, "ButtonUrcitPrimky", QStringLiteral("Určit"));
    QPushButton* puvodniPrimky = tlacitko(apr, "ButtonPuvodniPrimky", QStringLiteral("Původní"));
    aprMriz->addWidget(urcitPrimky, 3, 0, 1, 4);
    aprMriz->addWidget(puvodniPrimky, 3, 4, 1, 4);
    vlevo->addWidget(apr);

    auto* dole = new QHBoxLayout;
    QPushButton* export_ = tlacitko(this, "ButtonExportAll", QStringLiteral("Kompletní export"));
    QPushButton* zapomenout = tlacitko(this, "ButtonZapomenout", QStringLiteral("Zapomenout"));
    ButtonOK_ = tlacitko(this, "ButtonOK", QStringLiteral("OK"));
    ButtonOK_->setDefault(true);
    QPushButton* storno = tlacitko(this, "ButtonStorno", QStringLiteral("Storno"));
    dole->addWidget(export_);
    dole->addStretch();
    dole->addWidget(zapomenout);
    dole->addWidget(ButtonOK_);
    dole->addWidget(storno);
    vlevo->addLayout(dole);

    Image_ = new Nahled(obraz_, [this](Qt::MouseButton b, QPointF p) { ImageMouseDown(b, p); }, this);
    Image_->setObjectName(QStringLiteral("Image"));
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(Image_, 0, Qt::AlignTop | Qt::AlignLeft);
    vpravo->addStretch();
    auto* cele = new QHBoxLayout(this);
    cele->addLayout(vlevo, 1);
    // The preview sits in a fixed 300×300 frame because vykresliOblast scales the longer side of
    // the region to 300 preview pixels.
    auto* ramec = new QWidget(this);
    ramec->setFixedSize(300, 300);
    ramec->setLayout(vpravo);
    vpravo->setContentsMargins(0, 0, 0, 0);
    cele->addWidget(ramec, 0, Qt::AlignTop);

    // clicked carries a bool that the handlers don't take, so each member pointer is wrapped in a
    // lambda that drops it.
    const auto spoj = [this](QPushButton* b, void (TFormParametryOblasti::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    spoj(dopocitat, &TFormParametryOblasti::ButtonDopocitatPocClick);
    spoj(zadat, &TFormParametryOblasti::ButtonZadatPocClick);
    spoj(puvodniPoc, &TFormParametryOblasti::ButtonPuvodniPocClick);
    spoj(urcitHranici, &TFormParametryOblasti::ButtonUrcitHraniciClick);
    spoj(puvodniHranice, &TFormParametryOblasti::ButtonPuvodniHraniceClick);
    spoj(urcitPrimky, &TFormParametryOblasti::ButtonUrcitPrimkyClick);
    spoj(puvodniPrimky, &TFormParametryOblasti::ButtonPuvodniPrimkyClick);
    spoj(export_, &TFormParametryOblasti::ButtonExportAllClick);
    spoj(zapomenout, &TFormParametryOblasti::ButtonZapomenoutClick);
    spoj(ButtonOK_, &TFormParametryOblasti::ButtonOKClick);
    spoj(storno, &TFormParametryOblasti::ButtonStornoClick);
    // The editable fields are tidied with ocistiCeleCislo as soon as editing ends, so what the
    // user sees matches what urciHraniceZPoli will read.
    for (QLineEdit* e : {EditDistanceLimitOD_, EditDistanceLimitDO_, EditdiffDistance_})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(ocistiCeleCislo(e->text())); });

    // The outline must exist before the first obnovOkno, since the drawing and every determination
    // read hranice_.
    bodyHraniceOblasti(oblast_, hranice_);
    obnovOkno();
    setFixedSize(sizeHint().expandedTo(QSize(692, 390)));
}

// Every refresh also ends the origin-click mode. A click in the preview therefore sets at most one
// origin, and any other button cancels a pending "Zadat".
void TFormParametryOblasti::obnovOkno()
{
    vykresliOblast();
    zobrazHodnoty();
    malujeSe_ = false;
    Image_->unsetCursor();
}

void TFormParametryOblasti::vykresliOblast()
{
    // The picture is the region's bounding box at one picture pixel per region pixel, at least
    // 1×1. The scale fits the longer side to 300; e.g. a 600×150 region gives 0.5 and a 300×75
    // preview.
    const int sirka = std::max(oblast_.sirka(), 1);
    const int vyska = std::max(oblast_.vyska(), 1);
    koefMeritka_ = vyska < sirka ? 300.0 / sirka : 300.0 / vyska;
    obraz_ = QImage(sirka, vyska, QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    // Outline points are in absolute coordinates and are shifted by the region's top-left corner.
    // Points outside the picture are skipped.
    const int32_t x0 = oblast_.PocX(), y0 = oblast_.PocY();
    for (const TBod& b : hranice_)
        if (obraz_.valid(b.X - x0, b.Y - y0))
            obraz_.setPixel(b.X - x0, b.Y - y0, 0xFF000000u);
    const TParametryOblasti& p = parametry_;
    // Lines are drawn only once some side coefficient is non-zero. The axis is drawn in that case
    // too, and vykresliPrimku itself skips any line with two zero coefficients.
    if (p.a1 != 0 || p.b1 != 0 || p.c1 != 0 || p.a2 != 0 || p.b2 != 0 || p.c2 != 0) {
        QPainter malir(&obraz_);
        vykresliPrimku(malir, zTColor(0x00FF00), 1, p.a1, p.b1, p.c1);
        vykresliPrimku(malir, zTColor(0xFF0000), 1, p.a2, p.b2, p.c2);
        vykresliPrimku(malir, zTColor(0x000000), 1, p.ao, p.bo, p.co);
    }
    // The side points and origin are drawn after the lines so they stay visible on top of them.
    vykresliStrany();
    // The widget gets the scaled size, while obraz_ stays at region scale.
    Image_->setFixedSize(zaokrouhli(sirka * koefMeritka_), zaokrouhli(vyska * koefMeritka_));
    Image_->update();
}

void TFormParametryOblasti::vykresliBod(int32_t x, int32_t y, QColor barva)
{
    // The half-width d is chosen so the mark keeps a similar size in the preview. At scale 0.5, d
    // = 4 gives a 9×9 square (4.5 preview pixels). At scale 3 the floor of 1 gives 3×3 (9 preview
    // pixels).
    const int32_t d = std::max(zaokrouhli(2 / koefMeritka_), 1);
    const int32_t x0 = oblast_.PocX(), y0 = oblast_.PocY();
    for (int32_t yy = y - d; yy <= y + d; ++yy)
        for (int32_t xx = x - d; xx <= x + d; ++xx)
            if (obraz_.valid(xx - x0, yy - y0))
                obraz_.setPixelColor(xx - x0, yy - y0, barva);
}

void TFormParametryOblasti::vykresliStrany()
{
    for (const TBod& b : parametry_.hranice1)
        vykresliBod(b.X, b.Y, zTColor(0x00FF00));
    for (const TBod& b : parametry_.hranice2)
        vykresliBod(b.X, b.Y, zTColor(0xFF0000));
    // The origin is drawn last so it is never hidden by a side point.
    vykresliBod(parametry_.pocX, parametry_.pocY, zTColor(0x0000FF));
}

void TFormParametryOblasti::vykresliPrimku(QPainter& p, QColor barva, int sirka, double a, double b, double c) const
{
    // The line is a·x + b·y + c = 0. Nothing is drawn when two or more coefficients are zero,
    // which includes an all-zero, undetermined line.
    if ((a == 0 && b == 0) || (a == 0 && c == 0) || (b == 0 && c == 0))
        return;
    const double pocX = oblast_.PocX(), koncX = oblast_.KoncX();
    const double pocY = oblast_.PocY(), koncY = oblast_.KoncY();
    QPoint z, k;
    // With a = 0 the line is horizontal and spans the region from left to right; with b = 0 it is
    // vertical and spans it from top to bottom.
    if (a == 0) {
        z = {zaokrouhli(pocX), zaokrouhli(-c / b)};
        k = {zaokrouhli(koncX), zaokrouhli(-c / b)};
    } else if (b == 0) {
        z = {zaokrouhli(-c / a), zaokrouhli(pocY)};
        k = {zaokrouhli(-c / a), zaokrouhli(koncY)};
    } else {
        // An endpoint is first taken at the region's left or right edge. If its y falls above the
        // top or below the bottom, it moves to where the line crosses that edge. E.g. a = 1, b =
        // −1, c = 0 over x 0–10, y 5–10: x = 0 gives y 0 < 5, so the endpoint becomes (5, 5); x =
        // 10 gives (10, 10), which stays.
        const auto oriznuty = [&](double x) {
            QPoint q(zaokrouhli(x), zaokrouhli((-a * x - c) / b));
            if (q.y() < pocY)
                q = {zaokrouhli((-b * pocY - c) / a), zaokrouhli(pocY)};
            if (q.y() > koncY)
                q = {zaokrouhli((-b * koncY - c) / a), zaokrouhli(koncY)};
            return q;
        };
        z = oriznuty(pocX);
        k = oriznuty(koncX);
    }
    // The width is divided by the scale so the line keeps about sirka preview pixels once
    // stretched. At scale 0.25, width 1 becomes 4 picture pixels. Anything under 2 is drawn as 1.
    int tloustka = zaokrouhli(sirka / koefMeritka_);
    if (tloustka < 2)
        tloustka = 1;
    p.setPen(QPen(barva, tloustka));
    // The endpoints are absolute coordinates; shifting them by the region's corner puts them in
    // picture coordinates.
    const QPoint posun(oblast_.PocX(), oblast_.PocY());
    p.drawLine(z - posun, k - posun);
}

void TFormParametryOblasti::zobrazHodnoty()
{
    const TParametryOblasti& p = parametry_;
    EditPocX_->setText(QString::number(p.pocX));
    EditPocY_->setText(QString::number(p.pocY));
    EditMaxDistance_->setText(textNaDesetiny(p.maxDistance, 2));
    // The limits are stored as fractions and shown as percent, so 0.25 appears as 25.
    // urciHraniceZPoli divides by 100 again.
    EditDistanceLimitOD_->setText(realNaText(p.DistanceLimitOD * 100));
    EditDistanceLimitDO_->setText(realNaText(p.DistanceLimitDO * 100));
    EditdiffDistance_->setText(realNaText(p.diffDistance));
    const auto vypis = [](QListWidget* seznam, const TSeznamBodu& body) {
        seznam->clear();
        for (const TBod& b : body)
            seznam->addItem(QStringLiteral("(%1:%2)").arg(b.X).arg(b.Y));
    };
    vypis(ListBoxHranice1_, p.hranice1);
    vypis(ListBoxHranice2_, p.hranice2);
    // A line that could not be fitted shows empty fields rather than numbers of a
    // line that does not exist.
    const bool urcene[3] = {p.primka1Urcena(), p.primka2Urcena(), p.osaUrcena()};
    const double hodnoty[15] = {p.a1, p.b1, p.c1, p.Rad1(), p.Deg1(), p.a2, p.b2, p.c2, p.Rad2(), p.Deg2(),
                                p.ao, p.bo, p.co, p.RadO(), p.DegO()};
    for (int i = 0; i < 15; ++i)
        aproximace_[i]->setText(urcene[i / 5] ? textNaDesetiny(hodnoty[i], 2) : QString());
}

void TFormParametryOblasti::urciHraniceZPoli()
{
    const auto cele = [](QLineEdit* e) { return ocistiCeleCislo(e->text()).toDouble(); };
    parametry_.DistanceLimitOD = cele(EditDistanceLimitOD_) / 100;
    parametry_.DistanceLimitDO = cele(EditDistanceLimitDO_) / 100;
    parametry_.diffDistance = cele(EditdiffDistance_);
    parametry_.hranice1.clear();
    parametry_.hranice2.clear();
    parametry_.urciHranici(hranice_);
}

void TFormParametryOblasti::ButtonDopocitatPocClick()
{
    std::unique_ptr<TFormMessageProgress> progress;
    // Only outlines longer than dlouhyObrys get a progress window. Shorter ones pass a null
    // progress to urciPocatek.
    if (hranice_.size() > dlouhyObrys)
        TFormMessageProgress::beginning(ui_, progress, QStringLiteral("Hledání počátku proudu"),
                                        int(hranice_.size()), false, 300);
    parametry_.urciPocatek(oblast_.PocX(), oblast_.KoncX(), oblast_.PocY(), oblast_.KoncY(), hranice_,
                           progress.get());
    TFormMessageProgress::ending(progress);
    obnovOkno();
}

void TFormParametryOblasti::ButtonZadatPocClick()
{
    // Only arms the mode; ImageMouseDown acts on the next click and its obnovOkno ends the mode.
    malujeSe_ = true;
    Image_->setCursor(Qt::PointingHandCursor);
}

void TFormParametryOblasti::ImageMouseDown(Qt::MouseButton tlacitko, QPointF poloha)
{
    if (!malujeSe_)
        return;
    // Preview coordinates are divided by the scale and shifted by the region's corner. E.g. at
    // scale 0.5 with the corner at (200, 300), a click at (100, 40) gives (400, 380). Any button
    // other than the left leaves the mode without changing anything.
    if (tlacitko == Qt::LeftButton)
        parametry_.urciPocatek(oblast_.PocX(), oblast_.KoncX(), oblast_.PocY(), oblast_.KoncY(),
                               poloha.x() / koefMeritka_ + oblast_.PocX(), poloha.y() / koefMeritka_ + oblast_.PocY(),
                               hranice_);
    obnovOkno();
}

void TFormParametryOblasti::ButtonPuvodniPocClick()
{
    // Only the origin group is restored; the sides and lines stay as they are.
    parametry_.pocX = defParam_.pocX;
    parametry_.pocY = defParam_.pocY;
    parametry_.poc = defParam_.poc;
    parametry_.maxDistance = defParam_.maxDistance;
    obnovOkno();
}

void TFormParametryOblasti::ButtonUrcitHraniciClick()
{
    urciHraniceZPoli();
    obnovOkno();
}

void TFormParametryOblasti::ButtonPuvodniHraniceClick()
{
    parametry_.DistanceLimitOD = defParam_.DistanceLimitOD;
    parametry_.DistanceLimitDO = defParam_.DistanceLimitDO;
    parametry_.diffDistance = defParam_.diffDistance;
    parametry_.hranice1 = defParam_.hranice1;
    parametry_.hranice2 = defParam_.hranice2;
    obnovOkno();
}

void TFormParametryOblasti::ButtonUrcitPrimkyClick()
{
    // The sides are recomputed with the limits already in parametry_; values typed into the fields
    // but not applied with "Určit" in the Hranice group are not read here.
    parametry_.hranice1.clear();
    parametry_.hranice2.clear();
    parametry_.urciHranici(hranice_);
    // The window is refreshed even on failure, so the line fields of sides that could not be
    // fitted show empty.
    if (!parametry_.urciPrimky())
        ui_.zprava(QStringLiteral("Některá strana hranice nemá alespoň dva různé body, "
                                  "přímku ani osu proto nelze určit."));
    obnovOkno();
}

void TFormParametryOblasti::ButtonPuvodniPrimkyClick()
{
    parametry_.a1 = defParam_.a1;
    parametry_.b1 = defParam_.b1;
    parametry_.c1 = defParam_.c1;
    parametry_.a2 = defParam_.a2;
    parametry_.b2 = defParam_.b2;
    parametry_.c2 = defParam_.c2;
    obnovOkno();
}

void TFormParametryOblasti::ButtonExportAllClick()
{
    kompletniExport();
}

void TFormParametryOblasti::kompletniExport()
{
    // Returns quietly when the user cancels the file chooser.
    const auto vyber = ui_.vyberSouborKUlozeni({{QStringLiteral("*.xlsx"), QStringLiteral("*.xlsx")}}, iniDir_);
    if (!vyber)
        return;
    QString soubor = vyber->cesta;
    // The workbook is always xlsx: a name ending otherwise gets that extension. The
    // chooser does not ask about replacing a file, so ask here about the final name.
    if (priponaSouboru(soubor) != QLatin1String("xlsx"))
        soubor += QStringLiteral(".xlsx");
    if (QFileInfo::exists(soubor)
        && ui_.otazka(QStringLiteral("Soubor \"%1\" již existuje. Přejete si jej nahradit vytvářeným "
                                     "exportním souborem?")
                          .arg(soubor),
                      false)
               != Interaction::Odpoved::ano)
        return;
    // The folder is remembered before writing, so it is kept even when the export then fails.
    iniDir_ = adresarSouboru(soubor);
    bool zapsano = false;
    // An error raised by the export is shown as its own message and ends the export; a false
    // result only reports that the file was not written.
    try {
        zapsano = parametry_.exportExcel(oblast_.rodina()->getCelyNazev(), soubor);
    } catch (const Chyba& e) {
        ui_.zprava(e.zprava());
        return;
    }
    ui_.zprava(zapsano ? QStringLiteral("Export dokončen.")
                       : QStringLiteral("Soubor \"%1\" se nepodařilo zapsat.").arg(soubor));
}

void TFormParametryOblasti::ButtonOKClick()
{
    ButtonOK_->setFocus();
    // A pending edit is tidied by its exit before the window closes.
    for (QLineEdit* e : {EditDistanceLimitOD_, EditDistanceLimitDO_, EditdiffDistance_})
        e->setText(ocistiCeleCislo(e->text()));
    ok_ = ulozit;
    accept();
}

void TFormParametryOblasti::ButtonStornoClick()
{
    // ok_ starts as zrusit, so closing with Esc or the title bar leaves the same result as Storno.
    ok_ = zrusit;
    reject();
}

void TFormParametryOblasti::ButtonZapomenoutClick()
{
    // The window is accepted, but the result tells go to clear the region's parameters instead of
    // storing them.
    ok_ = zapomenout;
    accept();
}

} // namespace fravo
