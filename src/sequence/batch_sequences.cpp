/*
 * Runs fravo-batch with videos and frame folders. An --analyse line is handed to fravoBatchAnalyz.
 * Otherwise the sequence options are taken off first and the picture batch parses the rest.
 * Videos, and folders given with --avi, become a Sada whose frames are added as tasks. Other
 * inputs go through pripravUlohy. All tasks then run in one spustDavku call. Afterwards, results
 * are counted, each AVI set is assembled from its processed frames, and working folders are
 * removed.
 */
#include "sequence/batch_sequences.h"

#include "core/data_folder.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "core/paths.h"
#include "operations/procedure/batch.h"
#include "operations/procedure/batch_arguments.h"
#include "operations/procedure/batch_program.h"
#include "operations/procedure/batch_report.h"
#include "operations/procedure/procedure_file.h"
#include "sequence/avi_writer.h"
#include "sequence/batch_analyses.h"
#include "sequence/batch_options.h"
#include "sequence/frame_listing.h"
#include "sequence/video_frames.h"
#include "sequence/video_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <ostream>
#include <thread>

namespace fravo {
namespace {

// Accepts only a whole integer. Anything else throws a usage error naming the option.
int cele(const QString& text, const QString& volba)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        throw Chyba(QStringLiteral("%1: \"%2\" není celé číslo").arg(volba, text));
    return n;
}

QString napovedaSekvenci()
{
    return QStringLiteral(
        "\n"
        "Videa a sady snímků:\n"
        "  VSTUP může být i video (každý soubor, který není BMP, JPG ani PNG); každý jeho\n"
        "  snímek je obrázek, uložený jako SLOŽKA/<jméno videa>/<snímek 10 číslicemi>.<formát>\n"
        "  --frames P:K:S  snímky P, P+S, ... až po K z každého videa (výchozí: všechny;\n"
        "                  čísla se omezí na video, 1 je první snímek)\n"
        "  --avi           upravené snímky každého videa či složky místo toho uloží jako\n"
        "                  jedno nekomprimované video SLOŽKA/<jméno>.avi, 60 snímků za sekundu\n"
        "  --repeat N      s --avi zapíše každý snímek N-krát (výchozí 2)\n"
        "  --shard K/N     zpracuje jen vstupy K, K+N, K+2N, ... ze zadaných (1 <= K <= N),\n"
        "                  takže N strojů si rozdělí jeden seznam vstupů, aniž by se domlouvaly\n");
}

// One video or folder whose processed frames make one AVI, or one video whose
// frames go into their own output folder.
struct Sada {
    QString vstup;
    QString pracovni;   // extracted frames (videos), removed at the end
    QString upravene;   // processed frames for an AVI, removed at the end
    QString avi;        // the AVI to write; empty without --avi
    std::vector<size_t> ulohy;
};

// Absolute, cleaned form, so that different spellings of one path compare equal.
QString absolutni(const QString& cesta)
{
    return QDir::cleanPath(QFileInfo(cesta).absoluteFilePath());
}

} // namespace

// Leaves every argument it does not know in a for the picture batch, and stops at "--". --avi
// matches only exactly, with no "=value".
NastaveniSekvenci vyjmiVolbySekvenci(QStringList& a)
{
    NastaveniSekvenci n;
    for (qsizetype i = 0; i < a.size();) {
        if (a[i] == QLatin1String("--"))
            break;
        if (jeVolba(a[i], QStringLiteral("--frames"))) {
            // For example, "1:100:2" gives prvni 1, posledni 100, krok 2. Anything other than
            // three integers is rejected.
            const QStringList c = vyjmiHodnotu(a, i, QStringLiteral("--frames")).split(QLatin1Char(':'));
            if (c.size() != 3)
                throw Chyba(QStringLiteral("--frames potřebuje PRVNÍ:POSLEDNÍ:KROK"));
            n.prvni = cele(c[0], QStringLiteral("--frames"));
            n.posledni = cele(c[1], QStringLiteral("--frames"));
            n.krok = cele(c[2], QStringLiteral("--frames"));
        } else if (a[i] == QLatin1String("--avi")) {
            n.avi = true;
            a.removeAt(i);
        } else if (jeVolba(a[i], QStringLiteral("--repeat"))) {
            n.opakovani = cele(vyjmiHodnotu(a, i, QStringLiteral("--repeat")), QStringLiteral("--repeat"));
            if (n.opakovani < 1 || n.opakovani > 99999)
                throw Chyba(QStringLiteral("--repeat potřebuje celé číslo od 1 do 99999"));
        } else if (jeVolba(a[i], QStringLiteral("--shard"))) {
            const QStringList c = vyjmiHodnotu(a, i, QStringLiteral("--shard")).split(QLatin1Char('/'));
            if (c.size() != 2)
                throw Chyba(QStringLiteral("--shard potřebuje K/N"));
            n.shard = cele(c[0], QStringLiteral("--shard"));
            n.shardu = cele(c[1], QStringLiteral("--shard"));
            if (n.shardu < 1 || n.shard < 1 || n.shard > n.shardu)
                throw Chyba(QStringLiteral("--shard K/N potřebuje 1 <= K <= N"));
        } else {
            ++i;
        }
    }
    return n;
}

