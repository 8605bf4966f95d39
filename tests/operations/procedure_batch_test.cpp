// fravo-batch: its command line, the jobs it makes of the inputs, and the program
// itself run as the user runs it.
#include "operations/procedure/batch.h"
#include "operations/procedure/batch_arguments.h"
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"

#include "colour_test_support.h"
#include "procedure_test_support.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "document/fravo_image.h"
#include "operations/colour/colour_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace fravo {
namespace {

TEST(BatchArguments, OptionsGoAnywhereAndBadUsageSaysWhat)
{
    const auto n = ctiArgumentyDavky(
        {QStringLiteral("--jobs=3"), QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out"),
         QStringLiteral("o"), QStringLiteral("snimky"), QStringLiteral("--format"), QStringLiteral("PNG")});
    ASSERT_TRUE(n);
    EXPECT_EQ(n->postup, QStringLiteral("p.txt"));
    EXPECT_EQ(n->vstupy, (QStringList{QStringLiteral("a.bmp"), QStringLiteral("snimky")}));
    EXPECT_EQ(n->vystup, QStringLiteral("o"));
    EXPECT_EQ(n->vlakna, 3);
    EXPECT_EQ(n->format, QStringLiteral("png"));

    const auto vychozi = ctiArgumentyDavky({QStringLiteral("p.txt"), QStringLiteral("--out=o"), QStringLiteral("--"),
                                            QStringLiteral("--divne.bmp")});
    ASSERT_TRUE(vychozi);
    EXPECT_EQ(vychozi->vstupy, QStringList{QStringLiteral("--divne.bmp")});
    EXPECT_EQ(vychozi->vlakna, 0);
    EXPECT_EQ(vychozi->format, QStringLiteral("bmp"));
    EXPECT_FALSE(ctiArgumentyDavky({QStringLiteral("p.txt"), QStringLiteral("--help")}));

    const struct {
        QStringList argumenty;
        const char* vChybe;
    } spatne[] = {
        {{}, "procedure"},
        {{QStringLiteral("p.txt"), QStringLiteral("--out"), QStringLiteral("o")}, "input"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp")}, "--out"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out")}, "--out"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--out=q")},
         "twice"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--jobs=0")},
         "--jobs"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--format=gif")},
         "gif"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("-x")}, "-x"},
    };
    for (const auto& s : spatne) {
        try {
            ctiArgumentyDavky(s.argumenty);
            ADD_FAILURE() << s.argumenty.join(QLatin1Char(' ')).toStdString();
        } catch (const Chyba& e) {
            EXPECT_TRUE(e.zprava().contains(QString::fromUtf8(s.vChybe))) << e.zprava().toStdString();
        }
    }
}

TEST(BatchJobs, FoldersGiveTheirPicturesByNameAndOutputNamesNeverCollide)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("snimky"));
    QDir(dir.path()).mkpath(QStringLiteral("prazdna"));
    const Bitmap b = test::pestryObrazek(3, 2);
    for (const char* jmeno : {"snimky/b.png", "snimky/a.BMP", "snimky/c.jpg", "a.bmp"})
        ulozObrazek(dir.filePath(QString::fromLatin1(jmeno)), b, true);
    test::zapis(dir.filePath(QStringLiteral("snimky/poznamka.txt")), {QStringLiteral("x")});

    const QString ven = dir.filePath(QStringLiteral("ven"));
    const UlohyDavky u = pripravUlohy({dir.filePath(QStringLiteral("snimky")), dir.filePath(QStringLiteral("a.bmp")),
                                       dir.filePath(QStringLiteral("chybi.bmp")), dir.filePath(QStringLiteral("prazdna"))},
                                      ven, QStringLiteral("png"));
    ASSERT_EQ(u.ulohy.size(), 4u);
    const QString vystupy[] = {QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png"),
                               QStringLiteral("a_n.png")};
    const QString vstupy[] = {QStringLiteral("snimky/a.BMP"), QStringLiteral("snimky/b.png"),
                              QStringLiteral("snimky/c.jpg"), QStringLiteral("a.bmp")};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(u.ulohy[i].vstup, dir.filePath(vstupy[i]));
        EXPECT_EQ(u.ulohy[i].vystup, QDir(ven).filePath(vystupy[i]));
    }
    ASSERT_EQ(u.chyby.size(), 2u);
    EXPECT_EQ(u.chyby[0].vstup, dir.filePath(QStringLiteral("chybi.bmp")));
    EXPECT_EQ(u.chyby[1].vstup, dir.filePath(QStringLiteral("prazdna")));

    // Writing the results next to the inputs in their own format would destroy them.
    const UlohyDavky naMiste = pripravUlohy({dir.filePath(QStringLiteral("a.bmp"))}, dir.path(), QStringLiteral("bmp"));
    EXPECT_TRUE(naMiste.ulohy.empty());
    ASSERT_EQ(naMiste.chyby.size(), 1u);
    EXPECT_TRUE(naMiste.chyby[0].popis.contains(QStringLiteral("overwrite")));
}

