// The histogram window: the chart drawn from the counts and the read-out under the
// mouse, offscreen.
#include "ui/histogram_window.h"

#include "core/bitmap.h"
#include "operations/threshold/histogram.h"
#include "regions/row_spans.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <map>
#include <ostream>

// Readable failure messages for Qt strings (found by argument-dependent lookup).
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fravo {
namespace {

using test::najdi;

// The histogram of a whole picture.
HistogramOblasti histogramObrazu(const Bitmap& bmp, bool poSlozkach)
{
    // One span per row from column 0 to width − 1, so the region covers every pixel.
    std::vector<RadekOblasti> radky;
    for (int y = 0; y < bmp.vyska(); ++y)
        radky.push_back({y, 0, bmp.sirka() - 1});
    return spocitejHistogram(bmp, RadkyOblasti(std::move(radky)), poSlozkach);
}

// The chart as it should look, pixel by pixel: white, and for each base row the bars
// given by their heights (missing intensities 0), each covering its base row and the
// rows above it; then the separator rows.
struct OcekavanyGraf {
    int vyska;
    // Every intensity i owns columns 2i and 2i + 1, so 256 intensities fill 512 columns.
    std::vector<std::pair<int, std::map<int, int>>> sloupce; // base row, intensity → height
    std::vector<std::pair<int, QRgb>> oddelovace;           // row, colour

    QImage obraz() const
    {
        QImage o(512, vyska, QImage::Format_RGB32);
        o.fill(Qt::white);
        for (const auto& [zaklad, vysky] : sloupce) {
            for (int i = 0; i < 256; ++i) {
                const auto v = vysky.find(i);
                const int n = v == vysky.end() ? 0 : v->second;
                // Rows base − n through base are blackened, so even a zero count leaves one black
                // pixel on the base row.
                for (int y = zaklad - n; y <= zaklad; ++y) {
                    o.setPixel(2 * i, y, qRgb(0, 0, 0));
                    o.setPixel(2 * i + 1, y, qRgb(0, 0, 0));
                }
            }
        }
        // Separators are drawn last and overwrite any bar pixels on their rows.
        for (const auto& [y, barva] : oddelovace)
            for (int x = 0; x < 512; ++x)
                o.setPixel(x, y, barva);
        return o;
    }
};

struct Udaje {
    QString intenzita, celkem, aktualne;
    friend bool operator==(const Udaje&, const Udaje&) = default;
    friend void PrintTo(const Udaje& u, std::ostream* os)
    {
        *os << '{' << u.intenzita.toStdString() << " | " << u.celkem.toStdString() << " | "
            << u.aktualne.toStdString() << '}';
    }
};

struct HistogramOkno {
    explicit HistogramOkno(const HistogramOblasti& h)
        : okno(h)
    {
        okno.show();
        // The window must be exposed before mouse moves reach the picture label.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&okno));
    }

    QLabel* obrazek() { return najdi<QLabel>(okno, "ImageHistogram"); }
    QFrame* panel() { return najdi<QFrame>(okno, "PanelSlozka"); }
    Udaje udaje()
    {
        return {najdi<QLabel>(okno, "LabelIntenzita")->text(), najdi<QLabel>(okno, "LabelCelkovyPocet")->text(),
                najdi<QLabel>(okno, "LabelAktualniPocet")->text()};
    }
    Udaje mysNa(int x, int y)
    {
        QTest::mouseMove(obrazek(), QPoint(x, y));
        return udaje();
    }
    void mysPryc()
    {
        // A direct Leave event on the picture stands for the pointer leaving it; the read-out
        // should then return to the placeholders.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(obrazek(), &leave);
    }
    QColor barvaPanelu() { return panel()->palette().color(QPalette::Window); }

    TFormHistogram okno;
};

Udaje udaje(int intenzita, int celkem, int aktualne)
{
    return {QStringLiteral("Intenzita: %1").arg(intenzita), QStringLiteral("Celkový počet: %1").arg(celkem),
            QStringLiteral("Aktuální počet: %1").arg(aktualne)};
}

// What the three labels show while the pointer is not over the chart.
const Udaje nic{QStringLiteral("Intenzita: ..."), QStringLiteral("Celkový počet: ..."),
                QStringLiteral("Aktuální počet: ...")};

TEST(TFormHistogram, GreyCountsStandOnRow600ScaledSoThatTheLargestReaches600)
{
    // Eight pixels of grey 10 (two not quite grey: their sums 30 and 31 round to 10),
    // one whose sum 32 rounds to 11, three of grey 200.
    Bitmap bmp(4, 3, 0x0A0A0A);
    bmp.nastavPixel(0, 0, 0x0B0A09);
    bmp.nastavPixel(0, 1, 0x0B0A0A);
    bmp.nastavPixel(0, 2, 0x0B0B0A);
    for (int x = 1; x < 4; ++x)
        bmp.nastavPixel(x, 2, 0xC8C8C8);
    HistogramOkno f(histogramObrazu(bmp, false));

    EXPECT_EQ(f.okno.windowTitle(), QStringLiteral("Histogram"));
    // The largest count 8 is spread over 600 rows, giving 8/600 counts per row.
    EXPECT_DOUBLE_EQ(f.okno.graf().meritkoVysky(), 8.0 / 600);
    // One band of 601 rows with base row 600; heights are count ÷ scale: 8 → 600, 1 → 75, 3 → 225.
    const OcekavanyGraf ocekavany{601, {{600, {{10, 600}, {11, 75}, {200, 225}}}}, {}};
    EXPECT_EQ(f.obrazek()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), ocekavany.obraz());
    EXPECT_EQ(f.obrazek()->size(), QSize(512, 601));
    EXPECT_FALSE(f.panel()->isVisible());

    EXPECT_EQ(f.udaje(), nic);
    // Round(600 · 8/600) = 8; Round(50 · 8/600) = Round(0.67) = 1.
    EXPECT_EQ(f.mysNa(21, 0), udaje(10, 8, 8));
    EXPECT_EQ(f.mysNa(400, 550), udaje(200, 3, 1));
    // On the base row itself the current count is 0.
    EXPECT_EQ(f.mysNa(22, 600), udaje(11, 1, 0));
    // The current count does not depend on the bar: 300 rows above the base give Round(300 ·
    // 8/600) = 4 even where the total is 0.
    EXPECT_EQ(f.mysNa(511, 300), udaje(255, 0, 4));
    f.mysPryc();
    EXPECT_EQ(f.udaje(), nic);
}

TEST(TFormHistogram, ComponentsStandOnTheirOwnBasesAndTheReadOutFollowsTheRow)
{
    // R: 4 × 255; G: 2 × 0, 2 × 128; B: 1 × 1, 3 × 2. The largest count is 4.
    Bitmap bmp(2, 2);
    bmp.nastavPixel(0, 0, 0x0100FF);
    bmp.nastavPixel(1, 0, 0x0200FF);
    bmp.nastavPixel(0, 1, 0x0280FF);
    bmp.nastavPixel(1, 1, 0x0280FF);
    HistogramOkno f(histogramObrazu(bmp, true));

    // With components each band gets 200 rows, so the largest count 4 gives 4/200 = 0.02.
    EXPECT_DOUBLE_EQ(f.okno.graf().meritkoVysky(), 4.0 / 200);
    // Bases 200, 402 and 604; each band is 201 rows followed by two separator rows in its
    // component colour, 607 rows in all. Heights: 4 → 200, 2 → 100, 1 → 50, 3 → 150.
    const OcekavanyGraf ocekavany{607,
                                  {{200, {{255, 200}}}, {402, {{0, 100}, {128, 100}}}, {604, {{1, 50}, {2, 150}}}},
                                  {{201, qRgb(255, 0, 0)},
                                   {202, qRgb(255, 0, 0)},
                                   {403, qRgb(0, 255, 0)},
                                   {404, qRgb(0, 255, 0)},
                                   {605, qRgb(0, 0, 255)},
                                   {606, qRgb(0, 0, 255)}}};
    EXPECT_EQ(f.obrazek()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), ocekavany.obraz());
    EXPECT_TRUE(f.panel()->isVisible());

    // Off any band the panel shows the window's button colour.
    const QColor tlacitko = f.okno.palette().color(QPalette::Button);
    EXPECT_EQ(f.barvaPanelu(), tlacitko);
    struct Pripad {
        int x, y;
        Udaje ocekavane;
        QColor panel;
    };
    const Pripad pripady[] = {
        {510, 0, udaje(255, 4, 4), QColor(255, 0, 0)},
        {510, 150, udaje(255, 4, 1), QColor(255, 0, 0)},   // Round(50 · 0.02) = 1
        {510, 201, udaje(255, 4, 0), QColor(255, 0, 0)},
        {256, 202, udaje(128, 0, 0), tlacitko},            // a separator row
        {256, 203, udaje(128, 2, 4), QColor(0, 255, 0)},   // Round(199 · 0.02) = 4
        {257, 403, udaje(128, 2, 0), QColor(0, 255, 0)},
        {4, 404, udaje(2, 0, 0), tlacitko},
        {4, 405, udaje(2, 3, 4), QColor(0, 0, 255)},
        {3, 600, udaje(1, 1, 0), QColor(0, 0, 255)},        // Round(4 · 0.02) = Round(0.08)
        {3, 605, udaje(1, 1, 0), QColor(0, 0, 255)},
        {3, 606, udaje(1, 0, 0), tlacitko},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(f.mysNa(p.x, p.y), p.ocekavane);
        EXPECT_EQ(f.barvaPanelu(), p.panel);
    }
    f.mysPryc();
    EXPECT_EQ(f.udaje(), nic);
    EXPECT_EQ(f.barvaPanelu(), tlacitko);
}

