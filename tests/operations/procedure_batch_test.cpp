// fravo-batch: its command line, the jobs it makes of the inputs, and the program
// itself run as the user runs it.
#include "operations/procedure/batch.h"
#include "operations/procedure/batch_arguments.h"
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"
#include "operations/procedure/tool_access.h"

#include "colour_test_support.h"
#include "procedure_test_support.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "core/text_file.h"
#include "document/fravo_image.h"
#include "operations/colour/colour_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "core/random.h"
#include "genetic/bubbles/bubble_detection.h"
#include "support/scripted_interaction.h"
#include "support/synthetic_interferogram.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>

namespace fravo {
namespace {

// ctiArgumentyDavky accepts options before, between and after the positional arguments. The first
// positional is the procedure file and every later one is an input, kept in order. A bad command
// line throws Chyba with a message that names the problem.
TEST(BatchArguments, OptionsGoAnywhereAndBadUsageSaysWhat)
{
    // --jobs=3 comes first and "--out o" sits between the two inputs, yet p.txt is still the
    // procedure and a.bmp, snimky stay the inputs in their order. The format given as "PNG" comes
    // back lower-cased.
    const auto n = ctiArgumentyDavky(
        {QStringLiteral("--jobs=3"), QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out"),
         QStringLiteral("o"), QStringLiteral("snimky"), QStringLiteral("--format"), QStringLiteral("PNG")});
    ASSERT_TRUE(n);
    EXPECT_EQ(n->postup, QStringLiteral("p.txt"));
    EXPECT_EQ(n->vstupy, (QStringList{QStringLiteral("a.bmp"), QStringLiteral("snimky")}));
    EXPECT_EQ(n->vystup, QStringLiteral("o"));
    EXPECT_EQ(n->vlakna, 3);
    EXPECT_EQ(n->format, QStringLiteral("png"));

    // "--" ends option parsing, so "--divne.bmp" after it is an input, not an unknown option. Left
    // unset, vlakna is 0, the format is "bmp" and there is no seed.
    const auto vychozi = ctiArgumentyDavky({QStringLiteral("p.txt"), QStringLiteral("--out=o"), QStringLiteral("--"),
                                            QStringLiteral("--divne.bmp")});
    ASSERT_TRUE(vychozi);
    EXPECT_EQ(vychozi->vstupy, QStringList{QStringLiteral("--divne.bmp")});
    EXPECT_EQ(vychozi->vlakna, 0);
    EXPECT_EQ(vychozi->format, QStringLiteral("bmp"));
    EXPECT_FALSE(vychozi->semeno);
    // --help gives an empty result, not an exception, even when a procedure name precedes it.
    EXPECT_FALSE(ctiArgumentyDavky({QStringLiteral("p.txt"), QStringLiteral("--help")}));
    // The largest uint64_t value comes back unchanged, so the seed is read as a full unsigned
    // 64-bit number.
    const auto seSemenem = ctiArgumentyDavky(
        {QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--seed=18446744073709551615")});
    ASSERT_TRUE(seSemenem);
    EXPECT_EQ(seSemenem->semeno, std::optional<uint64_t>(18446744073709551615ull));

    // Each bad command line is paired with a fragment its error message must contain. The cases
    // are: nothing at all, no input, --out missing or without its value, --out twice, zero jobs,
    // an unsupported format, an unknown option, and a negative or missing seed.
    const struct {
        QStringList argumenty;
        const char* vChybe;
    } spatne[] = {
        {{}, "postupem"},
        {{QStringLiteral("p.txt"), QStringLiteral("--out"), QStringLiteral("o")}, "vstupní"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp")}, "--out"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out")}, "--out"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--out=q")},
         "dvakrát"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--jobs=0")},
         "--jobs"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--format=gif")},
         "gif"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("-x")}, "-x"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--seed=-1")},
         "--seed"},
        {{QStringLiteral("p.txt"), QStringLiteral("a.bmp"), QStringLiteral("--out=o"), QStringLiteral("--seed")},
         "--seed"},
    };
    // A call that returns instead of throwing is a failure that names the arguments. One that
    // throws must mention its fragment.
    for (const auto& s : spatne) {
        try {
            ctiArgumentyDavky(s.argumenty);
            ADD_FAILURE() << s.argumenty.join(QLatin1Char(' ')).toStdString();
        } catch (const Chyba& e) {
            EXPECT_TRUE(e.zprava().contains(QString::fromUtf8(s.vChybe))) << e.zprava().toStdString();
        }
    }
}

// pripravUlohy expands folders into their picture files sorted by name and keeps single files as
// they are. It reports missing paths and folders without pictures as errors, and names each job's
// output in the chosen format inside the output folder.
TEST(BatchJobs, FoldersGiveTheirPicturesByNameAndOutputNamesNeverCollide)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("snimky"));
    QDir(dir.path()).mkpath(QStringLiteral("prazdna"));
    const Bitmap b = test::pestryObrazek(3, 2);
    // Case and type of extension vary: a.BMP and c.jpg are still pictures. poznamka.txt, in the
    // same folder, must not become a job.
    for (const char* jmeno : {"snimky/b.png", "snimky/a.BMP", "snimky/c.jpg", "a.bmp"})
        ulozObrazek(dir.filePath(QString::fromLatin1(jmeno)), b, true);
    test::zapis(dir.filePath(QStringLiteral("snimky/poznamka.txt")), {QStringLiteral("x")});

    const QString ven = dir.filePath(QStringLiteral("ven"));
    // The folder gives a.BMP, b.png, c.jpg, then comes the single a.bmp. Its result would be
    // a.png, already taken by the folder's a.BMP, so it gets a_n.png instead.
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
    // Errors keep the order of the inputs and carry the input path: the missing file first, then
    // the empty folder.
    ASSERT_EQ(u.chyby.size(), 2u);
    EXPECT_EQ(u.chyby[0].vstup, dir.filePath(QStringLiteral("chybi.bmp")));
    EXPECT_EQ(u.chyby[1].vstup, dir.filePath(QStringLiteral("prazdna")));

    // Writing the results next to the inputs in their own format would destroy them.
    const UlohyDavky naMiste = pripravUlohy({dir.filePath(QStringLiteral("a.bmp"))}, dir.path(), QStringLiteral("bmp"));
    // The output folder is a.bmp's own folder and the format is bmp, so its result would be a.bmp
    // itself. The input therefore yields no job, only an error whose text contains "přepsal".
    EXPECT_TRUE(naMiste.ulohy.empty());
    ASSERT_EQ(naMiste.chyby.size(), 1u);
    EXPECT_TRUE(naMiste.chyby[0].popis.contains(QStringLiteral("přepsal")));
}

