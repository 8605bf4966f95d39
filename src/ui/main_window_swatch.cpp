/*
 * Keeps each swatch's picture as an RGB32 image painted unscaled at the widget's corner;
 * vybarviVzorek builds a framed fill and hands it to nastavBitmapu, and barva reads the colour
 * back from inside that frame.
 */
#include "ui/main_window_swatch.h"


#include <QMouseEvent>
#include <QPainter>

namespace fravo {

Swatch::Swatch(int sirka, int vyska, QWidget* parent)
    : QWidget(parent), bitmapa_(sirka, vyska, QImage::Format_RGB32)
{
    setFixedSize(sirka, vyska);
    bitmapa_.fill(Qt::white);
}

void Swatch::nastavBitmapu(const QImage& bitmapa)
{
    // Converting keeps every stored bitmap in RGB32, whatever format the caller passed.
    bitmapa_ = bitmapa.convertToFormat(QImage::Format_RGB32);
    update();
}

TColor Swatch::barva() const
{
    // A bitmap 5 pixels wide or high or less has no pixel (5, 5), so black (0) comes back.
    if (bitmapa_.width() <= 5 || bitmapa_.height() <= 5)
        return 0;
    return zQColor(bitmapa_.pixelColor(5, 5));
}

void Swatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, bitmapa_);
}

void Swatch::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT stisknuto(event->button());
}

void Swatch::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is still a press.
    Q_EMIT stisknuto(event->button());
    Q_EMIT dvojklik();
}

void vybarviVzorek(Swatch& vzorek, TColor barva)
{
    QImage bitmapa(vzorek.width(), vzorek.height(), QImage::Format_RGB32);
    bitmapa.fill(Qt::black);
    // Only with more than 2 pixels each way is there room inside the frame; a 2 × 2 swatch stays
    // all black.
    if (bitmapa.width() > 2 && bitmapa.height() > 2) {
        QPainter p(&bitmapa);
        p.fillRect(1, 1, bitmapa.width() - 2, bitmapa.height() - 2, naQColor(barva));
    }
    vzorek.nastavBitmapu(bitmapa);
}

} // namespace fravo