TEST(TFormHistogram, BelowABaseTheCurrentCountReadsZeroRatherThanNegative)
{
    HistogramOblasti h;
    h.poSlozkach = true;
    h.poleG[5] = 400;
    h.max = 400;
    HistogramOkno f(h);
    // Green's count 400 over 200 rows gives 2 counts per row.
    ASSERT_DOUBLE_EQ(f.okno.graf().meritkoVysky(), 2);
    // Row 201 lies in the red band, where intensity 5 has count 0.
    EXPECT_EQ(f.mysNa(10, 201), udaje(5, 0, 0));
    // Row 403 is one row below the green base; the current count stays 0 instead of −2.
    EXPECT_EQ(f.mysNa(10, 403), udaje(5, 400, 0));
    // One row above the green base gives 1 · 2 = 2.
    EXPECT_EQ(f.mysNa(10, 401), udaje(5, 400, 2));
}

TEST(TFormHistogram, ARegionWithoutPointsShowsOnlyTheBaseRow)
{
    HistogramOblasti prazdny;
    HistogramOkno f(prazdny);
    // With a largest count of 0 the scale is 0, and the chart is a single 601-row band.
    EXPECT_EQ(f.okno.graf().meritkoVysky(), 0);
    const OcekavanyGraf ocekavany{601, {{600, {}}}, {}};
    EXPECT_EQ(f.obrazek()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), ocekavany.obraz());
    // Column 100 is intensity 50; with scale 0 any row reads a current count of 0.
    EXPECT_EQ(f.mysNa(100, 10), udaje(50, 0, 0));
}

} // namespace
} // namespace fravo
