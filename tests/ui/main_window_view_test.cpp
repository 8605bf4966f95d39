// What the document view puts on the screen at several zooms.
#include "main_window_fixture.h"

#include "core/rounding.h"

#include <QPainter>
#include <QSlider>

namespace fravo::test {
namespace {

// A 4 × 3 picture of distinct colours, each channel different, so that a swapped
// channel or a shifted pixel shows.
Bitmap ctyriKrat3()
{
    Bitmap bmp(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            bmp.nastavPixel(x, y, TColor(0x10 * (x + 1)) | TColor(0x30 * (y + 1)) << 8 | 0x800000u);
    return bmp;
}

QRgb naObrazovce(TColor c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int(c >> 16));
}

TEST_F(MainWindowTest, TheViewShowsEveryPicturePixelAsABlockOfTheZoomedSize)
{
    const Bitmap bmp = ctyriKrat3();
    otevri(QStringLiteral("a.png"), bmp);
    struct Pripad {
        int pozice;
        double koef;
    };
    for (const Pripad p : {Pripad{9, 1.0}, Pripad{13, 2.0}, Pripad{15, 3.5}, Pripad{18, 10.0}}) {
        najdi<QSlider>("TrackBarZobrazeni")->setValue(p.pozice);
        const QImage obraz = pohled().grab().toImage();
        ASSERT_EQ(obraz.size(), QSize(zaokrouhli(4 * p.koef), zaokrouhli(3 * p.koef)));
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                const int sx = std::min(int((x + 0.5) / p.koef), 3);
                const int sy = std::min(int((y + 0.5) / p.koef), 2);
                ASSERT_EQ(obraz.pixel(x, y), naObrazovce(bmp.pixel(sx, sy)))
                    << "zoom " << p.koef << " at " << x << "," << y;
            }
    }
}

TEST_F(MainWindowTest, AShrunkViewSamplesThePictureAndPaintsOnlyWhatWasAsked)
{
    Bitmap bmp(100, 100, 0x0000FF);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; x += 10)
            bmp.nastavPixel(x + 5, y, 0x00FF00);
    otevri(QStringLiteral("a.png"), bmp);
    najdi<QSlider>("TrackBarZobrazeni")->setValue(0); // 10 %
    ASSERT_EQ(pohled().size(), QSize(10, 10));

    // Each screen pixel shows the picture pixel under its centre: column 10·x + 5.
    QImage cil(10, 10, QImage::Format_RGB32);
    cil.fill(Qt::black);
    {
        QPainter p(&cil);
        pohled().vykresli(p, QRect(0, 0, 10, 5));
    }
    EXPECT_EQ(cil.pixel(3, 2), qRgb(0, 255, 0));
    EXPECT_EQ(cil.pixel(3, 7), qRgb(0, 0, 0)); // outside the asked part
}

} // namespace
} // namespace fravo::test
