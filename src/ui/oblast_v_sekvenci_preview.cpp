// The preview of "Oblast v sekvenci": the frames' outlines, sides and lines and the
// resultants, drawn at the preview's scale.
#include "ui/oblast_v_sekvenci_window.h"

#include "core/rounding.h"
#include "core/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

// Unpacks a colour that keeps red in the lowest byte, green in the next and blue in the third. For
// example, 0x0000FF gives red and 0xFF0000 gives blue.
QColor zTColor(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// A colour that tells frames apart by their longest distance.
QColor barvaSnimku(const TParametryOblasti& p)
{
    // For each channel, zlomek of maxDistance shifted by 0, a quarter or a half of 2π is scaled by
    // 16777215/(2π) and cut to its low byte. These give red, green and blue in turn.
    const double P = 2 * 3.14159265358979323846;
    const double D = p.maxDistance;
    const auto slozka = [&](double posun) { return uint32_t(int64_t(zlomek(D + posun, P) * 16777215 / P)) & 0xFF; };
    return zTColor(slozka(0) + 256 * slozka(P / 4) + 65536 * slozka(P / 2));
}

} // namespace

// Repaints obraz_ from scratch at Image_'s size. A source point maps into the preview by
// subtracting the union box origin pocX/pocY and multiplying by koefMeritka_.
void TFormOblastVSekvenci::vykresliNahled()
{
    const OblastVSekvenci& o = data_;
    const QSize velikost = Image_->size();
    obraz_ = QImage(velikost, QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    // Drawn straight at the preview's scale: the union box of a long sequence may be
    // far larger than the 300 pixels shown.
    const double k = koefMeritka_;
    const auto mapuj = [&](double x, double y) { return QPointF((x - o.pocX) * k, (y - o.pocY) * k); };
    QPainter p(&obraz_);
    const auto bod = [&](const TBod& b, QColor barva) {
        // A point is a square reaching d = 2/k source pixels (at least 1) each side, so it stays
        // about 5 preview pixels wide. For example, k = 0.25 gives d = 8, a 17-pixel square and
        // about 4 preview pixels.
        const int d = std::max(zaokrouhli(2 / k), 1);
        p.fillRect(QRectF(mapuj(b.X - d, b.Y - d), mapuj(b.X + d + 1, b.Y + d + 1)), barva);
    };
    const auto primka = [&](double a, double b, double c, QColor barva, int sirka) {
        if ((a == 0 && b == 0) || (a == 0 && c == 0) || (b == 0 && c == 0))
            return;
        const double x0 = o.pocX, x1 = o.koncX, y0 = o.pocY, y1 = o.koncY;
        QPointF z, kon;
        // A horizontal or vertical line spans the union box directly. Any other line is evaluated
        // at the box's left and right edges, and an end whose y falls outside the box is moved
        // along the line to the top or bottom edge.
        if (a == 0) {
            z = {x0, -c / b};
            kon = {x1, -c / b};
        } else if (b == 0) {
            z = {-c / a, y0};
            kon = {-c / a, y1};
        } else {
            const auto oriznuty = [&](double x) {
                QPointF q(x, (-a * x - c) / b);
                if (q.y() < y0)
                    q = {(-b * y0 - c) / a, y0};
                if (q.y() > y1)
                    q = {(-b * y1 - c) / a, y1};
                return q;
            };
            z = oriznuty(x0);
            kon = oriznuty(x1);
        }
        // A line with any non-finite end is dropped before it reaches the painter.
        if (!std::isfinite(z.x()) || !std::isfinite(z.y()) || !std::isfinite(kon.x()) || !std::isfinite(kon.y()))
            return;
        // The width is counted in source pixels: sirka/k is rounded, made 1 when under 2, then
        // scaled back by k with a 1-pixel floor. For example, sirka 2 at k = 0.5 gives 4 source
        // pixels and a 2-pixel pen.
        int tloustka = zaokrouhli(sirka / k);
        if (tloustka < 2)
            tloustka = 1;
        p.setPen(QPen(barva, std::max(1.0, tloustka * k)));
        p.drawLine(mapuj(z.x(), z.y()), mapuj(kon.x(), kon.y()));
    };
    const auto strany = [&](const SnimekOblasti& s) {
        const QColor barva = barvaSnimku(s.parametry);
        for (const TBod& b : s.parametry.hranice1)
            bod(b, barva);
        for (const TBod& b : s.parametry.hranice2)
            bod(b, barva);
    };
    const auto primkySnimku = [&](const SnimekOblasti& s, QColor barva) {
        const TParametryOblasti& q = s.parametry;
        primka(q.a1, q.b1, q.c1, barva, 1);
        primka(q.a2, q.b2, q.c2, barva, 1);
        primka(q.ao, q.bo, q.co, barva, 1);
    };

    // Index 0, or -1 with nothing chosen, shows the selected frame in detail. Modes 1 and 2 skip
    // disabled frames; 1 and 3 draw boundary points, while 2 and 4 draw lines, in the order of
    // GrezimyNahledu.
    const int rezim = ComboBoxNahled_->currentIndex();
    if (rezim <= 0) {
        const SnimekOblasti& s = o.snimky[size_t(vybranySnimek())];
        for (const TBod& b : s.stopa.obrys) {
            const QPointF m = mapuj(b.X, b.Y);
            // Each outline point sets a single pixel, checked against the image first, because the
            // mapping can land outside it.
            if (obraz_.valid(int(m.x()), int(m.y())))
                obraz_.setPixel(int(m.x()), int(m.y()), 0xFF000000u);
        }
        if (o.znamaHranice)
            strany(s);
        if (o.znamaAproximace)
            primkySnimku(s, Qt::black);
        if (o.znamyPoc)
            bod({s.parametry.pocX, s.parametry.pocY}, zTColor(0x0000FF));
    } else {
        const bool jenPovolene = rezim == 1 || rezim == 2;
        const bool body = rezim == 1 || rezim == 3;
        for (const SnimekOblasti& s : o.snimky) {
            if (jenPovolene && !s.povolen)
                continue;
            if (body && o.znamaHranice)
                strany(s);
            if (!body && o.znamaAproximace)
                primkySnimku(s, barvaSnimku(s.parametry));
        }
    }
    // The resultant is drawn over every mode at width 2. The two lines are red and the axis is
    // blue.
    if (CheckBoxVykresliVyslednici_->isChecked() && o.znamaVyslednice) {
        primka(o.a1, o.b1, o.c1, zTColor(0x0000FF), 2);
        primka(o.a2, o.b2, o.c2, zTColor(0x0000FF), 2);
        primka(o.ao, o.bo, o.co, zTColor(0xFF0000), 2);
    }
    // The painter is ended before update so that the widget shows the finished image.
    p.end();
    Image_->update();
}

} // namespace fravo