// Three pictures in a folder and a procedure of a few operations, one of them in a
// region of its own.
class BatchRun : public ::testing::Test {
protected:
    // Writes three pictures, s0 to s2, 40, 41 and 42 pixels wide, each with its own third
    // argument. It then records the procedure on a separate 40×30 document: brightness and
    // contrast inside the circular region "Bublina", then, over the whole frame, a rotation, a
    // stretch and an inversion. exportPostupu writes this to postup.txt, and the string it returns
    // is the path every test hands to the program.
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

    // With no name it returns the folder itself, with no trailing slash, so it can be given as a
    // folder input.
    QString snimky(const QString& jmeno = {}) const
    {
        return dir.filePath(QStringLiteral("snimky")) + (jmeno.isEmpty() ? QString() : QLatin1Char('/') + jmeno);
    }

    struct Beh {
        // -1 stands for a process that did not exit normally, whether it crashed or was killed. A
        // real exit code is never negative.
        int kod = -1;
        QString chyby;
    };
    // Runs the built executable named by FRAVO_BATCH_EXE and waits at most 120 s. It returns the
    // exit code together with all of standard error. A timeout is recorded as a test failure, but
    // the method still returns.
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

// One run uses the separated forms "--jobs 1" and "--format f", the other the joined "--jobs=2"
// and "--format=f". For each of bmp, png and jpg, every output must exist, be non-empty and be
// identical byte for byte between the runs.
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
    // Replays the same procedure in-process on s2.bmp. The program's file must equal that result,
    // so the batch and aplikujPostup apply the procedure alike.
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

