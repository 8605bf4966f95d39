// The pen-shape picker, driven offscreen with clicks.
#include "ui/vyber_tvaru_pera_dialog.h"

#include "operations/painting/painting_ops.h"
#include "support/modal_script.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>
#include <utility>

namespace fravo {
namespace {

using test::kdyzSeOtevre;

QLabel* obrazek(QWidget& okno, int i)
{
    // Only the first picture's label is named in lower case ("image1"); pictures 2 to 10 are found
    // as "Image2" to "Image10".
    const QString jmeno = i == 1 ? QStringLiteral("image1") : QStringLiteral("Image%1").arg(i);
    return test::najdi<QLabel>(okno, jmeno);
}

// The black pixels of a drawn shape as offsets from the pen's point (9, 9).
std::set<std::pair<int, int>> cernePixely(const QLabel& image)
{
    // Each black pixel is stored relative to (9, 9), the centre of a 19 × 19 picture. A pixel at
    // (10, 8) becomes (1, -1), so the set compares directly with a shape's point offsets.
    const QImage obraz = image.pixmap().toImage();
    std::set<std::pair<int, int>> cerne;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb c = obraz.pixel(x, y);
            if (c == qRgb(0, 0, 0))
                cerne.insert({x - 9, y - 9});
            else
                EXPECT_EQ(c, qRgb(255, 255, 255)) << x << "," << y;
        }
    return cerne;
}

std::set<std::pair<int, int>> mnozina(const TSeznamBodu& tvar)
{
    std::set<std::pair<int, int>> s;
    for (const TBod& b : tvar)
        s.insert({b.X, b.Y});
    return s;
}

TEST(VyberTvaruPera, ShowsTheTenShapesInARowOfSmallPictures)
{
    TFormVyberTvaruPera okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tvar Pera"));
    // Each label must lie strictly right of the one before, which checks the pictures run left to
    // right in shape order.
    int predchoziX = -1;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        QLabel* image = obrazek(okno, i);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), QSize(19, 19));
        EXPECT_EQ(image->pixmap().size(), QSize(19, 19));
        EXPECT_EQ(cernePixely(*image), mnozina(preddefinovaneTvaryPera()[size_t(i - 1)]));
        EXPECT_GT(image->x(), predchoziX);
        predchoziX = image->x();
    }
    // Before any click the dialog reports no pick and no chosen label.
    EXPECT_FALSE(okno.ok());
    EXPECT_EQ(okno.vybranyImage(), nullptr);
}

TEST(VyberTvaruPera, ClickingAPicturePicksItsShapeAndCloses)
{
    // The first, a middle and the last picture each get a fresh dialog, so one pick cannot affect
    // the next.
    for (const int i : {1, 6, 10}) {
        SCOPED_TRACE(i);
        TFormVyberTvaruPera okno;
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        QLabel* image = obrazek(okno, i);
        ASSERT_NE(image, nullptr);
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(9, 9));
        EXPECT_TRUE(okno.ok());
        EXPECT_EQ(okno.tvarPera(), preddefinovaneTvaryPera()[size_t(i - 1)]);
        EXPECT_EQ(okno.vybranyImage(), image);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(okno.result(), QDialog::Accepted);
    }
}

TEST(VyberTvaruPera, OpensWithItsCornerAtTheMouseCursor)
{
    // The cursor is placed before the dialog is built. The check reads the position back rather
    // than reusing the literal, so it holds wherever the platform actually leaves the cursor.
    QCursor::setPos(137, 91);
    TFormVyberTvaruPera okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(okno.pos(), QCursor::pos());
}

TEST(VyberTvaruPera, GoHandsBackThePickedShapeOnly)
{
    // The shape starts as a single point, so the copy made by the pick shows in the result.
    TSeznamBodu tvar{{0, 0}};
    // The click at (3, 3) is off the centre: any point of the label picks its shape.
    kdyzSeOtevre([](QDialog& okno) { QTest::mouseClick(obrazek(okno, 8), Qt::LeftButton, {}, QPoint(3, 3)); });
    EXPECT_TRUE(TFormVyberTvaruPera::go(tvar));
    EXPECT_EQ(tvar, preddefinovaneTvaryPera()[7]);

    kdyzSeOtevre([](QDialog& okno) { okno.reject(); });
    EXPECT_FALSE(TFormVyberTvaruPera::go(tvar));
    EXPECT_EQ(tvar, preddefinovaneTvaryPera()[7]) << "closing without a pick keeps the shape";
}

TEST(VyberTvaruPera, DrawingAShapeFillsTheWholePictureOfTheLabel)
{
    QLabel image;
    image.resize(30, 11);
    TFormVyberTvaruPera::VykresliTvarPera(image, preddefinovaneTvaryPera()[5]);
    EXPECT_EQ(image.pixmap().size(), QSize(30, 11));
    // The bottom row of the 5 × 5 square falls off a picture 11 pixels high.
    std::set<std::pair<int, int>> cekam = mnozina(preddefinovaneTvaryPera()[5]);
    // The square's offsets run from -2 to 2 around row 9, so offset 2 would land on row 11. An
    // 11-pixel picture only has rows 0 to 10, so those points are dropped from the expected set.
    std::erase_if(cekam, [](const std::pair<int, int>& b) { return b.second == 2; });
    EXPECT_EQ(cernePixely(image), cekam);
}

} // namespace
} // namespace fravo
