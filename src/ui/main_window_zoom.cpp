// The zoom of the shown document: the track bar's levels, steps of the keys and of
// Ctrl + wheel about the pointer, "fit to window" and a typed percentage. Every way
// ends in zmenZobrazeni, which keeps one picture point where it was on screen.
#include "ui/main_window.h"

#include "ui/document_view.h"

#include "core/bitmap.h"
#include "core/errors.h"
#include "core/rounding.h"
#include "core/text.h"
#include "document/fravo_image.h"

#include <QCursor>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace fravo {
namespace {

// The zoom in percent for each track bar position.
constexpr std::array<int, 19> GurovneZobrazeni{10, 20, 30, 40, 50, 60, 70, 80, 90, 100,
                                               125, 150, 175, 200, 250, 350, 500, 700, 1000};

// The track bar position whose level is nearest to procenta.
int nejblizsiPozice(double procenta)
{
    int nejlepsi = 0;
    for (int i = 1; i < int(GurovneZobrazeni.size()); ++i)
        if (std::abs(GurovneZobrazeni[size_t(i)] - procenta)
            < std::abs(GurovneZobrazeni[size_t(nejlepsi)] - procenta))
            nejlepsi = i;
    return nejlepsi;
}

} // namespace

void TFormMain::TrackBarZobrazeniChange(int pozice)
{
    zmenZobrazeni(GurovneZobrazeni[size_t(std::clamp(pozice, 0, int(GurovneZobrazeni.size()) - 1))], std::nullopt);
}

void TFormMain::krokZobrazeni(int smer, std::optional<QPoint> kotva)
{
    // The next level in the direction, from wherever the zoom is: a step in and a
    // step out come back to the same level.
    const double ted = KoefZobrazeni_ * 100;
    if (smer > 0) {
        const auto dalsi = std::find_if(GurovneZobrazeni.begin(), GurovneZobrazeni.end(),
                                        [&](int z) { return z > ted + 1e-9; });
        if (dalsi != GurovneZobrazeni.end())
            zmenZobrazeni(*dalsi, kotva);
    } else {
        const auto dalsi = std::find_if(GurovneZobrazeni.rbegin(), GurovneZobrazeni.rend(),
                                        [&](int z) { return z < ted - 1e-9; });
        if (dalsi != GurovneZobrazeni.rend())
            zmenZobrazeni(*dalsi, kotva);
    }
}

void TFormMain::prizpusobOknu()
{
    auto* posuvnik = qobject_cast<QScrollArea*>(PageControlImages_->currentWidget());
    if (!aktivImage_ || !posuvnik)
        return;
    const Bitmap& bmp = aktivImage_->aktivBitmap().bmp;
    if (bmp.prazdna())
        return;
    const QSize misto = posuvnik->maximumViewportSize();
    const double procenta =
        std::floor(std::min(100.0 * misto.width() / bmp.sirka(), 100.0 * misto.height() / bmp.vyska()));
    zmenZobrazeni(procenta, std::nullopt);
}

void TFormMain::EditUrovenZobrazeniExit()
{
    try {
        const double procenta = textNaReal(EditUrovenZobrazeni_->text());
        if (std::isfinite(procenta)) {
            zmenZobrazeni(procenta, std::nullopt);
            return;
        }
    } catch (const ChybaKonverze&) {
    }
    EditUrovenZobrazeni_->setText(realNaText(zaokrouhli(KoefZobrazeni_ * 100)));
}

void TFormMain::zmenZobrazeni(double procenta, std::optional<QPoint> kotva)
{
    procenta = std::clamp(std::round(procenta), double(GurovneZobrazeni.front()), double(GurovneZobrazeni.back()));
    {
        const QSignalBlocker ticho(TrackBarZobrazeni_);
        TrackBarZobrazeni_->setValue(nejblizsiPozice(procenta));
    }
    EditUrovenZobrazeni_->setText(realNaText(procenta));
    const double stary = KoefZobrazeni_;
    KoefZobrazeni_ = procenta * 0.01;
    DocumentView* pohled = aktivniPohled();
    auto* posuvnik = qobject_cast<QScrollArea*>(PageControlImages_->currentWidget());
    if (!pohled || !posuvnik)
        return;

    // The picture point under the anchor (the pointer, or the middle of the visible
    // part) stays under it.
    QScrollBar* h = posuvnik->horizontalScrollBar();
    QScrollBar* v = posuvnik->verticalScrollBar();
    const QPoint k = kotva.value_or(QPoint(posuvnik->viewport()->width() / 2, posuvnik->viewport()->height() / 2));
    const double bodX = (h->value() + k.x()) / stary;
    const double bodY = (v->value() + k.y()) / stary;
    nastavZobrazeni();
    h->setValue(zaokrouhli(bodX * KoefZobrazeni_ - k.x()));
    v->setValue(zaokrouhli(bodY * KoefZobrazeni_ - k.y()));

    // The read-out follows the pixel now under the pointer.
    const QPoint mys = pohled->mapFromGlobal(QCursor::pos());
    if (pohled->rect().contains(mys))
        ukazUdajeBodu(mys);
}

void TFormMain::nastavZobrazeni()
{
    if (DocumentView* pohled = aktivniPohled())
        pohled->nastavKoeficient(KoefZobrazeni_);
}

} // namespace fravo
