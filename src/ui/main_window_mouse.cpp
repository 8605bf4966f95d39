// The mouse on the document: an armed mode (coSeMaMalovat) turns one gesture, from
// mouse-down to mouse-up, into a region, a paint stroke, a shape, a fill or an
// eyedropper pick; obnovStavOkna then disarms it.
#include "ui/main_window.h"

#include "ui/document_view.h"
#include "ui/main_window_swatch.h"

#include "core/colour.h"
#include "core/constants.h"
#include "core/geometry.h"
#include "core/random.h"
#include "core/rounding.h"
#include "core/text.h"
#include "document/fravo_image.h"
#include "operations/painting/painting_ops.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

double vzdalenost(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The coordinate differences are converted to double before they are squared, so large
    // coordinates cannot overflow int32_t in the product.
    return std::sqrt(double(x1 - x2) * (x1 - x2) + double(y1 - y2) * (y1 - y2));
}

// A circle around poc through bod must stay inside the picture: when it reaches over
// an edge, bod moves to that edge on the axis through the centre. The four tests use
// the same radius and a later one wins.
TBod pravidloKruhu(TBod poc, TBod bod, int32_t sirka, int32_t vyska)
{
    // In a 100×80 picture, a centre of (10,40) and a point of (30,40) give r = 20. Since 10 - 20 <
    // 0, the point becomes (0,40), radius 10. The other three tests pass: 30 ≤ 99, 20 ≥ 0 and 60 ≤
    // 79.
    const double r = vzdalenost(poc.X, poc.Y, bod.X, bod.Y);
    if (poc.X - r < 0)
        bod = {0, poc.Y};
    if (poc.X + r > sirka - 1)
        bod = {sirka - 1, poc.Y};
    if (poc.Y - r < 0)
        bod = {poc.X, 0};
    if (poc.Y + r > vyska - 1)
        bod = {poc.X, vyska - 1};
    return bod;
}

// Regions drawn by the user carry negative obtained indexes.
int32_t indexKresleneOblasti()
{
    return -nahodneCislo();
}

} // namespace

TBod TFormMain::bodObrazu(QPoint pozice) const
{
    // Dividing by KoefZobrazeni_ undoes the zoom. At 2, the view point (8,6) is pixel (4,3). The
    // result is rounded, not truncated, so a point near the right edge can round one pixel past
    // it.
    return {zaokrouhli(pozice.x() / KoefZobrazeni_), zaokrouhli(pozice.y() / KoefZobrazeni_)};
}

namespace {

// What the user is to do in a mouse mode, shown in the bottom row while it is armed.
QString instrukceRezimu(TCoSeMaMalovat rezim)
{
    // The default case covers every mode not listed, such as mNic and mZadaniVzoru, with a neutral
    // "...".
    switch (rezim) {
    case mObdelnikovaO:
        return QStringLiteral("Táhněte myší od rohu k protějšímu rohu obdélníkové oblasti.");
    case mKruhovaO:
        return QStringLiteral("Táhněte myší od středu kruhové oblasti k jejímu okraji.");
    case mVolnaO:
        return QStringLiteral("Táhnutím myši obkreslete hranici oblasti; uvolněním tlačítka se uzavře.");
    case mKrivkaO:
        return QStringLiteral("Táhnutím myši nakreslete křivku.");
    case mSklonDeg:
    case mSklonPiRad:
        return QStringLiteral("Klikněte na bod, kterým má vést přímka se zadaným sklonem.");
    case mPero:
        return QStringLiteral("Kreslete táhnutím myši: levým tlačítkem levou barvou, pravým pravou.");
    case mKapatko:
        return QStringLiteral("Klikněte na bod, jehož barvu chcete převzít.");
    case mObdelnik:
        return QStringLiteral("Táhněte myší od rohu k protějšímu rohu obdélníku.");
    case mKruh:
        return QStringLiteral("Táhněte myší od středu kružnice k jejímu okraji.");
    case mPlechovka:
        return QStringLiteral("Klikněte do plochy, kterou chcete vybarvit.");
    case mPlechovkovaO:
        return QStringLiteral("Klikněte do plochy, z níž se má stát oblast.");
    default:
        return QStringLiteral("...");
    }
}

} // namespace

