/*
 * Builds the pen-shape picker: one fixed-size label per predefined shape, each drawn by
 * VykresliTvarPera, with the dialog filtering the labels' mouse presses. A left press on a label
 * goes through eventFilter to ImageClick, which stores the shape and its label, sets ok_ and
 * accepts. go runs the window modally and copies the shape out only when ok_ is set.
 */
#include "ui/vyber_tvaru_pera_dialog.h"

#include "operations/painting/painting_ops.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <cassert>

namespace fravo {

TFormVyberTvaruPera::TFormVyberTvaruPera(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tvar Pera"));
    const std::vector<TSeznamBodu>& predlohy = preddefinovaneTvaryPera();
    // The loop indexes predlohy with tvary_'s indices, so the predefined list must hold exactly as
    // many shapes as tvary_ has slots.
    assert(predlohy.size() == tvary_.size());

    auto* rada = new QHBoxLayout(this);
    for (size_t i = 0; i < tvary_.size(); ++i) {
        auto* image = new QLabel(this);
        // The first picture's name starts in lower case, as the main window's
        // configuration has always known it.
        image->setObjectName(i == 0 ? QStringLiteral("image1") : QStringLiteral("Image%1").arg(i + 1));
        image->setFixedSize(strana, strana);
        image->setCursor(Qt::PointingHandCursor);
        // Labels emit no clicks, so the dialog filters their events instead.
        image->installEventFilter(this);
        tvary_[i] = {image, predlohy[i]};
        VykresliTvarPera(*image, predlohy[i]);
        rada->addWidget(image);
    }
    // Fixed to the layout's preferred size, so the row cannot be resized.
    setFixedSize(sizeHint());
}

void TFormVyberTvaruPera::VykresliTvarPera(QLabel& image, const TSeznamBodu& tvarPera)
{
    QImage obraz(image.size(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    for (const TBod& o : tvarPera) {
        // 9 is the centre of the 19-pixel side (indices 0 to 18). Example: offset (-2, 3) gives
        // pixel (7, 12); offset (10, 0) gives x = 19, which is invalid and skipped.
        const int x = 9 + o.X;
        const int y = 9 + o.Y;
        if (obraz.valid(x, y))
            obraz.setPixel(x, y, qRgb(0, 0, 0));
    }
    image.setPixmap(QPixmap::fromImage(obraz));
}

bool TFormVyberTvaruPera::eventFilter(QObject* watched, QEvent* event)
{
    // Only left presses on one of the labels are consumed; every other event goes on to QDialog.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (size_t i = 0; i < tvary_.size(); ++i)
            if (watched == tvary_[i].first) {
                ImageClick(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormVyberTvaruPera::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the base handling, the window's top-left corner moves to the cursor's screen position.
    move(QCursor::pos());
}

void TFormVyberTvaruPera::ImageClick(size_t i)
{
    tvarPera_ = tvary_[i].second;
    vybranyImage_ = tvary_[i].first;
    ok_ = true;
    accept();
}

bool TFormVyberTvaruPera::go(TSeznamBodu& tvarPera, QWidget* parent)
{
    TFormVyberTvaruPera okno(parent);
    // Closing the window without a click leaves ok_ false, so tvarPera is left untouched.
    okno.exec();
    if (!okno.ok())
        return false;
    tvarPera = okno.tvarPera();
    return true;
}

} // namespace fravo
