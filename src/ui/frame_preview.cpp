/*
 * Shows a frame file scaled into a fixed 300 × 300 label; when loading fails with a Chyba, the
 * label is cleared instead.
 */
#include "ui/frame_preview.h"

#include "core/errors.h"
#include "core/image_io.h"

#include <QPixmap>

namespace fravo {

NahledSnimku::NahledSnimku(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("ImageNahled"));
    setFixedSize(300, 300);
    setAlignment(Qt::AlignCenter);
}

void NahledSnimku::ukaz(const QString& cesta)
{
    // The path is stored before loading, so cesta reports the last file asked for even when it
    // could not be read.
    cesta_ = cesta;
    try {
        const QImage obraz = nactiObrazek(cesta).naQImage();
        setPixmap(QPixmap::fromImage(obraz.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } catch (const Chyba&) {
        clear();
    }
}

} // namespace fravo