// With no picture, nothing is armed. The instruction, the optional whole-frame region and the
// cursor are set before the mode itself.
void TFormMain::zapniRezim(TCoSeMaMalovat rezim, bool celySnimek)
{
    if (!aktivImage_)
        return;
    LabelInstrukce_->setText(instrukceRezimu(rezim));
    if (celySnimek)
        aktivImage_->NastavOblastCelySnimek();
    if (DocumentView* pohled = aktivniPohled()) {
        pohled->setCursor(Qt::PointingHandCursor);
        pohled->update();
    }
    coSeMaMalovat_ = rezim;
}

void TFormMain::ObrazekMouseDown(Qt::MouseButton tlacitko, QPoint pozice)
{
    if (!aktivImage_)
        return;
    // The right button during a gesture cancels it instead of starting another one, and the window
    // state is refreshed.
    if (malujeSe_ && tlacitko == Qt::RightButton) {
        malujeSe_ = false;
        obnovStavOkna();
        return;
    }
    TFravoImage& doc = *aktivImage_;
    const Bitmap& stav = doc.aktivBitmap().bmp;
    // The last column or row of the view can round to one past the picture at zooms
    // above 100 %; the pixel meant is the last one.
    const TBod b = bodObrazu(pozice);
    // std::max(..., 0) keeps the clamp's upper bound from dropping below its lower bound for an
    // empty bitmap, which std::clamp requires.
    const int32_t x = std::clamp(b.X, 0, std::max(stav.sirka() - 1, 0));
    const int32_t y = std::clamp(b.Y, 0, std::max(stav.vyska() - 1, 0));
    malujeSe_ = true;
    // The start and previous points are both the press, so the first rubber band is a single
    // point.
    pocX_ = predchX_ = x;
    pocY_ = predchY_ = y;
    // The pressed button chooses the left or the right pen colour for the whole gesture.
    barvaPeraPouzivana_ = tlacitko == Qt::LeftButton ? barvaPeraL_ : barvaPeraP_;
    const QString nazev = EditNazevOblasti_->text();

    proved([&] {
        switch (coSeMaMalovat_) {
        case mObdelnikovaO:
            // This draws the first outline. MouseMove inverts the previous outline again before
            // drawing the next one.
            invertujObdelnik(doc, pocX_, pocY_, predchX_, predchY_);
            break;
        case mKruhovaO:
            invertujKruh(doc, pocX_, pocY_, predchX_, predchY_);
            break;
        case mVolnaO:
        case mKrivkaO:
            doc.snulujHranici();
            break;
        case mSklonDeg:
        case mSklonPiRad: {
            // The typed slope is negated before conversion: 45 in degrees becomes -45·GpiD/180,
            // and 0.25 in PI Rad becomes -0.25·GpiD.
            const double jednotka = coSeMaMalovat_ == mSklonDeg ? GpiD / 180 : GpiD;
            try {
                doc.vytvorOblastSklon(-textNaReal(EditSklon_->text()) * jednotka, x, y, nazev,
                                      indexKresleneOblasti());
            } catch (...) {
                obnovStavOkna();
                throw;
            }
            obnovStavOkna();
            break;
        }
        case mPero:
            // A pen stroke starts from a whole-frame region, an empty boundary and no recorded
            // stamps. The press itself is the first stamp.
            doc.NastavOblastCelySnimek();
            doc.snulujHranici();
            indexTahu_.vyprazdni();
            ObarviAZaradPeroDoHranice(doc, indexTahu_, x, y, barvaPeraPouzivana_, tvarPera_);
            break;
        case mKapatko:
            doc.NastavOblastCelySnimek();
            // The eyedropper reads the shown picture, not the active bitmap, and puts the colour
            // into ImageBK_.
            vybarviVzorek(*ImageBK_, doc.zobrazenyObraz().pixel(x, y));
            obnovStavOkna();
            break;
        case mObdelnik:
        case mKruh:
            doc.NastavOblastCelySnimek();
            // A shape starts as the single pixel under the press, drawn straight into the editable
            // picture.
            doc.upravitelnyObraz().nastavPixel(x, y, barvaPeraPouzivana_);
            break;
        case mPlechovka:
            doc.NastavOblastCelySnimek();
            PlechovkaUV(doc, x, y, barvaPeraPouzivana_);
            obnovStavOkna();
            break;
        case mPlechovkovaO:
            doc.NastavOblastCelySnimek();
            plechovkovaOblastUV(doc, x, y);
            obnovStavOkna();
            break;
        case mZadaniVzoru:
            // Only pattern entry is given the button itself; every other mode uses it only to pick
            // the colour.
            zadejVzor(tlacitko, x, y);
            break;
        case mNic:
            break;
        }
    });
}

