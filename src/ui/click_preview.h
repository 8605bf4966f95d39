// A preview control: the picture stretched over the whole control; clicks are
// reported in control coordinates, for the windows that place marks on their preview.
#pragma once

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace fravo {

class Nahled final : public QWidget {
public:
    // obraz is the owner's picture, read at every paint.
    Nahled(const QImage& obraz, std::function<void(Qt::MouseButton, QPointF)> klik, QWidget* rodic)
        : QWidget(rodic), obraz_(obraz), klik_(std::move(klik))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (!obraz_.isNull())
            p.drawImage(QRect(0, 0, width(), height()), obraz_);
    }
    void mousePressEvent(QMouseEvent* e) override { klik_(e->button(), e->position()); }

private:
    const QImage& obraz_;
    std::function<void(Qt::MouseButton, QPointF)> klik_;
};

} // namespace fravo