// Takes every n-th input starting at the k-th. For example, k = 2 and n = 3 over 7 inputs select
// the 2nd and 5th.
QStringList vstupyShardu(const QStringList& vstupy, int k, int n)
{
    QStringList vyber;
    for (qsizetype i = k - 1; i < vstupy.size(); i += n)
        vyber.push_back(vstupy[i]);
    return vyber;
}

// Any existing file that jeSnimek does not recognise as a picture is treated as a video.
bool jeVideoVstup(const QString& cesta)
{
    const QFileInfo f(cesta);
    return f.isFile() && !jeSnimek(f.fileName());
}

int fravoBatchSekvenci(const QStringList& argumenty, std::ostream& out, std::ostream& err,
                       const ProstrediDavky& prostredi)
{
    if (jeAnalyza(argumenty))
        return fravoBatchAnalyz(argumenty, out, err, prostredi);
    QStringList zbytek = argumenty;
    NastaveniSekvenci sekvence;
    std::optional<NastaveniDavky> nastaveni;
    try {
        sekvence = vyjmiVolbySekvenci(zbytek);
        nastaveni = ctiArgumentyDavky(zbytek);
    } catch (const Chyba& e) {
        err << "fravo-batch: " << e.zprava().toStdString() << "\nNápověda: fravo-batch --help\n";
        return davkaChybaPouziti;
    }
    // No settings and no exception means help was asked for, so all three help texts are printed.
    if (!nastaveni) {
        out << napovedaDavky().toStdString() << napovedaSekvenci().toStdString() << napovedaAnalyz().toStdString();
        return davkaOk;
    }
    Postup postup;
    if (const int kod = pripravDavku(*nastaveni, postup, err))
        return kod;
    const QDir vystup(nastaveni->vystup);
    TerminalHlaseniDavky hlaseni(err, prostredi.terminal);
    size_t neuspesnych = 0;
    auto chyba = [&](const QString& vstup, const QString& popis) {
        hlaseni.chybaVstupu({vstup, popis});
        ++neuspesnych;
    };

    std::vector<UlohaDavky> ulohy;
    std::vector<Sada> sady;
    QSet<QString> obsazene; // output names taken by sets
    auto volneJmeno = [&](QString cesta) {
        while (obsazene.contains(absolutni(cesta)))
            cesta = pridejKJmenu(cesta, QStringLiteral("_n"));
        obsazene.insert(absolutni(cesta));
        return cesta;
    };
    auto pracovniSlozka = [&] { return novaPracovniSlozka(datovaSlozka(), QStringLiteral("batch"), true); };

    // Pictures and folders of pictures are prepared together, so that no result can
    // land on another input, the procedure or a video of the same batch.
    QStringList obrazky;
    // Paths that picture outputs must never overwrite: the procedure, then each video of the
    // batch.
    QStringList chranene{nastaveni->postup};
    for (const QString& vstup : vstupyShardu(nastaveni->vstupy, sekvence.shard, sekvence.shardu)) {
        const bool video = jeVideoVstup(vstup);
        const bool slozka = QFileInfo(vstup).isDir();
        // Picture files, and folders without --avi, are left to pripravUlohy.
        if (!video && !(slozka && sekvence.avi)) {
            obrazky.push_back(vstup);
            continue;
        }
        if (video)
            chranene.push_back(vstup);
        Sada s;
        s.vstup = vstup;
        TSeznamString snimky;
        try {
            if (video) {
                s.pracovni = getFrames(vstup, sekvence.prvni, sekvence.posledni, sekvence.krok);
                snimky = seznamSnimkuSlozky(s.pracovni);
            } else {
                snimky = seznamSnimkuSlozky(vstup);
                if (snimky.empty())
                    throw Chyba(QStringLiteral("ve složce není žádný obrázek BMP, JPG ani PNG"));
            }
            const QString jmeno = rozdelCestu(QDir::cleanPath(vstup)).jmeno;
            if (sekvence.avi) {
                s.avi = volneJmeno(vystup.filePath(jmeno + QStringLiteral(".avi")));
                // The AVI path must not be the input itself.
                if (absolutni(s.avi) == QDir::cleanPath(QFileInfo(vstup).canonicalFilePath()))
                    throw Chyba(QStringLiteral("výsledek by přepsal vstup %1").arg(s.avi));
                // With --avi, processed frames go as BMP into a working folder, which is removed
                // once the AVI is written.
                s.upravene = pracovniSlozka();
            } else {
                const QString cil = volneJmeno(vystup.filePath(jmeno));
                if (!QDir().mkpath(cil))
                    throw Chyba(QStringLiteral("složku %1 nelze vytvořit").arg(cil));
                s.upravene = QString();
                for (const QString& f : snimky) {
                    // Records the task's index in ulohy, so that its result can be found again in
                    // vysledky.
                    s.ulohy.push_back(ulohy.size());
                    ulohy.push_back({f, QDir(cil).filePath(rozdelCestu(f).jmeno + QLatin1Char('.') + nastaveni->format)});
                }
            }
            if (sekvence.avi)
                for (const QString& f : snimky) {
                    s.ulohy.push_back(ulohy.size());
                    ulohy.push_back({f, QDir(s.upravene).filePath(rozdelCestu(f).jmeno + QStringLiteral(".bmp"))});
                }
            sady.push_back(s);
        } catch (const ChybaVidea&) {
            chyba(vstup, QStringLiteral("video nelze přečíst"));
        } catch (const Chyba& e) {
            smazSlozku(s.pracovni);
            smazSlozku(s.upravene);
            chyba(vstup, e.zprava());
        }
    }

    if (!obrazky.empty()) {
        const UlohyDavky u = pripravUlohy(obrazky, nastaveni->vystup, nastaveni->format, chranene);
        for (const ChybaVstupu& c : u.chyby)
            chyba(c.vstup, c.popis);
        ulohy.insert(ulohy.end(), u.ulohy.begin(), u.ulohy.end());
    }

    RizeniDavky rizeni;
    // hardware_concurrency may return 0, so at least one thread is used.
    rizeni.vlakna = nastaveni->vlakna > 0 ? nastaveni->vlakna : int(std::max(1u, std::thread::hardware_concurrency()));
    rizeni.nastroje = prostredi.nastroje;
    rizeni.preruseno = prostredi.preruseno;
    rizeni.hlaseni = &hlaseni;
    const std::vector<VysledekUlohy> vysledky = spustDavku(postup, ulohy, rizeni);
    size_t uspesnych = 0;
    // A task that belongs to an AVI set is not counted by itself. The whole AVI counts as one
    // success or failure below. Video frames written to folders are counted one by one.
    std::vector<bool> vSade(ulohy.size(), false);
    for (const Sada& s : sady)
        for (const size_t i : s.ulohy)
            vSade[i] = !s.avi.isEmpty();
    for (size_t i = 0; i < vysledky.size(); ++i)
        if (!vSade[i]) {
            if (vysledky[i].uspech)
                ++uspesnych;
            else
                ++neuspesnych;
        }

    for (const Sada& s : sady) {
        if (!s.avi.isEmpty()) {
            bool vse = true;
            for (const size_t i : s.ulohy)
                vse = vse && vysledky[i].uspech;
            // A single failed frame means no AVI is written for the set.
            if (!vse) {
                chyba(s.vstup, QStringLiteral("snímky selhaly, %1 nezapsáno").arg(s.avi));
            } else {
                try {
                    // 60 frames per second, with each picture repeated opakovani times. For
                    // example, --repeat 2 shows 30 different pictures per second.
                    TAviFromBitmaps avi(s.avi, kodekDIB, 60, 1);
                    for (const size_t i : s.ulohy) {
                        bool ok = avi.AppendNewFrame(nactiObrazek(ulohy[i].vystup)) == S_OK;
                        for (int k = 1; ok && k < sekvence.opakovani; ++k)
                            ok = avi.AppendLastFrameAgain() == S_OK;
                        if (!ok)
                            throw ChybaSouboru(s.avi, avi.GetLastErrorMessage());
                    }
                    if (!avi.CloseStream())
                        throw ChybaSouboru(s.avi, avi.GetLastErrorMessage());
                    ++uspesnych;
                } catch (const Chyba& e) {
                    chyba(s.vstup, e.zprava());
                }
            }
        }
        // The working folders of every set are removed, whether or not its AVI was written.
        smazSlozku(s.upravene);
        smazSlozku(s.pracovni);
    }
    hlaseni.konec(uspesnych, neuspesnych);
    return neuspesnych == 0 ? davkaOk : davkaSelhaniVstupu;
}

} // namespace fravo
