/*
 * Implements the sequence document on top of TFravoImage. The constructor lists the frames of the
 * working folder, and upravySnimku pairs each frame with its path under "upravene". The replay
 * methods copy the recorded log and pass it to prehrajNaSnimcich with the thread count, while
 * zmenaReferencnihoSnimku reruns the log on this document over a newly loaded picture. Each long
 * operation holds a Prace, so pracuje() stays true while it runs.
 */
#include "sequence/fravo_sekvence.h"

#include "core/data_folder.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "core/progress.h"
#include "core/rounding.h"
#include "core/text_file.h"
#include "document/region_track.h"
#include "operations/procedure/run_procedure.h"
#include "regions/region.h"
#include "sequence/frame_listing.h"
#include "sequence/frame_replay.h"

#include <QDir>

#include <algorithm>
#include <thread>

namespace fravo {
namespace {

QString slozkaUpravenych(const QString& cestaKeSnimkum)
{
    return QDir(cestaKeSnimkum).filePath(QStringLiteral("upravene"));
}

// Copied by index into the plain vector that prehrajNaSnimcich and the reference change iterate.
std::vector<TFravoOperace> kopieLogu(const LogOperaci& log)
{
    std::vector<TFravoOperace> zaznamy;
    zaznamy.reserve(log.size());
    for (size_t i = 0; i < log.size(); ++i)
        zaznamy.push_back(log[i]);
    return zaznamy;
}

} // namespace

TFravoSekvence::TFravoSekvence(Interaction& ui, const Bitmap& aBmp, const QString& aCestaKeZdroji,
                               const QString& aCestaKeSnimkum)
    : TFravoImage(ui, aBmp, aCestaKeZdroji)
    , seznamSouboru(seznamSnimkuSlozky(aCestaKeSnimkum))
    , cestaKeSnimkum_(aCestaKeSnimkum)
{
}

TFravoSekvence::~TFravoSekvence()
{
    seznamSouboru.clear();
    // "upravene" lies inside the working folder and is removed before it; with an empty path
    // nothing is deleted.
    if (!cestaKeSnimkum_.isEmpty()) {
        smazSlozku(slozkaUpravenych(cestaKeSnimkum_));
        smazSlozku(cestaKeSnimkum_);
    }
}

QString TFravoSekvence::upravenySnimek(size_t i) const
{
    // A processed frame keeps the frame's file name: frames/0001.png becomes
    // frames/upravene/0001.png.
    return QDir(slozkaUpravenych(cestaKeSnimkum_)).filePath(jmenoZCesty(seznamSouboru[i]));
}

bool TFravoSekvence::setDiference()
{
    // An empty result means the user cancelled; the number is rounded to a whole one by
    // zaokrouhli.
    const auto cislo = ui().dotazNaCislo(QStringLiteral("Zadej deferenci mezi snímky:"), true, 1, 99999);
    if (!cislo)
        return false;
    diference = zaokrouhli(*cislo);
    return true;
}

bool TFravoSekvence::upravitPodleReferencniho()
{
    if (!snimkyPripraveny())
        return false;
    const Prace prace(*this);
    return prehrajNaSnimcich(kopieLogu(log()), upravySnimku(), ui(), pocetVlaken());
}

bool TFravoSekvence::ExportOblastiVSekvenci(int OI)
{
    if (!snimkyPripraveny())
        return false;
    const Prace prace(*this);
    const QString slozka = slozkaStopyOblasti(pracovniSlozka(), OI);
    // Emptied first, so tracks from an earlier run do not stay behind for frames that now give no
    // region.
    smazSlozku(slozka);
    if (!QDir().mkpath(slozka))
        throw ChybaSouboru(slozka, QStringLiteral("složku nelze vytvořit"));
    // Runs on the thread that replayed frame i and writes only that frame's file; only the first
    // region with index OI is written.
    const auto stopa = [&](size_t i, const TFravoImage& doc) {
        for (const std::shared_ptr<TOblast>& o : doc.aktivBitmap().listOblasti)
            if (o->getObtainedIndex() == OI) {
                zapisTextovySoubor(souborStopyOblasti(slozka, seznamSouboru[i]), {o->toStr()});
                return;
            }
    };
    return prehrajNaSnimcich(kopieLogu(log()), upravySnimku(), ui(), pocetVlaken(), stopa);
}

int TFravoSekvence::pocetVlaken() const
{
    // hardware_concurrency may return 0, so max turns it into at least one thread.
    return vlakna > 0 ? vlakna : int(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<UpravaSnimku> TFravoSekvence::upravySnimku() const
{
    // Created before any worker writes a processed frame into it.
    QDir().mkpath(slozkaUpravenych(cestaKeSnimkum_));
    std::vector<UpravaSnimku> snimky;
    snimky.reserve(seznamSouboru.size());
    for (size_t i = 0; i < seznamSouboru.size(); ++i)
        snimky.push_back({seznamSouboru[i], upravenySnimek(i)});
    return snimky;
}

void TFravoSekvence::zmenaReferencnihoSnimku()
{
    const auto volba = ui().vyberReferencnihoSnimku(seznamSouboru, indexRef_);
    // A cancel, the current reference, or an index outside the list leaves the document unchanged.
    if (!volba || *volba == indexRef_ || *volba < 0 || size_t(*volba) >= seznamSouboru.size())
        return;
    const Prace prace(*this);
    // Loaded before anything changes, so a load that throws leaves the document and indexRef_ as
    // they were.
    Bitmap snimek = nactiObrazek(seznamSouboru[size_t(*volba)]);
    NastavOblastCelySnimek();
    indexRef_ = *volba;

    // The log and the regions are taken before zacniNovouHistorii replaces the history.
    const std::vector<TFravoOperace> zaznamy = kopieLogu(log());
    const std::vector<std::shared_ptr<TOblast>> stareOblasti = aktivBitmap().listOblasti;
    const int m = int(zaznamy.size());

    std::unique_ptr<TFormMessageProgress> okno;
    TFormMessageProgress::beginning(ui(), okno, QStringLiteral("Duplikace úprav"), m, false, 250);
    // Konec restores this setting and closes the window even when a record throws.
    const bool dilci = zobrazDilciProgress();
    nastavZobrazDilciProgress(false);
    struct Konec {
        TFravoSekvence& s;
        std::unique_ptr<TFormMessageProgress>& okno;
        bool dilci;
        ~Konec()
        {
            TFormMessageProgress::ending(okno);
            s.nastavZobrazDilciProgress(dilci);
        }
    } konec{*this, okno, dilci};

    zacniNovouHistorii(std::move(snimek));
    int i = 0;
    for (const TFravoOperace& z : zaznamy) {
        // i also counts iNeni records, so "Operace i / m" numbers positions in the whole log.
        ++i;
        if (z.typOperace == iNeni)
            continue;
        if (TFormMessageProgress::step(okno.get(), QStringLiteral("Operace %1 / %2").arg(i).arg(m)))
            break;
        runProcedure(*this, z);
    }
    aktualizujImage();
    // The user's regions the replay did not make again (drawn by hand, not recorded).
    TFravoBitmap& novy = aktivBitmap();
    // Matched by rodina: an old region is copied only when no region of the same family came out
    // of the replay.
    for (const std::shared_ptr<TOblast>& o : stareOblasti) {
        const bool ma = std::any_of(novy.listOblasti.begin(), novy.listOblasti.end(),
                                    [&](const auto& n) { return n->rodina() == o->rodina(); });
        if (!ma)
            novy.addOblast(o->newKopie(o->rodina()));
    }
}

} // namespace fravo