void TFormMain::ukazUdajeBodu(QPoint pozice)
{
    if (!aktivImage_)
        return;
    const Bitmap& stav = aktivImage_->aktivBitmap().bmp;
    const TBod b = bodObrazu(pozice);
    // Positions outside the picture leave the previous readouts in place, with no clamping as on a
    // press.
    if (b.X < 0 || b.Y < 0 || b.X >= stav.sirka() || b.Y >= stav.vyska())
        return;
    const SlozkyBarvy barva = rozlozBarvu(stav.pixel(b.X, b.Y));
    LabelX_->setText(QString::number(b.X));
    LabelY_->setText(QString::number(b.Y));
    LabelR_->setText(QString::number(barva.R));
    LabelG_->setText(QString::number(barva.G));
    LabelB_->setText(QString::number(barva.B));
}

void TFormMain::ObrazekMouseMove(QPoint pozice)
{
    if (!aktivImage_)
        return;
    TFravoImage& doc = *aktivImage_;
    const Bitmap& stav = doc.aktivBitmap().bmp;
    const TBod b = bodObrazu(pozice);
    const int32_t x = b.X;
    const int32_t y = b.Y;
    // A move beyond the picture updates neither the readouts nor the gesture, so the shape keeps
    // its last point inside.
    if (x < 0 || y < 0 || x >= stav.sirka() || y >= stav.vyska())
        return;
    ukazUdajeBodu(pozice);
    if (!malujeSe_)
        return;

    const bool vyplnit = RadioButtonVypln_->isChecked();
    proved([&] {
        switch (coSeMaMalovat_) {
        case mObdelnikovaO:
            invertujObdelnik(doc, pocX_, pocY_, predchX_, predchY_);
            predchX_ = x;
            predchY_ = y;
            invertujObdelnik(doc, pocX_, pocY_, predchX_, predchY_);
            break;
        case mKruhovaO: {
            invertujKruh(doc, pocX_, pocY_, predchX_, predchY_);
            // The same edge rule as at release applies, so the previewed circle matches the region
            // that will be made.
            const TBod bod = pravidloKruhu({pocX_, pocY_}, {x, y}, stav.sirka(), stav.vyska());
            predchX_ = bod.X;
            predchY_ = bod.Y;
            invertujKruh(doc, pocX_, pocY_, predchX_, predchY_);
            break;
        }
        case mVolnaO:
            // An outline that meets itself closes there, before the button is released.
            if (doc.oznacUsecku(predchX_, predchY_, x, y)) {
                ukonciGesto(x, y);
                // This leaves only the lambda. ukonciGesto has already cleared malujeSe_, so later
                // moves draw nothing.
                return;
            }
            predchX_ = x;
            predchY_ = y;
            break;
        case mKrivkaO:
            doc.oznacUseckuNeresPrunik(predchX_, predchY_, x, y);
            predchX_ = x;
            predchY_ = y;
            break;
        case mPero: {
            // The mouse reports far fewer positions than a quick drag passes: the pen
            // stamps every pixel of the segment from the last one, so the stroke stays
            // unbroken. The stamps are what the record keeps, so replay is unchanged.
            TSeznamBodu usecka;
            vratBodyUsecky(usecka, predchX_, predchY_, x, y);
            // The loop starts at index 1 because the segment's first point is the previous
            // position, which the press or the last move already stamped.
            for (size_t i = 1; i < usecka.size(); ++i)
                ObarviAZaradPeroDoHranice(doc, indexTahu_, usecka[i].X, usecka[i].Y, barvaPeraPouzivana_, tvarPera_);
            predchX_ = x;
            predchY_ = y;
            break;
        }
        case mObdelnik:
            // The area of the previous preview is restored first, then the new rectangle is drawn
            // straight into the picture. The recorded operation runs only at release, through
            // NamalovatObdelnikUV.
            RefreshniObdelnik(doc, pocX_, pocY_, predchX_, predchY_, tloustkaPera_, vyplnit);
            predchX_ = x;
            predchY_ = y;
            ObarviObdelnik(doc.upravitelnyObraz(), pocX_, pocY_, x, y, tloustkaPera_, barvaPeraPouzivana_,
                           barvaVnitrku(), vyplnit);
            break;
        case mKruh:
            RefreshniKruh(doc, pocX_, pocY_, predchX_, predchY_, tloustkaPera_, vyplnit);
            predchX_ = x;
            predchY_ = y;
            ObarviKruh(doc.upravitelnyObraz(), pocX_, pocY_, x, y, tloustkaPera_, barvaPeraPouzivana_,
                       barvaVnitrku(), vyplnit);
            break;
        default:
            break;
        }
    });
}