    // A missing procedure file also exits with 2. So does a command line without --out, and its
    // message points to --help.
    EXPECT_EQ(spust({dir.filePath(QStringLiteral("chybi.txt")), snimky(), QStringLiteral("--out"), ven}).kod, 2);
    const Beh pouziti = spust({postup, snimky()});
    EXPECT_EQ(pouziti.kod, 2);
    EXPECT_TRUE(pouziti.chyby.contains(QStringLiteral("--help")));
}

TEST_F(BatchRun, ABadToolLineStopsTheReadAndACutGroupIsReported)
{
    const QString zaznam = nactiTextovySoubor(postup)[2];
    const struct {
        const char* popis;
        QByteArray pripojeno; // after the fixture's 12 lines
        int kod;
        const char* vChybach;
    } pripady[] = {
        {"a tool line that is no tool", "\r\nnjen jmeno:p:\r\n" + zaznam.toUtf8() + "\r\n", 2, ", řádek 14: "},
        {"a last group cut after its tool line", "\r\n\r\n", 0, ", řádek 13: neúplná skupina"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        const QString kopie = dir.filePath(QStringLiteral("kopie.txt"));
        // Each case starts from a fresh copy, because QFile::copy does not replace an existing
        // file.
        QFile::remove(kopie);
        ASSERT_TRUE(QFile::copy(postup, kopie));
        QFile f(kopie);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(c.pripojeno);
        f.close();
        const Beh b = spust({kopie, snimky(), QStringLiteral("--out"), dir.filePath(QStringLiteral("ven"))});
        EXPECT_EQ(b.kod, c.kod) << b.chyby.toStdString();
        EXPECT_TRUE(b.chyby.contains(kopie + QString::fromUtf8(c.vChybach))) << b.chyby.toStdString();
    }
}

// A file-size limit (ulimit -f) fails the one picture that exceeds it, with the
// cause named, and the batch goes on instead of being killed.
TEST_F(BatchRun, AWriteOverTheFileSizeLimitFailsThatPictureAlone)
{
    // The small picture's result must stay under the limit and the larger one's must exceed it.
    // Only then does one picture fail while the other succeeds.
    const QString vstupy = dir.filePath(QStringLiteral("velke"));
    QDir().mkpath(vstupy);
    ulozObrazek(vstupy + QStringLiteral("/maly.bmp"), test::pestryObrazek(8, 6), true);
    ulozObrazek(vstupy + QStringLiteral("/velky.bmp"), test::pestryObrazek(120, 100), true);
    const QString ven = dir.filePath(QStringLiteral("ven"));
    QProcess p;
    // 16 blocks is 8 or 16 KiB, whichever unit the shell counts in.
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ulimit -f 16 && exec \"$0\" \"$@\""),
                                        QStringLiteral(FRAVO_BATCH_EXE), postup, vstupy, QStringLiteral("--out"), ven});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString chyby = QString::fromUtf8(p.readAllStandardError());
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << chyby.toStdString();
    EXPECT_EQ(p.exitCode(), 1) << chyby.toStdString();
    EXPECT_TRUE(chyby.contains(QStringLiteral("velky.bmp: selhalo: ")) && chyby.contains(QStringLiteral("soubor je příliš velký")))
        << chyby.toStdString();
    // Hidden files are listed too, so a partial or temporary file left by the failed picture would
    // show up here.
    EXPECT_EQ(QDir(ven).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("maly.bmp")});
}

