/*
 * Runs the --analyse mode of fravo-batch. ctiArgumentyAnalyzy turns the command line into a
 * NastaveniAnalyzy and checks the kind's parameter against the druhyAnalyz table. fravoBatchAnalyz
 * loads the optional procedure once, then turns each sequence into an ordered list of frame files:
 * a folder's frames directly, or a video's frames extracted into a working folder that is removed
 * afterwards. It picks an output folder not used earlier in the run and calls the kind's function
 * with a SekvenceAnalyzy. A failure of one sequence is reported and counted without stopping the
 * others.
 */
#include "sequence/batch_analyses.h"

#include "core/colour.h"
#include "core/data_folder.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "core/paths.h"
#include "core/text_file.h"
#include "document/fravo_image.h"
#include "document/region_track.h"
#include "evaluation/shape_batch.h"
#include "operations/procedure/batch.h"
#include "operations/procedure/batch_interaction.h"
#include "operations/procedure/batch_program.h"
#include "operations/procedure/batch_report.h"
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"
#include "operations/procedure/progress_guards.h"
#include "operations/procedure/tool_access.h"
#include "regions/region.h"
#include "sequence/batch_options.h"
#include "sequence/batch_sequences.h"
#include "sequence/frame_listing.h"
#include "sequence/he_smery.h"
#include "sequence/piv.h"
#include "sequence/pixel_count.h"
#include "sequence/video_frames.h"
#include "sequence/video_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <functional>
#include <memory>
#include <ostream>

namespace fravo {
namespace {

// What a kind of analysis gets for one sequence.
struct SekvenceAnalyzy {
    // This and ui are references to objects owned by fravoBatchAnalyz's loop. They are valid only
    // during that sequence's run.
    const NastaveniAnalyzy& nastaveni;
    TSeznamString snimky; // the frame files, in order
    QDir cil;             // DIR/<sequence name>, existing
    Interaction& ui;
    std::function<bool()> preruseno;
    // Frame i as a document with the procedure replayed on it (just opened when
    // there is no procedure).
    std::function<std::unique_ptr<TFravoImage>(size_t)> upraveny;