void TFormMain::ObrazekMouseUp(Qt::MouseButton, QPoint pozice)
{
    if (!aktivImage_)
        return;
    // The release point is not clamped here; ukonciGesto limits it for each region kind.
    const TBod b = bodObrazu(pozice);
    ukonciGesto(b.X, b.Y);
}

void TFormMain::ukonciGesto(int32_t x, int32_t y)
{
    // malujeSe_ is cleared before anything else, so moves after the release or after a
    // self-closing outline do nothing.
    malujeSe_ = false;
    TFravoImage& doc = *aktivImage_;
    const Bitmap& stav = doc.aktivBitmap().bmp;
    const QString nazev = EditNazevOblasti_->text();
    const bool vyplnit = RadioButtonVypln_->isChecked();
    // Pattern entry returns before any region is made and without obnovStavOkna.
    if (coSeMaMalovat_ == mZadaniVzoru)
        return;

    proved([&] {
        switch (coSeMaMalovat_) {
        case mObdelnikovaO: {
            // A release beyond the picture's edge means the edge: a region reaching
            // outside the picture would make the next operation grow the picture.
            const int32_t kx = std::clamp(x, 0, std::max(stav.sirka() - 1, 0));
            const int32_t ky = std::clamp(y, 0, std::max(stav.vyska() - 1, 0));
            // The min/max calls order the corners. A press at (50,40) and a release at (10,60)
            // give the region (10,40)-(50,60), the same as a drag the other way.
            doc.vytvorObdelnikovouOblast(nazev, std::min(pocX_, kx), std::min(pocY_, ky), std::max(pocX_, kx),
                                         std::max(pocY_, ky), indexKresleneOblasti());
            break;
        }
        case mKruhovaO: {
            const TBod bod = pravidloKruhu({pocX_, pocY_}, {x, y}, stav.sirka(), stav.vyska());
            // The radius is measured to the point after the edge rule, so the region never reaches
            // past the picture.
            doc.vytvorKruhOblast(nazev, pocX_, pocY_, indexKresleneOblasti(),
                                 vzdalenost(pocX_, pocY_, bod.X, bod.Y));
            break;
        }
        case mVolnaO:
            // The interior is made only when a boundary could be made.
            if (doc.vytvorHraniceVolneOblasti())
                doc.vytvorVnitrekVolneOblasti(nazev, indexKresleneOblasti());
            break;
        case mKrivkaO:
            // A press with no move leaves the boundary empty, and then no curve region is made.
            if (!doc.gHranice().empty())
                doc.vytvorKrivkuOblast(nazev, indexKresleneOblasti());
            break;
        case mPero:
            NamalovatUV(doc, barvaPeraPouzivana_);
            break;
        case mObdelnik:
            NamalovatObdelnikUV(doc, pocX_, pocY_, predchX_, predchY_, tloustkaPera_, barvaPeraPouzivana_,
                                barvaVnitrku(), vyplnit);
            break;
        case mKruh:
            NamalovatKruhUV(doc, pocX_, pocY_, predchX_, predchY_, tloustkaPera_, barvaPeraPouzivana_,
                            barvaVnitrku(), vyplnit);
            break;
        default:
            break;
        }
    });
    // The window is refreshed after every finished gesture except pattern entry.
    obnovStavOkna();
}

void TFormMain::ObrazekMouseLeave()
{
    // Leaving the view resets all five readouts to "...".
    for (QLabel* l : {LabelX_, LabelY_, LabelR_, LabelG_, LabelB_})
        l->setText(QStringLiteral("..."));
}

} // namespace fravo