// s1.bmp is replaced with text that begins with "BM" but is no picture, and chybi.png is an input
// that does not exist. Both fail under their own names while s0 and s2 are still written with two
// jobs. The exit code is 1, and the last line of standard error is the count summary, where the
// missing input counts as a failure.
TEST_F(BatchRun, ACorruptInputFailsAloneAndIsNamed)
{
    test::zapis(snimky(QStringLiteral("s1.bmp")), {QStringLiteral("BM to nie je obrázok")});
    const QString ven = dir.filePath(QStringLiteral("ven"));
    const Beh b = spust({postup, snimky(), dir.filePath(QStringLiteral("chybi.png")), QStringLiteral("--out"), ven,
                         QStringLiteral("--jobs=2")});
    EXPECT_EQ(b.kod, 1);
    EXPECT_TRUE(b.chyby.contains(snimky(QStringLiteral("s1.bmp")) + QStringLiteral(": selhalo: ")))
        << b.chyby.toStdString();
    EXPECT_TRUE(b.chyby.contains(QStringLiteral("chybi.png: selhalo: ")));
    EXPECT_TRUE(b.chyby.endsWith(QStringLiteral("fravo-batch: zapsáno obrázků: 2, selhalo: 2\n"))) << b.chyby.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(ven).filePath(QStringLiteral("s0.bmp"))));
    EXPECT_FALSE(QFile::exists(QDir(ven).filePath(QStringLiteral("s1.bmp"))));
    EXPECT_TRUE(QFile::exists(QDir(ven).filePath(QStringLiteral("s2.bmp"))));
}

// However the output folder is reached, no result replaces an input: each case runs
// the program and checks every input's bytes afterwards.
TEST_F(BatchRun, NoResultEverReplacesAnInput)
{
    // The case traces are as follows. In the first, x/a.bmp's result would land on in2/a.bmp, a
    // later input, so it becomes a_n.bmp; in2/a.bmp itself is refused, hence code 1. In the
    // second, a.bmp is refused, and a.png's result may not take that name either. In the third,
    // --out leads back to the input folder through the link, so it is refused. In the fourth and
    // fifth, an output name already links to an input or to the procedure, so the result takes the
    // _n name.
    const struct {
        const char* popis;
        QStringList vstupy;    // created as pictures, relative to the case's folder
        QStringList argumenty; // inputs and --out, "@" standing for the case's folder
        QStringList odkazy;    // "link=target" symbolic links made first
        int kod;
        QStringList vysledky; // results expected, relative to the case's folder
    } pripady[] = {
        {"a result would land on a later input of the same name",
         {QStringLiteral("x/a.bmp"), QStringLiteral("in2/a.bmp")},
         {QStringLiteral("@/x/a.bmp"), QStringLiteral("@/in2/a.bmp"), QStringLiteral("--out=@/in2")},
         {},
         1,
         {QStringLiteral("in2/a_n.bmp")}},
        {"a refused name stays taken for the next picture of that name",
         {QStringLiteral("a.bmp"), QStringLiteral("a.png")},
         {QStringLiteral("@"), QStringLiteral("--out=@")},
         {},
         1,
         {QStringLiteral("a_n.bmp")}},
        {"the output folder is the input folder through a symbolic link",
         {QStringLiteral("in/a.bmp")},
         {QStringLiteral("@/in"), QStringLiteral("--out=@/odkaz")},
         {QStringLiteral("odkaz=in")},
         1,
         {}},
        {"an output name is a symbolic link to another input",
         {QStringLiteral("in/a.bmp"), QStringLiteral("in/b.bmp")},
         {QStringLiteral("@/in"), QStringLiteral("--out=@/ven")},
         {QStringLiteral("ven/a.bmp=../in/b.bmp")},
         0,
         {QStringLiteral("ven/a_n.bmp"), QStringLiteral("ven/b.bmp")}},
        {"the procedure file itself is an input",
         {QStringLiteral("x/postup.bmp")},
         {QStringLiteral("@/x/postup.bmp"), QStringLiteral("--out=@/ven")},
         {QStringLiteral("ven/postup.bmp=../postup.txt")},
         0,
         {QStringLiteral("ven/postup_n.bmp")}},
    };
    int n = 0;
    // Each case gets its own folder with a ven subfolder and a copy of the procedure. The bytes of
    // every input and of that procedure are kept before the run and must be unchanged after it.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        const QDir pripad(dir.filePath(QStringLiteral("pripad%1").arg(n++)));
        ASSERT_TRUE(pripad.mkpath(QStringLiteral("ven")));
        QFile::copy(postup, pripad.filePath(QStringLiteral("postup.txt")));
        std::vector<std::pair<QString, QByteArray>> puvodni;
        for (const QString& v : c.vstupy) {
            pripad.mkpath(QFileInfo(v).path());
            ulozObrazek(pripad.filePath(v), test::pestryObrazek(8, 6, uint32_t(puvodni.size() + 1)), true);
            puvodni.emplace_back(pripad.filePath(v), test::obsah(pripad.filePath(v)));
        }
        puvodni.emplace_back(pripad.filePath(QStringLiteral("postup.txt")),
                             test::obsah(pripad.filePath(QStringLiteral("postup.txt"))));
        for (const QString& o : c.odkazy) {
            const QStringList casti = o.split(QLatin1Char('='));
            // A symbolic link stores its target as given. Relative targets such as ../in/b.bmp
            // therefore resolve from the link's own folder.
            ASSERT_TRUE(QFile::link(casti[1], pripad.filePath(casti[0]))) << o.toStdString();
        }
        QStringList argumenty{pripad.filePath(QStringLiteral("postup.txt"))};
        // a is a copy, so replacing "@" with the case folder leaves the table unchanged.
        for (QString a : c.argumenty)
            argumenty.push_back(a.replace(QLatin1Char('@'), pripad.path()));

        const Beh b = spust(argumenty);
        for (const auto& [cesta, bajty] : puvodni)
            EXPECT_EQ(test::obsah(cesta), bajty) << cesta.toStdString() << "\n" << b.chyby.toStdString();
        EXPECT_EQ(b.kod, c.kod) << b.chyby.toStdString();
        for (const QString& v : c.vysledky)
            EXPECT_TRUE(QFile::exists(pripad.filePath(v))) << v.toStdString() << "\n" << b.chyby.toStdString();
    }
}

