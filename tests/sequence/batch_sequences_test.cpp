/*
 * Tests the batch runner for sequences. A procedure is exported from a document after two
 * operations, then applied to a video, a folder of frames and single pictures. The outputs are
 * compared with the same operations run on one picture by itself. Each test gets a private data
 * folder, so it can check that no working folders of sequences are left behind.
 */
#include "data_folder_guard.h"
#include "operations/procedure/batch_program.h"
#include "operations/procedure/procedure_file.h"
#include "sequence/batch_sequences.h"
#include "sequence/video_reader.h"
#include "sequence_fixture.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sstream>

namespace fravo {
namespace {

// Reference result: the two operations applied directly to a document holding b.
Bitmap samostatne(const Bitmap& b)
{
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, b, QStringLiteral("x.bmp"));
    test::dveOperace(doc);
    return doc.aktivBitmap().bmp;
}

class BatchSekvenci : public ::testing::Test {
protected:
    // The inputs are written before the procedure is exported, and the exported file's path is
    // kept for spust.
    void SetUp() override
    {
        test::zapisVzorovouAvi(video, 10, 20, 12);
        test::zapisSnimky(tmp.filePath("snimky"), {"a.bmp", "b.bmp"}, 20, 12);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, test::vzorSnimku(1, 20, 12), QStringLiteral("x.bmp"));
        test::dveOperace(doc);
        postup = exportPostupu(doc, tmp.filePath("postup.txt"), nullptr);
    }

    int spust(QStringList argumenty)
    {
        // The procedure file comes first, then the inputs, then the output folder and two jobs.
        argumenty.prepend(postup);
        argumenty << "--out" << vystup << "--jobs" << "2";
        std::ostringstream out;
        return fravoBatchSekvenci(argumenty, out, chyby, ProstrediDavky{});
    }

    // Declared first, so the data folder variable points at the private folder before anything
    // else is built.
    test::VlastniDatovaSlozka data;
    QTemporaryDir tmp;
    QString video = tmp.filePath("proud.avi");
    QString vystup = tmp.filePath("vystup");
    QString postup;
    std::ostringstream chyby;
};

TEST_F(BatchSekvenci, VideoFramesAreProcessedAsPicturesNamedByTheirNumber)
{
    // The frame range 2:8:3 selects frames 2, 5 and 8, each named by its number padded to ten
    // digits.
    ASSERT_EQ(spust({video, "--frames", "2:8:3"}), 0) << chyby.str();
    const QDir cil(QDir(vystup).filePath("proud"));
    EXPECT_EQ(cil.entryList(QDir::Files, QDir::Name),
              (QStringList{"0000000002.bmp", "0000000005.bmp", "0000000008.bmp"}));
    EXPECT_EQ(nactiObrazek(cil.filePath("0000000005.bmp")), samostatne(test::vzorSnimku(5, 20, 12)));
    EXPECT_TRUE(data.slozky().isEmpty()) << "extracted frames are cleaned up";
}

TEST_F(BatchSekvenci, AviOutputRepeatsEveryProcessedFrame)
{
    // Three video frames and two folder pictures, each written three times, give 9 and 6 frames.
    ASSERT_EQ(spust({video, tmp.filePath("snimky"), "--avi", "--repeat", "3", "--frames", "1:3:1"}), 0) << chyby.str();
    VideoReader z(QDir(vystup).filePath("proud.avi"));
    ASSERT_EQ(z.pocetSnimku(), 9);
    EXPECT_EQ(z.snimek(6), samostatne(test::vzorSnimku(2, 20, 12)));
    VideoReader s(QDir(vystup).filePath("snimky.avi"));
    ASSERT_EQ(s.pocetSnimku(), 6);
    EXPECT_EQ(s.snimek(4), samostatne(test::vzorSnimku(2, 20, 12)));
    EXPECT_TRUE(data.slozky().isEmpty());
}

TEST_F(BatchSekvenci, ShardsSplitTheInputsByPosition)
{
    // Shard 2 of 2 takes every second input starting from the second one, giving b and d. A single
    // input leaves shard 2 empty.
    EXPECT_EQ(vstupyShardu({"a", "b", "c", "d", "e"}, 2, 2), (QStringList{"b", "d"}));
    EXPECT_EQ(vstupyShardu({"a", "b", "c"}, 3, 3), QStringList{"c"});
    EXPECT_EQ(vstupyShardu({"a"}, 2, 2), QStringList{});

    // Shard 1/2 takes positions 1 and 3, so the video in position 2 produces no output folder.
    ASSERT_EQ(spust({tmp.filePath("snimky/a.bmp"), video, tmp.filePath("snimky/b.bmp"), "--shard", "1/2"}), 0)
        << chyby.str();
    EXPECT_EQ(QDir(vystup).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"a.bmp", "b.bmp"}));
}

TEST_F(BatchSekvenci, BadOptionsAndUnreadableVideos)
{
    // Each bad option returns 2: a shard index above the count, a frame range with two fields, and
    // a repeat of zero.
    for (const QStringList& spatne : {QStringList{video, "--shard", "3/2"}, QStringList{video, "--frames", "1:2"},
                                      QStringList{video, "--repeat", "0"}})
        EXPECT_EQ(spust(spatne), 2) << spatne.join(' ').toStdString();
    QFile rozbite(tmp.filePath("rozbite.mp4"));
    rozbite.open(QIODevice::WriteOnly);
    rozbite.write("not a video");
    rozbite.close();
    // An unreadable video returns 1, but the later input is still processed, as the checked frame
    // file shows.
    EXPECT_EQ(spust({rozbite.fileName(), video, "--frames", "1:1:1"}), 1);
    EXPECT_NE(chyby.str().find("video nelze přečíst"), std::string::npos) << chyby.str();
    EXPECT_TRUE(QFileInfo::exists(QDir(vystup).filePath("proud/0000000001.bmp")));
}

} // namespace
} // namespace fravo
