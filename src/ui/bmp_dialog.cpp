#include "ui/bmp_dialog.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace fravo {
namespace {

// A label that shows its picture scaled to its own size, keeping the aspect ratio.
// The picture does not count towards the label's size, so the window can shrink
// below it.
class ObrazekVPomeru : public QLabel {
public:
    ObrazekVPomeru(const QImage& obrazek, QWidget* parent)
        : QLabel(parent), obrazek_(obrazek)
    {
        setAlignment(Qt::AlignCenter);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        setMinimumSize(1, 1);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        prizpusob();
    }

private:
    void prizpusob()
    {
        if (obrazek_.isNull() || width() <= 0 || height() <= 0) {
            clear();
            return;
        }
        // Scaled once per resize, at device pixels, so that a high-density screen
        // gets a sharp picture.
        const qreal dpr = devicePixelRatioF();
        QPixmap p = QPixmap::fromImage(
            obrazek_.scaled(size() * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        p.setDevicePixelRatio(dpr);
        setPixmap(p);
    }

    QImage obrazek_;
};

} // namespace

void TFormBmp::go(const QImage& bmp, const QString& Name, QWidget* parent)
{
    TFormBmp f(bmp, Name, parent);
    f.exec();
}

TFormBmp::TFormBmp(const QImage& bmp, const QString& Name, QWidget* parent)
    : QDialog(parent), obrazek_(bmp)
{
    setWindowTitle(Name);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    Image1_ = new ObrazekVPomeru(obrazek_, this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(8, 8, 8, 8);
    sloupec->addWidget(Image1_);
    resize(447, 201);
}

} // namespace fravo