// A job's random draws depend on its picture's path and the procedure, not on the
// thread it runs on or the jobs before it. The tools are made on the job's thread
// once its seed is fixed, so what their factory draws shows the job's draws.
TEST_F(BatchRun, EachJobDrawsTheSameNumbersOnAnyThreadAndInEveryRun)
{
    const Postup p = nactiPostup(postup);
    const UlohyDavky u = pripravUlohy({snimky()}, dir.filePath(QStringLiteral("ven")), QStringLiteral("bmp"));
    ASSERT_EQ(u.ulohy.size(), 3u);
    // Runs the whole batch in-process with the given number of threads and collects one number per
    // job. Jobs may run on several threads at once, so the set is guarded by a mutex.
    const auto tahy = [&](const Postup& s, int vlakna) {
        std::mutex zamek;
        std::multiset<int32_t> cisla;
        RizeniDavky rizeni;
        rizeni.vlakna = vlakna;
        // The factory draws from nahodneCislo on the job's thread and records the number; its
        // nullptr return is what spustDavku gets as the job's tools.
        rizeni.nastroje = [&]() -> std::unique_ptr<PristupKNastrojum> {
            const int32_t c = nahodneCislo();
            const std::lock_guard<std::mutex> z(zamek);
            cisla.insert(c);
            return nullptr;
        };
        spustDavku(s, u.ulohy, rizeni);
        return cisla;
    };
    const std::multiset<int32_t> jedno = tahy(p, 1);
    EXPECT_EQ(jedno.size(), 3u);
    // Three different numbers mean each picture gets its own seed, not one shared by the batch.
    EXPECT_EQ(std::set<int32_t>(jedno.begin(), jedno.end()).size(), 3u); // each picture its own
    EXPECT_EQ(tahy(p, 1), jedno);
    EXPECT_EQ(tahy(p, 3), jedno);
    // Changing only the procedure's semeno changes the draws, so a job's seed depends on it.
    Postup jiny = p;
    jiny.semeno += 1;
    EXPECT_NE(tahy(jiny, 1), jedno);
    // A procedure read again from the file gives the same job seed, so the seed comes from the
    // loaded content and not from the object.
    EXPECT_EQ(semenoUlohy(p, u.ulohy[0]), semenoUlohy(nactiPostup(postup), u.ulohy[0]));
}

