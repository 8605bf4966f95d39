/*
 * Turns a tracked region's frames into plot points and draws them with QPainter, so one drawing
 * routine serves both picture formats. prubehOblasti collects the enabled frames whose lines are
 * fitted, sorted by frame number. kresliPrubeh scales those points into a framed area with grid,
 * ticks, four coloured series and a legend. prubehPng and prubehSvg each run kresliPrubeh on their
 * own paint device and return the encoded bytes.
 */
#include "evaluation/shape_plot.h"

#include "evaluation/region_sequence.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

// Series colours in the index order used by hodnota and GnazvyRadPrubehu: green, blue, black, then
// orange for the opening.
const QColor GbarvyRad[4] = {QColor(0, 160, 0), QColor(0, 0, 255), QColor(0, 0, 0), QColor(220, 120, 0)};

// Maps series index 0..3 to its field; any index other than 0, 1 or 2 returns rozevreni.
double hodnota(const BodPrubehu& b, int rada)
{
    switch (rada) {
    case 0: return b.deg1;
    case 1: return b.deg2;
    case 2: return b.degO;
    default: return b.rozevreni;
    }
}

// A step of 1, 2 or 5 times a power of ten giving about n ticks over the range.
double krokOsy(double rozsah, int n)
{
    // Written as !(rozsah > 0), so a zero, negative or NaN range gets a step of 1 and log10 is
    // never given a non-positive value.
    if (!(rozsah > 0))
        return 1;
    const double hruby = rozsah / n;
    // Example: rozsah 120 and n 6 give hruby 20 and rad 10, so k = 2 gives 20 ≥ 20 and the step is
    // 20; if none of 1, 2, 5 reaches hruby, the next power of ten is used.
    const double rad = std::pow(10.0, std::floor(std::log10(hruby)));
    for (double k : {1.0, 2.0, 5.0})
        if (k * rad >= hruby)
            return k * rad;
    return 10 * rad;
}

} // namespace

std::vector<BodPrubehu> prubehOblasti(const OblastVSekvenci& o)
{
    std::vector<BodPrubehu> data;
    // Without a known approximation the plot has no points.
    if (!o.znamaAproximace)
        return data;
    for (const SnimekOblasti& s : o.snimky) {
        if (!s.povolen || !s.primkyUrceny())
            continue;
        const TParametryOblasti& p = s.parametry;
        // The opening is the absolute difference of the two line directions, e.g. Deg1 40 and Deg2
        // 65 give 25.
        data.push_back({s.stopa.cisloSnimku, p.Deg1(), p.Deg2(), p.DegO(), std::abs(p.Deg1() - p.Deg2())});
    }
    // A stable sort keeps frames with equal numbers in their order in o.snimky.
    std::stable_sort(data.begin(), data.end(),
                     [](const BodPrubehu& a, const BodPrubehu& b) { return a.snimek < b.snimek; });
    return data;
}

