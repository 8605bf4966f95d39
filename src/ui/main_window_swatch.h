// The colour swatches of the main window (20 × 20 pictures). Each holds its own
// bitmap, shows it unscaled and reports presses and double clicks; the window decides
// what they mean.
#pragma once

#include "core/types.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace fravo {

inline QColor naQColor(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline TColor zQColor(const QColor& c)
{
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

class Swatch : public QWidget {
    Q_OBJECT

public:
    // A control of the given fixed size with a white bitmap of the same size.
    Swatch(int sirka, int vyska, QWidget* parent = nullptr);

    const QImage& bitmapa() const { return bitmapa_; }
    void nastavBitmapu(const QImage& bitmapa);
    // The swatch's colour as the window reads it back: the pixel at (5, 5).
    TColor barva() const;

Q_SIGNALS:
    void stisknuto(Qt::MouseButton tlacitko);
    void dvojklik();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage bitmapa_;
};

// Gives the swatch a bitmap of its own size: a one-pixel black frame around barva.
void vybarviVzorek(Swatch& vzorek, TColor barva);

} // namespace fravo
