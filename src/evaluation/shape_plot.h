// The plot of a region across a sequence: the directions of both boundary lines and
// of the axis, and the opening between the lines, against the frame number. Drawn
// without a screen, so that the headless tool writes the same picture the window
// exports.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class QRectF;

namespace fravo {

class OblastVSekvenci;

// One chosen frame whose lines are known; the numbers are those of the table rows.
struct BodPrubehu {
    int snimek = 0; // frame number, from 1
    double deg1 = 0, deg2 = 0, degO = 0, rozevreni = 0;
    friend bool operator==(const BodPrubehu&, const BodPrubehu&) = default;
};

// The series' names, in the order of the values of BodPrubehu.
inline const char* const GnazvyRadPrubehu[4] = {"Deg 1", "Deg 2", "Deg osa", "Rozevření"};

// The chosen frames whose lines are known, in frame order.
std::vector<BodPrubehu> prubehOblasti(const OblastVSekvenci& o);

// Draws the plot into the rectangle: axes with ticks, one line per series, a legend.
// Needs a GUI application object (fonts).
void kresliPrubeh(QPainter& p, const QRectF& plocha, const std::vector<BodPrubehu>& data);

inline constexpr QSize GvelikostPrubehu{800, 500};

// The plot as PNG and as SVG bytes.
QByteArray prubehPng(const std::vector<BodPrubehu>& data, QSize velikost = GvelikostPrubehu);
QByteArray prubehSvg(const std::vector<BodPrubehu>& data, QSize velikost = GvelikostPrubehu);

} // namespace fravo