// Three pictures in a folder and a procedure of a few operations, one of them in a
// region of its own.
class BatchRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("snimky"));
        for (int i = 0; i < 3; ++i)
            ulozObrazek(snimky(QStringLiteral("s%1.bmp").arg(i)), test::pestryObrazek(40 + i, 30, uint32_t(i + 1)), true);
        test::ScriptedInteraction ui;
        TFravoImage doc(ui, test::pestryObrazek(40, 30), QStringLiteral("x.bmp"));
        doc.vytvorKruhOblast(QStringLiteral("Bublina"), 15, 12, 2, 8);
        UpravJasKontrastUV(doc, 20, 1.3);
        doc.NastavOblastCelySnimek();
        otocitLibUV(doc, 0.2, true);
        roztahnoutUV(doc, 0.75, 1.25, true);
        InvertujBarvyUV(doc);
        postup = exportPostupu(doc, dir.filePath(QStringLiteral("postup.txt")), nullptr);
    }

    QString snimky(const QString& jmeno = {}) const
    {
        return dir.filePath(QStringLiteral("snimky")) + (jmeno.isEmpty() ? QString() : QLatin1Char('/') + jmeno);
    }

    struct Beh {
        int kod = -1;
        QString chyby;
    };
    Beh spust(const QStringList& argumenty) const
    {
        QProcess p;
        p.start(QStringLiteral(FRAVO_BATCH_EXE), argumenty);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
    }

    QTemporaryDir dir;
    QString postup;
};

TEST_F(BatchRun, TwoJobsWriteTheSameBytesAsOne)
{
    for (const char* format : {"bmp", "png", "jpg"}) {
        SCOPED_TRACE(format);
        const QString f = QString::fromLatin1(format);
        const QString jeden = dir.filePath(QStringLiteral("jeden-") + f);
        const QString dva = dir.filePath(QStringLiteral("dva-") + f);
        const Beh b1 = spust({postup, snimky(), QStringLiteral("--out"), jeden, QStringLiteral("--jobs"),
                              QStringLiteral("1"), QStringLiteral("--format"), f});
        const Beh b2 = spust({postup, snimky(), QStringLiteral("--out"), dva, QStringLiteral("--jobs=2"),
                              QStringLiteral("--format=") + f});
        EXPECT_EQ(b1.kod, 0) << b1.chyby.toStdString();
        EXPECT_EQ(b2.kod, 0) << b2.chyby.toStdString();
        for (int i = 0; i < 3; ++i) {
            const QString jmeno = QStringLiteral("s%1.").arg(i) + f;
            const QByteArray a = test::obsah(QDir(jeden).filePath(jmeno));
            EXPECT_FALSE(a.isEmpty()) << jmeno.toStdString();
            EXPECT_EQ(a, test::obsah(QDir(dva).filePath(jmeno))) << jmeno.toStdString();
        }
    }

    // And what they write is the procedure's result on each picture.
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, nactiObrazek(snimky(QStringLiteral("s2.bmp"))), QStringLiteral("s2.bmp"));
    ASSERT_TRUE(aplikujPostup(doc, nactiPostup(postup), nullptr, nullptr));
    EXPECT_TRUE(test::stejneObrazy(nactiObrazek(dir.filePath(QStringLiteral("dva-bmp/s2.bmp"))), doc.aktivBitmap().bmp));
}

TEST_F(BatchRun, AMalformedProcedureStopsEverythingAndNamesItsLine)
{
    QFile f(postup);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\r\n\r\nz:16:5:x:\r\n");
    f.close();
    const QString ven = dir.filePath(QStringLiteral("ven"));
    const Beh b = spust({postup, snimky(), QStringLiteral("--out"), ven});
    EXPECT_EQ(b.kod, 2);
    EXPECT_TRUE(b.chyby.contains(postup + QStringLiteral(", řádek 15: "))) << b.chyby.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(ven).filePath(QStringLiteral("s0.bmp"))));

    EXPECT_EQ(spust({dir.filePath(QStringLiteral("chybi.txt")), snimky(), QStringLiteral("--out"), ven}).kod, 2);
    const Beh pouziti = spust({postup, snimky()});
    EXPECT_EQ(pouziti.kod, 2);
    EXPECT_TRUE(pouziti.chyby.contains(QStringLiteral("--help")));
}

TEST_F(BatchRun, ACorruptInputFailsAloneAndIsNamed)
{
    test::zapis(snimky(QStringLiteral("s1.bmp")), {QStringLiteral("BM to nie je obrázok")});
    const QString ven = dir.filePath(QStringLiteral("ven"));
    const Beh b = spust({postup, snimky(), dir.filePath(QStringLiteral("chybi.png")), QStringLiteral("--out"), ven,
                         QStringLiteral("--jobs=2")});
    EXPECT_EQ(b.kod, 1);
    EXPECT_TRUE(b.chyby.contains(snimky(QStringLiteral("s1.bmp")) + QStringLiteral(": failed: ")))
        << b.chyby.toStdString();
    EXPECT_TRUE(b.chyby.contains(QStringLiteral("chybi.png: failed: ")));
    EXPECT_TRUE(QFile::exists(QDir(ven).filePath(QStringLiteral("s0.bmp"))));
    EXPECT_FALSE(QFile::exists(QDir(ven).filePath(QStringLiteral("s1.bmp"))));
    EXPECT_TRUE(QFile::exists(QDir(ven).filePath(QStringLiteral("s2.bmp"))));
}

TEST_F(BatchRun, AnInterruptionWritesNothingMore)
{
    const Postup p = nactiPostup(postup);
    const UlohyDavky u = pripravUlohy({snimky()}, dir.filePath(QStringLiteral("ven")), QStringLiteral("bmp"));
    std::atomic<int> dotazu{0};
    RizeniDavky rizeni;
    rizeni.vlakna = 1;
    // Interrupted as soon as the first picture's replay looks.
    rizeni.preruseno = [&] { return ++dotazu > 1; };
    const std::vector<VysledekUlohy> v = spustDavku(p, u.ulohy, rizeni);
    ASSERT_EQ(v.size(), 3u);
    for (const VysledekUlohy& r : v) {
        EXPECT_FALSE(r.uspech);
        EXPECT_TRUE(r.chyba.contains(QStringLiteral("interrupted")));
    }
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("ven"))).isEmpty());
}

} // namespace
} // namespace fravo
