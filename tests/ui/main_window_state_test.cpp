// The window's own state between runs: its size, place and shown page, kept apart
// from Konfig.ini.
#include "main_window_fixture.h"

#include "core/text_file.h"

#include <QScreen>
#include <QTabWidget>

namespace fravo::test {
namespace {

TEST_F(MainWindowTest, AFirstStartFitsTheScreensFreeArea)
{
    const QRect volno = okno->screen()->availableGeometry();
    EXPECT_LE(okno->width(), volno.width());
    EXPECT_LE(okno->height(), volno.height());
    EXPECT_GE(okno->width(), volno.width() * 3 / 4);
    EXPECT_EQ(najdi<QTabWidget>("PageControlMenuOperace")->currentIndex(), 0);
}

TEST_F(MainWindowTest, TheWindowReopensAtItsSizeAndPlaceWithTheSamePage)
{
    okno->setGeometry(QRect(40, 50, 720, 520));
    najdi<QTabWidget>("PageControlMenuOperace")->setCurrentIndex(5);
    const QRect pred = okno->geometry();
    okno->close();
    okno.reset();

    otevriOkno();
    EXPECT_EQ(okno->geometry(), pred);
    EXPECT_EQ(najdi<QTabWidget>("PageControlMenuOperace")->currentIndex(), 5);
    // Konfig.ini keeps its nine lines; the window's state is in a file of its own.
    EXPECT_EQ(nactiTextovySoubor(data.filePath(QStringLiteral("Konfig.ini"))).size(), 9u);
    EXPECT_TRUE(QFileInfo::exists(data.filePath(QStringLiteral("Okno.ini"))));
}

} // namespace
} // namespace fravo::test
