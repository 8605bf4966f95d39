/*
 * Checks the AVI writer TAviFromBitmaps: a sample file written through the fixture reads back
 * through VideoReader frame for frame, and its raw bytes hold the expected bitmap and stream
 * headers. A size mismatch, an unsupported codec, a folder that does not exist or a writer built
 * without a file each report a step-specific message and leave no file under the chosen name, as
 * does a writer dropped without closing.
 */
#include "sequence/avi_writer.h"
#include "sequence/video_reader.h"
#include "video_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <numeric>

namespace fravo {
namespace {

// Copies four bytes from offset i into an int32_t in host byte order; memcpy avoids an unaligned
// read.
int32_t ctiInt32(const QByteArray& b, qsizetype i)
{
    int32_t v = 0;
    std::memcpy(&v, b.constData() + i, 4);
    return v;
}

TEST(AviWriter, FramesReadBackExactlyWithTheirRepeatsAndABottomUpHeader)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath("vystup.avi");
    const int diference = 3; // every frame 2 × 3 times
    test::zapisVzorovouAvi(cesta, 4, 37, 21, 2 * diference);

    VideoReader video(cesta);
    // Four pictures, each repeated 6 times, give 24 samples.
    ASSERT_EQ(video.pocetSnimku(), 4 * 2 * diference);
    EXPECT_DOUBLE_EQ(video.snimkovaFrekvence(), 60.0);
    std::vector<int> vse(size_t(video.pocetSnimku()));
    std::iota(vse.begin(), vse.end(), 1);
    video.projdi(vse, [&](int n, const Bitmap& b) {
        // Samples are numbered from 1; sample n shows picture (n − 1) / 6 + 1, so samples 1 to 6
        // show picture 1 and sample 7 shows picture 2.
        EXPECT_EQ(b, test::vzorSnimku((n - 1) / (2 * diference) + 1, 37, 21)) << "sample " << n;
        return true;
    });

    // The stream format: a 40-byte header, positive height (rows bottom-up), 24 bits,
    // no compression; rate 60 / scale 1 in the stream header.
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // RIFF chunks begin with a four-byte tag and a four-byte size, so the bitmap header starts 8
    // bytes after the tag.
    const qsizetype strf = b.indexOf("strf");
    ASSERT_GT(strf, 0);
    const qsizetype bih = strf + 8;
    EXPECT_EQ(ctiInt32(b, bih), 40);
    EXPECT_EQ(ctiInt32(b, bih + 4), 37);
    EXPECT_EQ(ctiInt32(b, bih + 8), 21);
    // The field at offset 12 packs the 16-bit plane count below the 16-bit bit count, so shifting
    // by 16 leaves the bit count.
    EXPECT_EQ(ctiInt32(b, bih + 12) >> 16, 24);
    EXPECT_EQ(ctiInt32(b, bih + 16), 0);
    const qsizetype strh = b.indexOf("strh");
    ASSERT_GT(strh, 0);
    // The stream type comes right after the strh chunk's tag and size; the scale and rate fields
    // sit 20 and 24 bytes into the stream header.
    EXPECT_EQ(b.mid(strh + 8, 4), "vids");
    EXPECT_EQ(ctiInt32(b, strh + 8 + 20), 1);  // scale
    EXPECT_EQ(ctiInt32(b, strh + 8 + 24), 60); // rate
}

TEST(AviWriter, FailuresNameTheStepAndLeaveNoFileUnderTheChosenName)
{
    QTemporaryDir tmp;
    const Bitmap a = test::vzorSnimku(1, 8, 8);
    {
        const QString cesta = tmp.filePath("jina.avi");
        TAviFromBitmaps avi(cesta, kodekDIB, 60, 1);
        EXPECT_EQ(avi.GetLastErrorMessage(), "Method Succeeded");
        EXPECT_EQ(avi.AppendNewFrame(a), S_OK);
        // A 9 × 8 frame after an 8 × 8 first frame is refused.
        EXPECT_EQ(avi.AppendNewFrame(test::vzorSnimku(2, 9, 8)), E_FAIL);
        EXPECT_EQ(avi.GetLastErrorMessage(), "The frame's size differs from the first frame's");
        EXPECT_EQ(avi.AppendNewFrame(a), E_FAIL); // closed after a failure
        EXPECT_FALSE(avi.CloseStream());
        // Nothing is left under the name after the failure, although one frame had been accepted.
        EXPECT_FALSE(QFile::exists(cesta));
    }
    {
        // An unsupported codec fails at the first frame, not in the constructor.
        TAviFromBitmaps avi(tmp.filePath("kodek.avi"), ctyriZnaky("XVID"), 60, 1);
        EXPECT_EQ(avi.AppendNewFrame(a), E_FAIL);
        EXPECT_EQ(avi.GetLastErrorMessage(), "Unable to Create Compressed Stream: Check your CODEC options");
    }
    {
        TAviFromBitmaps avi(tmp.filePath("chybi/slozka.avi"), kodekDIB, 60, 1);
        EXPECT_EQ(avi.AppendNewFrame(a), E_FAIL);
        EXPECT_EQ(avi.GetLastErrorMessage(), "Unable to Create the Movie File");
    }
    {
        TAviFromBitmaps bezSouboru;
        EXPECT_EQ(bezSouboru.AppendNewFrame(a), E_FAIL);
    }
    {
        // Dropped without CloseStream (an error elsewhere): nothing under the name,
        // and an older file of that name stays as it was.
        const QString cesta = tmp.filePath("stara.avi");
        QFile stara(cesta);
        ASSERT_TRUE(stara.open(QIODevice::WriteOnly));
        stara.write("old");
        stara.close();
        {
            TAviFromBitmaps avi(cesta, kodekDIB, 60, 1);
            EXPECT_EQ(avi.AppendNewFrame(a), S_OK);
        }
        ASSERT_TRUE(stara.open(QIODevice::ReadOnly));
        EXPECT_EQ(stara.readAll(), "old");
    }
    // Only the old file remains in the folder, so none of the failed or dropped writers left
    // output under any name.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"stara.avi"});
}

} // namespace
} // namespace fravo
