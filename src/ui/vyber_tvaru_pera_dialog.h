// The pen-shape picker ("Tvar Pera"): the ten predefined pen shapes drawn in a row of
// small pictures; a click on one picks it and closes the window.
#pragma once

#include "core/lists.h"

#include <QDialog>

#include <array>
#include <utility>

class QLabel;

namespace fravo {

class TFormVyberTvaruPera : public QDialog {
    Q_OBJECT

public:
    // Shows the picker modally at the mouse cursor. True when a shape was picked; only
    // then is tvarPera overwritten with a copy of it.
    static bool go(TSeznamBodu& tvarPera, QWidget* parent = nullptr);

    // Draws a pen shape into image: a white picture of the label's current size with
    // each offset (dx, dy) black at (9 + dx, 9 + dy), the pen's point at (9, 9).
    // Offsets falling outside the picture are left out. The main window draws its
    // current pen shape with it too.
    static void VykresliTvarPera(QLabel& image, const TSeznamBodu& tvarPera);

    // The window of go, for callers and tests that show it themselves.
    explicit TFormVyberTvaruPera(QWidget* parent = nullptr);

    bool ok() const { return ok_; }
    // The picked shape (empty until one is picked).
    const TSeznamBodu& tvarPera() const { return tvarPera_; }
    // The picture that was clicked, a child of this window; null until one is.
    QLabel* vybranyImage() const { return vybranyImage_; }

    // Side of each picture, in pixels.
    static constexpr int strana = 19;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ImageClick(size_t i);

    bool ok_ = false;
    TSeznamBodu tvarPera_;
    QLabel* vybranyImage_ = nullptr;
    // The pictures (children of the window, owned by it) with their shapes, in the
    // order of the predefined shapes.
    std::array<std::pair<QLabel*, TSeznamBodu>, 10> tvary_{};
};

} // namespace fravo