    // The thrown Chyba ends the analysis of this sequence only. fravoBatchAnalyz reports it as
    // that sequence's failure.
    void kontrolaPreruseni() const
    {
        if (preruseno && preruseno())
            throw Chyba(QStringLiteral("přerušeno"));
    }
};

// Ten digits with leading zeros: 7 becomes "0000000007".
QString poradi(size_t i)
{
    return QStringLiteral("%1").arg(qulonglong(i), 10, 10, QLatin1Char('0'));
}

void analyzaPIV(const SekvenceAnalyzy& s)
{
    // One result per neighbouring pair, numbered from the first frame of the pair, counted from 1.
    // A single frame gives no output.
    for (size_t i = 0; i + 1 < s.snimky.size(); ++i) {
        s.kontrolaPreruseni();
        Bitmap obraz;
        const std::vector<VektorPIV> v = vektoryPIV(nactiObrazek(s.snimky[i]), nactiObrazek(s.snimky[i + 1]), obraz);
        const QString jmeno = QStringLiteral("piv-") + poradi(i + 1);
        ulozObrazek(s.cil.filePath(jmeno + QStringLiteral(".bmp")), obraz, true);
        zapisTextovySoubor(s.cil.filePath(jmeno + QStringLiteral(".csv")), textCsvPIV(v));
    }
}

void analyzaHeSmery(const SekvenceAnalyzy& s)
{
    // Needs three consecutive frames. With fewer than three frames nothing is written.
    for (size_t i = 0; i + 2 < s.snimky.size(); ++i) {
        s.kontrolaPreruseni();
        const Bitmap obraz = obrazHeSmeru(s.ui, nactiObrazek(s.snimky[i]), nactiObrazek(s.snimky[i + 1]),
                                          nactiObrazek(s.snimky[i + 2]));
        ulozObrazek(s.cil.filePath(QStringLiteral("he-smery-") + poradi(i + 1) + QStringLiteral(".bmp")), obraz,
                    true);
    }
}

void analyzaPocitaniPixelu(const SekvenceAnalyzy& s)
{
    // Counted over the first processed frame's size, as the window counts over the
    // reference frame's.
    std::optional<PocitadloPixelu> pocitadlo;
    for (size_t i = 0; i < s.snimky.size(); ++i) {
        s.kontrolaPreruseni();
        const std::unique_ptr<TFravoImage> doc = s.upraveny(i);
        const Bitmap& b = doc->aktivBitmap().bmp;
        // The counter is sized on the first frame. fravoBatchAnalyz rejects empty sequences, so it
        // exists by the time vysledek is called.
        if (!pocitadlo)
            pocitadlo.emplace(b.sirka(), b.vyska());
        pocitadlo->pridej(b, s.nastaveni.barvaTrue);
    }
    // Already checked to lie between 0 and 100 by ctiArgumentyAnalyzy.
    const int procento = s.nastaveni.parametr.toInt();
    ulozObrazek(s.cil.filePath(QStringLiteral("pixel-count.bmp")),
                pocitadlo->vysledek(s.nastaveni.barvaTrue, s.nastaveni.barvaFalse, procento), true);
}

// Writes the track of obtained index INDEX into DIR/<sequence>/track-<INDEX> and
// returns that folder; prvni, when given, receives the first processed frame.
QString zapisStopu(const SekvenceAnalyzy& s, Bitmap* prvni)
{
    const int oi = s.nastaveni.parametr.toInt();
    const QString slozka = s.cil.filePath(QStringLiteral("track-%1").arg(oi));
    // Clears any earlier run of the same index, so no region file from an older run is left beside
    // the new ones.
    smazSlozku(slozka);
    if (!QDir().mkpath(slozka))
        throw ChybaSouboru(slozka, QStringLiteral("složku nelze vytvořit"));
    for (size_t i = 0; i < s.snimky.size(); ++i) {
        s.kontrolaPreruseni();
        const std::unique_ptr<TFravoImage> doc = s.upraveny(i);
        if (i == 0 && prvni)
            *prvni = doc->aktivBitmap().bmp;
        // Only the first region carrying the index is written for each frame. A frame without such
        // a region gets no file.
        for (const std::shared_ptr<TOblast>& o : doc->aktivBitmap().listOblasti)
            if (o->getObtainedIndex() == oi) {
                zapisTextovySoubor(souborStopyOblasti(slozka, s.snimky[i]), {o->toStr()});
                break;
            }
    }
    return slozka;
}

void analyzaStopy(const SekvenceAnalyzy& s)
{
    zapisStopu(s, nullptr);
}

// The track, then the region's evaluation across it with the sequence window's
// defaults, drawn over the first processed frame.
void analyzaTvaru(const SekvenceAnalyzy& s)
{
    Bitmap prvni;
    const QString stopa = zapisStopu(s, &prvni);
    if (!vyhodnotTvarVSekvenci(stopa, s.snimky, s.cil.path(), s.ui, prvni))
        throw Chyba(QStringLiteral("oblast v sekvenci nelze vyhodnotit"));
}

// Decides what may follow the kind's ":": nothing, a whole percent from 0 to 100, or any integer
// index.
enum class ParametrDruhu { zadny, procento, index };

struct DruhAnalyzy {
    const char* nazev;
    ParametrDruhu parametr;
    // When false, ctiArgumentyAnalyzy refuses --procedure for the kind.
    bool upravene; // works on processed frames: --procedure applies
    void (*spust)(const SekvenceAnalyzy&);
};

// One row per kind.
constexpr DruhAnalyzy druhyAnalyz[] = {
    {"piv", ParametrDruhu::zadny, false, analyzaPIV},
    {"he-smery", ParametrDruhu::zadny, false, analyzaHeSmery},
    {"pixel-count", ParametrDruhu::procento, true, analyzaPocitaniPixelu},
    {"track", ParametrDruhu::index, true, analyzaStopy},
    {"shape", ParametrDruhu::index, true, analyzaTvaru},
};

const DruhAnalyzy* najdiDruh(const QString& nazev)
{
    for (const DruhAnalyzy& d : druhyAnalyz)
        if (nazev == QLatin1String(d.nazev))
            return &d;
    return nullptr;
}

TColor barva(const QString& text, const QString& volba)
{
    bool ok = false;
    // Accepts exactly "0x" or "0X" followed by six hex digits. For example, "0xFF8000" gives red
    // 255, green 128, blue 0. "0xFFF" or "FF8000" leaves ok false and throws.
    const uint rgb = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && text.size() == 8
                         ? text.mid(2).toUInt(&ok, 16)
                         : 0;
    if (!ok)
        throw Chyba(QStringLiteral("%1 potřebuje barvu zapsanou 0xRRGGBB, ne \"%2\"").arg(volba, text));
    return slozBarvu(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

QString napovedaAnalyz()
{
    return QStringLiteral(
        "\n"
        "Analýzy sekvencí:\n"
        "  fravo-batch --analyse DRUH SEKVENCE... --out SLOŽKA [--procedure SOUBOR]\n"
        "  SEKVENCE je složka snímků (podle jména) nebo video; výsledky jdou do\n"
        "  SLOŽKA/<jméno sekvence>/, i se počítá od 1 a píše se 10 číslicemi:\n"
        "    piv             piv-<i>.bmp a piv-<i>.csv pro snímky i a i+1\n"
        "    he-smery        he-smery-<i>.bmp pro snímky i, i+1 a i+2\n"
        "    pixel-count:P   pixel-count.bmp: --true-colour (výchozí 0xFFFFFF) tam, kde\n"
        "                    ji má aspoň P % snímků, jinde --false-colour\n"
        "                    (výchozí 0x000000)\n"
        "    track:INDEX     track-<INDEX>/<jméno snímku>.txt, oblast s tímto získaným\n"
        "                    indexem v každém snímku\n"
        "    shape:INDEX     stopa jako výše, pak oblast vyhodnocená napříč ní\n"
        "                    s výchozím nastavením okna \"Oblast v sekvenci\": shape.csv,\n"
        "                    shape.xlsx, shape.bmp a graf shape.svg\n"
        "  pixel-count, track a shape nejdřív na každém snímku přehrají --procedure; piv\n"
        "  a he-smery čtou snímky tak, jak jsou. --frames a --shard platí jako výše.\n");
}

bool jeAnalyza(const QStringList& argumenty)
{
    // Stops at "--", so an "--analyse" after it counts as an input name.
    for (const QString& a : argumenty) {
        if (a == QLatin1String("--"))
            return false;
        if (jeVolba(a, QStringLiteral("--analyse")))
            return true;
    }
    return false;
}

NastaveniAnalyzy ctiArgumentyAnalyzy(const QStringList& argumenty)
{
    QStringList a = argumenty;
    // The options shared with the picture batch (--frames, --shard, --avi) are removed from a
    // first. This loop then sees only what is left.
    const NastaveniSekvenci sekvence = vyjmiVolbySekvenci(a);
    if (sekvence.avi)
        throw Chyba(QStringLiteral("--avi nejde s --analyse"));
    NastaveniAnalyzy n;
    n.prvni = sekvence.prvni;
    n.posledni = sekvence.posledni;
    n.krok = sekvence.krok;
    std::optional<QString> druh;
    bool volby = true;
    QStringList vstupy;
    // Options and their values are removed from a in place, so i advances only past inputs.
    for (qsizetype i = 0; i < a.size();) {
        const QString& arg = a[i];
        if (volby && arg == QLatin1String("--")) {
            volby = false;
            a.removeAt(i);
        } else if (volby && jeVolba(arg, QStringLiteral("--analyse"))) {
            if (druh)
                throw Chyba(QStringLiteral("--analyse je zadáno dvakrát"));
            druh = vyjmiHodnotu(a, i, QStringLiteral("--analyse"));
        } else if (volby && jeVolba(arg, QStringLiteral("--out"))) {
            if (!n.vystup.isEmpty())
                throw Chyba(QStringLiteral("--out je zadáno dvakrát"));
            n.vystup = vyjmiHodnotu(a, i, QStringLiteral("--out"));
        } else if (volby && jeVolba(arg, QStringLiteral("--procedure"))) {
            n.postup = vyjmiHodnotu(a, i, QStringLiteral("--procedure"));
        } else if (volby && jeVolba(arg, QStringLiteral("--true-colour"))) {
            n.barvaTrue = barva(vyjmiHodnotu(a, i, QStringLiteral("--true-colour")), QStringLiteral("--true-colour"));
        } else if (volby && jeVolba(arg, QStringLiteral("--false-colour"))) {
            n.barvaFalse = barva(vyjmiHodnotu(a, i, QStringLiteral("--false-colour")), QStringLiteral("--false-colour"));
        } else if (volby && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            throw Chyba(QStringLiteral("neznámá volba %1").arg(arg));
        } else {
            vstupy.push_back(arg);
            ++i;
        }
    }
    // Keeps only this shard's inputs. The empty check below still tests the full list.
    n.sekvence = vstupyShardu(vstupy, sekvence.shard, sekvence.shardu);
    if (n.vystup.isEmpty())
        throw Chyba(QStringLiteral("chybí --out SLOŽKA"));
    if (vstupy.isEmpty())
        throw Chyba(QStringLiteral("chybí sekvence"));

    // The kind is split at its first ":". For example, "track:-3" gives druh "track" and parametr
    // "-3", while "piv" gives an empty parametr.
    const qsizetype dvojtecka = druh->indexOf(QLatin1Char(':'));
    n.druh = dvojtecka < 0 ? *druh : druh->left(dvojtecka);
    n.parametr = dvojtecka < 0 ? QString() : druh->mid(dvojtecka + 1);
    const DruhAnalyzy* d = najdiDruh(n.druh);
    if (!d)
        throw Chyba(QStringLiteral("neznámá analýza \"%1\" (piv, he-smery, pixel-count:PROCENTO, track:INDEX, shape:INDEX)")
                        .arg(*druh));
    bool ok = dvojtecka >= 0;
    // toInt overwrites ok. An empty parametr fails to parse, so "pixel-count" or "track" without a
    // value is rejected below.
    const int cislo = n.parametr.toInt(&ok);
    switch (d->parametr) {
    case ParametrDruhu::zadny:
        if (dvojtecka >= 0)
            throw Chyba(QStringLiteral("%1 nemá hodnotu").arg(n.druh));
        break;
    case ParametrDruhu::procento:
        if (!ok || cislo < 0 || cislo > 100)
            throw Chyba(QStringLiteral("%1 potřebuje celé procento od 0 do 100, např. %1:30").arg(n.druh));
        break;
    case ParametrDruhu::index:
        if (!ok)
            throw Chyba(QStringLiteral("%1 potřebuje získaný index rodiny oblastí, např. %1:-3").arg(n.druh));
        break;
    }
    if (!n.postup.isEmpty() && !d->upravene)
        throw Chyba(QStringLiteral("%1 čte snímky tak, jak jsou: --procedure se nepoužije").arg(n.druh));
    return n;
}

int fravoBatchAnalyz(const QStringList& argumenty, std::ostream& out, std::ostream& err,
                     const ProstrediDavky& prostredi)
{
    // --help or -h anywhere in the arguments wins over everything else.
    if (argumenty.contains(QStringLiteral("--help")) || argumenty.contains(QStringLiteral("-h"))) {
        out << napovedaAnalyz().toStdString();
        return davkaOk;
    }
    NastaveniAnalyzy n;
    try {
        n = ctiArgumentyAnalyzy(argumenty);
    } catch (const Chyba& e) {
        err << "fravo-batch: " << e.zprava().toStdString() << "\nNápověda: fravo-batch --help\n";
        return davkaChybaPouziti;
    }
    const DruhAnalyzy& druh = *najdiDruh(n.druh);
    std::optional<Postup> postup;
    // The procedure is loaded and checked once, before any sequence. A bad procedure is a usage
    // error, so no sequence is touched.
    if (!n.postup.isEmpty()) {
        try {
            postup = nactiPostup(n.postup);
        } catch (const Chyba& e) {
            err << "fravo-batch: " << e.zprava().toStdString() << '\n';
            return davkaChybaPouziti;
        }
        if (postup->vada) {
            err << "fravo-batch: " << postup->popisVady().toStdString() << '\n';
            return davkaChybaPouziti;
        }
    }
    if (!QDir().mkpath(n.vystup)) {
        err << "fravo-batch: výstupní složku " << n.vystup.toStdString() << " nelze vytvořit\n";
        return davkaChybaPouziti;
    }

    TerminalHlaseniDavky hlaseni(err, prostredi.terminal);
    size_t uspesnych = 0, neuspesnych = 0;
    QSet<QString> obsazene;
    for (const QString& vstup : n.sekvence) {
        QString pracovni;
        try {
            TSeznamString snimky;
            if (QFileInfo(vstup).isDir()) {
                snimky = seznamSnimkuSlozky(vstup);
            } else if (QFileInfo(vstup).isFile()) {
                // Extracts the chosen frame range of the video into a working folder. That folder
                // is deleted after this sequence, whatever the outcome.
                pracovni = getFrames(vstup, n.prvni, n.posledni, n.krok);
                snimky = seznamSnimkuSlozky(pracovni);
            } else {
                throw Chyba(QStringLiteral("soubor ani složka neexistuje"));
            }
            if (snimky.empty())
                throw Chyba(QStringLiteral("sekvence nemá žádný snímek"));

            // The folder is named after the sequence. When an earlier sequence of this run already
            // took that absolute path, "_n" is appended until the path is free.
            QString cil = QDir(n.vystup).filePath(rozdelCestu(QDir::cleanPath(vstup)).jmeno);
            while (obsazene.contains(QDir::cleanPath(QFileInfo(cil).absoluteFilePath())))
                cil = pridejKJmenu(cil, QStringLiteral("_n"));
            obsazene.insert(QDir::cleanPath(QFileInfo(cil).absoluteFilePath()));
            // The results never go among the frames they come from.
            if (QFileInfo(vstup).isDir() && QFileInfo(cil).exists()
                && QFileInfo(cil).canonicalFilePath() == QFileInfo(vstup).canonicalFilePath())
                throw Chyba(QStringLiteral("výsledky by šly do vlastní složky sekvence %1").arg(cil));
            if (!QDir().mkpath(cil))
                throw ChybaSouboru(cil, QStringLiteral("složku nelze vytvořit"));

            PostupUlohy stav;
            DavkovaInteraction ui(stav, prostredi.preruseno);
            const std::unique_ptr<PristupKNastrojum> nastroje =
                prostredi.nastroje ? prostredi.nastroje() : std::unique_ptr<PristupKNastrojum>();
            // Each call builds a fresh document from frame i and replays the procedure on it. A
            // false result from aplikujPostup is taken as an interruption. The lambda captures
            // this iteration's locals by reference, so it is used only inside druh.spust.
            const auto upraveny = [&](size_t i) {
                auto doc = std::make_unique<TFravoImage>(ui, nactiObrazek(snimky[i]), snimky[i]);
                if (postup) {
                    CelkovyProgress okno(ui, true, titulekAplikacePostupu(), postup->pocetSkupin);
                    if (!aplikujPostup(*doc, *postup, nastroje.get(), okno.okno()))
                        throw Chyba(QStringLiteral("přerušeno"));
                }
                return doc;
            };
            druh.spust(SekvenceAnalyzy{n, snimky, QDir(cil), ui, prostredi.preruseno, upraveny});
            ++uspesnych;
        } catch (const ChybaVidea&) {
            hlaseni.chybaVstupu({vstup, QStringLiteral("video nelze přečíst")});
            ++neuspesnych;
        } catch (const Chyba& e) {
            hlaseni.chybaVstupu({vstup, e.zprava()});
            ++neuspesnych;
        } catch (const std::bad_alloc&) {
            hlaseni.chybaVstupu({vstup, QStringLiteral("nedostatek paměti")});
            ++neuspesnych;
        }
        smazSlozku(pracovni);
    }
    hlaseni.konec(uspesnych, neuspesnych);
    // Returns davkaSelhaniVstupu when any sequence failed, even if others succeeded.
    return neuspesnych == 0 ? davkaOk : davkaSelhaniVstupu;
}

} // namespace fravo
