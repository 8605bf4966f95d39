/*
 * Checks how a region's track is laid out on disk: slozkaStopyOblasti builds a folder "OI" plus
 * the index under a work folder, and souborStopyOblasti puts a .txt file named after the frame
 * inside it. A second test gives a document a fixed working folder and checks that
 * zrusAktivniRodinu deletes the track folder of only the family it cancels.
 */
#include "document_fixture.h"

#include "document/region_track.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fravo {
namespace {

TEST(RegionTrack, FolderAndFileNamesFollowTheObtainedIndexAndTheFrameName)
{
    // One case: the index, the frame path, and the expected folder and file paths.
    struct Pripad {
        int oi;
        const char* snimek;
        const char* slozka;
        const char* soubor;
    };
    // The cases cover a negative index, a frame name with two dots (only the last suffix is
    // replaced, "a.b.jpg" gives "a.b.txt"), and a name with no suffix, which gets ".txt" appended.
    const Pripad pripady[] = {
        {7, "/x/snimek01.bmp", "/w/OI7", "/w/OI7/snimek01.txt"},
        {-3, "/x/a.b.jpg", "/w/OI-3", "/w/OI-3/a.b.txt"},
        {-2147483647, "bez_pripony", "/w/OI-2147483647", "/w/OI-2147483647/bez_pripony.txt"},
    };
    for (const auto& p : pripady) {
        const QString slozka = slozkaStopyOblasti(QStringLiteral("/w"), p.oi);
        EXPECT_EQ(slozka, QString::fromUtf8(p.slozka));
        EXPECT_EQ(souborStopyOblasti(slozka, QString::fromUtf8(p.snimek)), QString::fromUtf8(p.soubor));
    }
}

// Overrides pracovniSlozka so the document's tracks resolve under the temporary folder.
class DokumentVeSlozce : public TFravoImage {
public:
    DokumentVeSlozce(Interaction& ui, const QString& slozka)
        : TFravoImage(ui, test::ocislovanyObrazek(10, 10), QStringLiteral("a.bmp"))
        , slozka_(slozka)
    {
    }
    QString pracovniSlozka() const override { return slozka_; }

private:
    QString slozka_;
};

TEST(RegionTrack, RemovingAFamilyDeletesOnlyItsTrackInTheDocumentsOwnFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Creates the folder for index oi with an empty track file in it and returns the folder path.
    auto stopa = [&](int oi) {
        const QString s = slozkaStopyOblasti(dir.path(), oi);
        QDir().mkpath(s);
        QFile f(souborStopyOblasti(s, QStringLiteral("f.bmp")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return s;
    };
    const QString moje = stopa(-2);
    const QString cizi = stopa(-3);

    test::ScriptedInteraction ui;
    DokumentVeSlozce doc(ui, dir.path());
    // The rectangle's family gets index -2, so its track is the folder made by stopa(-2); the -3
    // folder belongs to no family of this document.
    doc.vytvorObdelnikovouOblast(QStringLiteral("R"), 1, 1, 4, 4, -2);
    ASSERT_EQ(doc.zrusAktivniRodinu(), TFravoImage::zrusenoOk);
    EXPECT_FALSE(QDir(moje).exists());
    EXPECT_TRUE(QDir(cizi).exists());
}

} // namespace
} // namespace fravo
