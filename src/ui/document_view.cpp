#include "ui/document_view.h"

#include "core/bitmap.h"
#include "core/rounding.h"
#include "document/fravo_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fravo {
namespace {

// TColor is 0x00BBGGRR, the screen wants 0xFFRRGGBB.
inline uint32_t naObrazovku(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// One row at 100 %: no column table, the row is read straight.
void prevedRadek(const TColor* zdroj, uint32_t* cil, int n)
{
    for (int i = 0; i < n; ++i)
        cil[i] = naObrazovku(zdroj[i]);
}

QPoint bodOvladace(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

} // namespace

DocumentView::DocumentView(TFravoImage& doc, QWidget* parent)
    : QWidget(parent), doc_(doc)
{
    setObjectName(QStringLiteral("DocumentView"));
    setMouseTracking(true);
    // Every pixel is painted from the picture; nothing behind needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    nastavKoeficient(1.0);
}

void DocumentView::nastavKoeficient(double koef)
{
    koef_ = koef;
    const Bitmap& stav = doc_.aktivBitmap().bmp;
    setFixedSize(zaokrouhli(stav.sirka() * koef), zaokrouhli(stav.vyska() * koef));
    update();
}

void DocumentView::vykresli(QPainter& p, const QRect& oblast)
{
    const Bitmap& obraz = doc_.zobrazenyObraz();
    if (obraz.prazdna())
        return;
    const QRect r = oblast & QRect(0, 0, zaokrouhli(obraz.sirka() * koef_), zaokrouhli(obraz.vyska() * koef_));
    if (r.isEmpty())
        return;
    if (vyrez_.width() < r.width() || vyrez_.height() < r.height())
        vyrez_ = QImage(std::max(vyrez_.width(), r.width()), std::max(vyrez_.height(), r.height()),
                        QImage::Format_RGB32);

    const int sirka = r.width();
    if (koef_ == 1.0) {
        for (int j = 0; j < r.height(); ++j)
            prevedRadek(obraz.radek(r.top() + j) + r.left(), reinterpret_cast<uint32_t*>(vyrez_.scanLine(j)), sirka);
        p.drawImage(r.topLeft(), vyrez_, QRect(0, 0, sirka, r.height()));
        return;
    }

    // Each screen pixel shows the picture pixel under its centre. The last screen
    // column or row can reach one past the picture when the size was rounded up.
    const double krok = 1.0 / koef_;
    const int32_t posledniX = obraz.sirka() - 1;
    const int32_t posledniY = obraz.vyska() - 1;
    sloupce_.resize(size_t(sirka));
    for (int i = 0; i < sirka; ++i)
        sloupce_[size_t(i)] = std::min(int32_t((r.left() + i + 0.5) * krok), posledniX);

    const int32_t* sloupce = sloupce_.data();
    int32_t predchoziY = -1;
    for (int j = 0; j < r.height(); ++j) {
        auto* cil = reinterpret_cast<uint32_t*>(vyrez_.scanLine(j));
        const int32_t sy = std::min(int32_t((r.top() + j + 0.5) * krok), posledniY);
        if (sy == predchoziY) {
            std::memcpy(cil, vyrez_.constScanLine(j - 1), size_t(sirka) * sizeof(uint32_t));
            continue;
        }
        predchoziY = sy;
        const TColor* zdroj = obraz.radek(sy);
        for (int i = 0; i < sirka; ++i)
            cil[i] = naObrazovku(zdroj[sloupce[i]]);
    }
    p.drawImage(r.topLeft(), vyrez_, QRect(0, 0, sirka, r.height()));
}

void DocumentView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // After an operation changed the picture's size and before the next refresh the
    // control can be larger than the picture.
    const Bitmap& stav = doc_.zobrazenyObraz();
    const QRect obraz(0, 0, zaokrouhli(stav.sirka() * koef_), zaokrouhli(stav.vyska() * koef_));
    if (!obraz.contains(event->rect()))
        p.fillRect(event->rect(), palette().window());
    vykresli(p, event->rect());
}

void DocumentView::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT mysStisk(event->button(), bodOvladace(event));
}

void DocumentView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT mysStisk(event->button(), bodOvladace(event));
}

void DocumentView::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mysPohyb(bodOvladace(event));
}

void DocumentView::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT mysUvolneni(event->button(), bodOvladace(event));
}

void DocumentView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Q_EMIT mysOdchod();
}

} // namespace fravo