// A procedure whose bubble outlines come from the genetic search gives the same
// files with one job, with two, and on a second run.
TEST_F(BatchRun, ConcaveBubbleOutlinesGiveTheSameBytesWithAnyJobs)
{
    // Three synthetic 96×96 interferograms with four bubbles each, differing only in their semeno,
    // 1 to 3.
    const QString bubliny = dir.filePath(QStringLiteral("bubliny"));
    QDir().mkpath(bubliny);
    test::SyntetickyInterferogram nastaveni;
    nastaveni.sirka = nastaveni.vyska = 96;
    nastaveni.zdroj = {48, 90};
    nastaveni.delkaProudu = 80;
    nastaveni.pocetBublin = 4;
    for (uint32_t i = 0; i < 3; ++i) {
        nastaveni.semeno = i + 1;
        ulozObrazek(bubliny + QStringLiteral("/b%1.bmp").arg(i), test::vytvorSyntetickyInterferogram(nastaveni).obraz,
                    true);
    }
    test::ScriptedInteraction ui;
    TFravoImage doc(ui, nactiObrazek(bubliny + QStringLiteral("/b0.bmp")), QStringLiteral("b0.bmp"));
    // Records a bubble detection using the concave genetic search, then an inversion over the
    // whole frame. The export contains both steps.
    detekceHEBublinUV(doc, 127, tboKonkavniGA, 6, 20, 6, tvRuletovy, tkDiskretni, {0.8, 0.15, 0.05}, tzNejhorsi, 8);
    doc.NastavOblastCelySnimek();
    InvertujBarvyUV(doc);
    const QString konkavni = exportPostupu(doc, dir.filePath(QStringLiteral("konkavni.txt")), nullptr);

    QStringList slozky;
    // Writes to ven0, ven1 and ven2 with 1, 2 and again 1 jobs. The third run repeats the first to
    // check run-to-run stability as well as thread count.
    for (const char* jobs : {"1", "2", "1"}) {
        slozky.push_back(dir.filePath(QStringLiteral("ven%1").arg(slozky.size())));
        const Beh b = spust({konkavni, bubliny, QStringLiteral("--out"), slozky.back(), QStringLiteral("--jobs"),
                             QString::fromLatin1(jobs)});
        ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
    }
    for (int i = 0; i < 3; ++i) {
        const QString jmeno = QStringLiteral("b%1.bmp").arg(i);
        const QByteArray prvni = test::obsah(QDir(slozky[0]).filePath(jmeno));
        EXPECT_FALSE(prvni.isEmpty());
        EXPECT_EQ(test::obsah(QDir(slozky[1]).filePath(jmeno)), prvni) << jmeno.toStdString();
        EXPECT_EQ(test::obsah(QDir(slozky[2]).filePath(jmeno)), prvni) << jmeno.toStdString();
    }
}

// spustDavku returns one result per job even when interrupted. Jobs never started also report
// failure, and nothing reaches the output folder.
TEST_F(BatchRun, AnInterruptionWritesNothingMore)
{
    const Postup p = nactiPostup(postup);
    const UlohyDavky u = pripravUlohy({snimky()}, dir.filePath(QStringLiteral("ven")), QStringLiteral("bmp"));
    // The counter is atomic because preruseno may be called from the job threads.
    std::atomic<int> dotazu{0};
    RizeniDavky rizeni;
    rizeni.vlakna = 1;
    // Interrupted as soon as the first picture's replay looks.
    rizeni.preruseno = [&] { return ++dotazu > 1; };
    const std::vector<VysledekUlohy> v = spustDavku(p, u.ulohy, rizeni);
    ASSERT_EQ(v.size(), 3u);
    for (const VysledekUlohy& r : v) {
        EXPECT_FALSE(r.uspech);
        EXPECT_TRUE(r.chyba.contains(QStringLiteral("přerušeno")));
    }
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("ven"))).isEmpty());
}

} // namespace
} // namespace fravo