void kresliPrubeh(QPainter& p, const QRectF& plocha, const std::vector<BodPrubehu>& data)
{
    // Saved and restored at the end, so the caller's pen and render hints survive the drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(plocha, Qt::white);
    const QFontMetricsF fm(p.font());
    // The left margin fits a label as wide as "-000.0" plus a gap.
    const double okrajL = fm.horizontalAdvance(QStringLiteral("-000.0")) + 12;
    const double okrajD = fm.height() * 2 + 10;
    const double okrajH = fm.height() + 10;
    const double legenda = fm.horizontalAdvance(QStringLiteral("Rozevření")) + 40;
    const QRectF graf(plocha.left() + okrajL, plocha.top() + okrajH, plocha.width() - okrajL - legenda - 10,
                      plocha.height() - okrajH - okrajD);

    // These ranges apply only when data is empty: frames 1..2 and 0..90 degrees.
    double xMin = 1, xMax = 2, yMin = 0, yMax = 90;
    if (!data.empty()) {
        xMin = data.front().snimek;
        xMax = data.back().snimek;
        // Starting from a real value, rather than the defaults, makes the range cover only the
        // data.
        yMin = yMax = data.front().deg1;
        for (const BodPrubehu& b : data)
            for (int r = 0; r < 4; ++r) {
                yMin = std::min(yMin, hodnota(b, r));
                yMax = std::max(yMax, hodnota(b, r));
            }
    }
    // A single frame gives xMax == xMin; widening by 1 keeps bodX from dividing by zero.
    if (xMax <= xMin)
        xMax = xMin + 1;
    // When all values are equal, the range is widened by 1 on each side for the same reason in
    // bodY.
    if (yMax - yMin < 1e-9) {
        yMin -= 1;
        yMax += 1;
    }
    // The y range is snapped outward to multiples of the step. Example: values 12..47 give range
    // 35 and hruby 5.83, so the step is 10 and the axis runs 10..50.
    const double kY = krokOsy(yMax - yMin, 6);
    yMin = std::floor(yMin / kY) * kY;
    yMax = std::ceil(yMax / kY) * kY;
    // Frame ticks are at least 1 apart. The x range is not snapped, so ticks start at the first
    // multiple of kX at or above xMin.
    const double kX = std::max(1.0, krokOsy(xMax - xMin, 10));
    const auto bodX = [&](double x) { return graf.left() + (x - xMin) / (xMax - xMin) * graf.width(); };
    const auto bodY = [&](double y) { return graf.bottom() - (y - yMin) / (yMax - yMin) * graf.height(); };

    p.setPen(QPen(QColor(220, 220, 220), 1));
    // The half-step slack absorbs floating-point drift, so the line at yMax is still drawn.
    for (double y = yMin; y <= yMax + kY / 2; y += kY)
        p.drawLine(QPointF(graf.left(), bodY(y)), QPointF(graf.right(), bodY(y)));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(graf);
    for (double y = yMin; y <= yMax + kY / 2; y += kY)
        p.drawText(QRectF(plocha.left(), bodY(y) - fm.height() / 2, okrajL - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(y, 'g', 6));
    for (double x = std::ceil(xMin / kX) * kX; x <= xMax + kX / 2; x += kX) {
        p.drawLine(QPointF(bodX(x), graf.bottom()), QPointF(bodX(x), graf.bottom() + 4));
        p.drawText(QRectF(bodX(x) - 40, graf.bottom() + 4, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(x, 'g', 8));
    }
    p.drawText(QRectF(graf.left(), graf.bottom() + fm.height() + 6, graf.width(), fm.height()), Qt::AlignHCenter,
               QStringLiteral("Snímek"));
    p.drawText(QRectF(plocha.left(), plocha.top(), okrajL + 40, okrajH), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("°"));

    // For each series: a path through its points with a dot at each point, then a legend row with
    // a coloured sample line and the name in black.
    for (int r = 0; r < 4; ++r) {
        p.setPen(QPen(GbarvyRad[r], 2));
        QPainterPath cesta;
        for (size_t i = 0; i < data.size(); ++i) {
            const QPointF bod(bodX(data[i].snimek), bodY(hodnota(data[i], r)));
            if (i == 0)
                cesta.moveTo(bod);
            else
                cesta.lineTo(bod);
            p.drawEllipse(bod, 2, 2);
        }
        p.drawPath(cesta);
        const double y = graf.top() + 10 + r * (fm.height() + 6);
        p.drawLine(QPointF(graf.right() + 10, y), QPointF(graf.right() + 30, y));
        p.setPen(Qt::black);
        p.drawText(QPointF(graf.right() + 34, y + fm.ascent() / 2 - 1), QString::fromUtf8(GnazvyRadPrubehu[r]));
    }
    p.restore();
}

QByteArray prubehPng(const std::vector<BodPrubehu>& data, QSize velikost)
{
    QImage obraz(velikost, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        kresliPrubeh(p, QRectF(QPointF(0, 0), velikost), data);
    }
    QByteArray bajty;
    QBuffer buf(&bajty);
    buf.open(QIODevice::WriteOnly);
    obraz.save(&buf, "PNG");
    return bajty;
}

QByteArray prubehSvg(const std::vector<BodPrubehu>& data, QSize velikost)
{
    QByteArray bajty;
    QBuffer buf(&bajty);
    buf.open(QIODevice::WriteOnly);
    // The view box equals the size, so drawing coordinates map one to one onto the SVG's units.
    QSvgGenerator svg;
    svg.setOutputDevice(&buf);
    svg.setSize(velikost);
    svg.setViewBox(QRect(QPoint(0, 0), velikost));
    svg.setTitle(QStringLiteral("Oblast v sekvenci"));
    {
        QPainter p(&svg);
        kresliPrubeh(p, QRectF(QPointF(0, 0), velikost), data);
    }
    return bajty;
}

} // namespace fravo
