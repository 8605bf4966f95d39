/*
 * Tests reading and extracting video frames. VideoReader must return the same lossless AVI frame
 * whatever the order of access. For an MPEG-4 file with B-frames, random access must match one
 * forward pass through projdi. upravRozsah and cislaSnimku clamp and expand frame ranges.
 * getFrames writes zero-padded BMP files into a new "~name" folder. Unreadable input must throw
 * ChybaVidea with a fixed message and leave no folder in the data area guarded by
 * VlastniDatovaSlozka.
 */
#include "core/image_io.h"
#include "data_folder_guard.h"
#include "sequence/video_frames.h"
#include "sequence/video_reader.h"
#include "video_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <numeric>

namespace fravo {
namespace {

// Averages the lowest byte of each pixel. For the flat grey fixture frames, that one channel
// stands for the grey level.
double prumer(const Bitmap& b)
{
    double s = 0;
    for (int y = 0; y < b.vyska(); ++y)
        for (int x = 0; x < b.sirka(); ++x)
            s += b.pixel(x, y) & 0xFF;
    return s / double(b.pocetPixelu());
}

TEST(VideoFrames, LosslessFramesCarryTheirNumberWhateverTheOrderOfAccess)
{
    QTemporaryDir tmp;
    const QString avi = tmp.filePath("vzor.avi");
    test::zapisVzorovouAvi(avi, 12, 37, 21);
    VideoReader video(avi);
    EXPECT_EQ(video.pocetSnimku(), 12);
    EXPECT_EQ(video.sirka(), 37);
    EXPECT_EQ(video.vyska(), 21);
    EXPECT_DOUBLE_EQ(video.snimkovaFrekvence(), 60.0);
    EXPECT_EQ(video.snimek(7), test::vzorSnimku(7, 37, 21));
    // Access jumps forward and backward (12, 1, 5, 4, 11) to exercise seeking.
    for (int n : {12, 1, 5, 4, 11})
        EXPECT_EQ(video.snimek(n), test::vzorSnimku(n, 37, 21)) << "frame " << n;
}

TEST(VideoFrames, BFramesAreNumberedInPresentationOrder)
{
    QTemporaryDir tmp;
    const QString mp4 = tmp.filePath("bframes.mp4");
    test::zapisMpeg4(mp4, 30, 64, 48);
    VideoReader video(mp4);
    ASSERT_EQ(video.pocetSnimku(), 30);

    // One forward pass over every frame is the reference; random access, backwards
    // and from the middle of groups, must give the same pixels.
    std::vector<int> vse(30);
    std::iota(vse.begin(), vse.end(), 1);
    // 31 slots, so frames are stored under their own numbers 1–30 and slot 0 stays unused.
    std::vector<Bitmap> poradi(31);
    // The callback returns true so the pass continues to the last frame.
    ASSERT_TRUE(video.projdi(vse, [&](int n, const Bitmap& b) {
        poradi[size_t(n)] = b;
        return true;
    }));
    // The tolerance of 3 grey levels allows for lossy coding; each mean must match the grey
    // implied by that frame's luma.
    for (int n = 1; n <= 30; ++n)
        EXPECT_NEAR(prumer(poradi[size_t(n)]), test::sedaZJasu(test::jasSnimku(n)), 3.0) << "frame " << n;
    // Walks backwards by threes (30, 27, …, 3), so most reads land in the middle of a group.
    for (int n = 30; n >= 1; n -= 3)
        EXPECT_EQ(video.snimek(n), poradi[size_t(n)]) << "frame " << n;
    EXPECT_EQ(getBitmap(mp4, 7), poradi[7]);
    // The extracted file goes through the same conversion as the pictures.
    test::VlastniDatovaSlozka data;
    EXPECT_EQ(nactiObrazek(QDir(getFrames(mp4, 7, 7, 1)).filePath("0000000007.bmp")), poradi[7]);
}

TEST(VideoFrames, RangeClamping)
{
    struct Pripad {
        int prvni, posledni, krok;
        RozsahSnimku ocekavano;
    };
    // The last argument is the video's 100 frames. −1 everywhere means the whole video. Values
    // below 1 become 1 and values past the end become 100. The step's sign is set to point from
    // first to last, a zero step becomes 1, and a single-frame range gets step 1.
    const Pripad pripady[] = {
        {-1, -1, -1, {1, 100, 1}},  // the whole video
        {0, 50, 5, {1, 50, 5}},     // first below 1
        {10, 0, -2, {10, 1, -2}},   // last below 1
        {150, 200, 1, {100, 100, 1}}, // both past the end, then first = last
        {20, 10, 3, {20, 10, -3}},  // step pointing away from last
        {10, 20, -3, {10, 20, 3}},
        {5, 9, 0, {5, 9, 1}},       // zero step
        {7, 7, 4, {7, 7, 1}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(upravRozsah(p.prvni, p.posledni, p.krok, 100), p.ocekavano)
            << p.prvni << ":" << p.posledni << ":" << p.krok;
    // Numbers run from the first frame toward the last in steps that do not pass it: {10, 1, −4}
    // gives 10, 6, 2, and {1, 91, 10} gives ten frames, 1 through 91.
    EXPECT_EQ(cislaSnimku({10, 1, -4}), (std::vector<int>{10, 6, 2}));
    EXPECT_EQ(cislaSnimku({1, 91, 10}).size(), 10u);
}

TEST(VideoFrames, ExtractionWritesNumberedFramesIntoAFreshFolder)
{
    test::VlastniDatovaSlozka data;
    QTemporaryDir tmp;
    const QString avi = tmp.filePath("bublina.avi");
    test::zapisVzorovouAvi(avi, 9, 16, 8);

    // Frames 9, 5 and 1 are extracted, and the name-sorted listing shows them in ascending order.
    const QString prvni = getFrames(avi, 9, 1, 4); // 9, 5, 1
    EXPECT_EQ(QDir(prvni).dirName(), "~bublina");
    EXPECT_EQ(QDir(prvni).entryList(QDir::Files, QDir::Name),
              (QStringList{"0000000001.bmp", "0000000005.bmp", "0000000009.bmp"}));
    EXPECT_EQ(nactiObrazek(QDir(prvni).filePath("0000000005.bmp")), test::vzorSnimku(5, 16, 8));

    // A second extraction from the same video gets a new folder, "~bublina1", instead of reusing
    // "~bublina".
    const QString druha = getFrames(avi, 7, 7, 1);
    EXPECT_EQ(QDir(druha).dirName(), "~bublina1");
    EXPECT_EQ(QDir(druha).entryList(QDir::Files), QStringList{"0000000007.bmp"});
}

TEST(VideoFrames, UnreadableVideosSayWhyAndLeaveNoFolder)
{
    test::VlastniDatovaSlozka data;
    QTemporaryDir tmp;
    const QString dobra = tmp.filePath("dobra.avi");
    test::zapisVzorovouAvi(dobra, 6, 64, 64);
    QFile f(dobra);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();

    auto zapis = [&](const QString& jmeno, const QByteArray& data) {
        QFile s(tmp.filePath(jmeno));
        s.open(QIODevice::WriteOnly);
        s.write(data);
        return s.fileName();
    };
    // A repeatable byte pattern stands in for noise, so every run tests the same bytes.
    QByteArray nahodna(5000, '\0');
    for (int i = 0; i < nahodna.size(); ++i)
        nahodna[i] = char((i * 7919) % 251);
    // Five failing inputs: an empty file, noise, only the first 100 bytes of a valid AVI, the
    // first 60 % of it, and a path that does not exist.
    const QStringList vadne = {
        zapis("prazdna.avi", {}),
        zapis("nahodna.avi", nahodna),
        zapis("hlavicka.avi", obsah.left(100)),
        zapis("useknuta.avi", obsah.left(obsah.size() * 6 / 10)),
        tmp.filePath("neni.avi"),
    };
    for (const QString& v : vadne) {
        try {
            getFrames(v, -1, -1, -1);
            ADD_FAILURE() << v.toStdString() << " was read";
        } catch (const ChybaVidea& e) {
            EXPECT_EQ(e.zprava(), "Video nelze načíst");
        }
        EXPECT_THROW(getBitmap(v, 1), ChybaVidea);
    }
    // Every failed extraction must leave the data folder with no subfolder.
    EXPECT_TRUE(data.slozky().isEmpty()) << data.slozky().join(", ").toStdString();
}

} // namespace
} // namespace fravo
