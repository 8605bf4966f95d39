// One document on screen: the document's shown picture (TFravoImage::zobrazenyObraz)
// scaled by the window's zoom factor with nearest-neighbour sampling, and the mouse
// reported in the control's own coordinates for the main window to interpret.
//
// Only the exposed part is ever converted: a paint samples the exposed rectangle
// straight from the document's pixels into a screen-sized buffer, so the cost follows
// the window's size, not the picture's, at every zoom, and a preview stroke on a large
// picture costs no full-picture copy.
//
// The view refers to its document without owning it; the owner of both deletes the
// view before the document.
#pragma once

#include "core/types.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace fravo {

class TFravoImage;

class DocumentView : public QWidget {
    Q_OBJECT

public:
    explicit DocumentView(TFravoImage& doc, QWidget* parent = nullptr);

    TFravoImage& dokument() const { return doc_; }

    // Sizes the control to zaokrouhli(width × koef) × zaokrouhli(height × koef) of the
    // document's current state and repaints. koef > 0.
    void nastavKoeficient(double koef);
    double koeficient() const { return koef_; }

    // Paints the part oblast (control coordinates) of the scaled picture at its own
    // place through p; the part beyond the picture is left alone. This is the whole of
    // a paint event, kept callable for benchmarks.
    void vykresli(QPainter& p, const QRect& oblast);

Q_SIGNALS:
    // Positions are control coordinates; the button is the one pressed or released.
    void mysStisk(Qt::MouseButton tlacitko, QPoint pozice);
    void mysPohyb(QPoint pozice);
    void mysUvolneni(Qt::MouseButton tlacitko, QPoint pozice);
    void mysOdchod();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A double click is a second press, as the document's gestures expect.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TFravoImage& doc_;
    double koef_ = 1.0;
    // Reused between paints; they grow to the largest exposed area and stay.
    QImage vyrez_;
    std::vector<int32_t> sloupce_;
};

} // namespace fravo
