#include "sequence/frame_replay.h"

#include "core/image_io.h"
#include "core/interaction.h"
#include "core/parallel_bands.h"
#include "core/progress.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "operations/procedure/run_procedure.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace fravo {
namespace {

// The Interaction of one frame's document: it keeps the messages for the end and
// shows no progress.
class InterakceSnimku final : public Interaction {
public:
    void zprava(const QString& text) override { zpravy.push_back(text); }
    std::unique_ptr<TFormMessageProgress> novyProgress() override { return std::make_unique<SilentProgress>(); }
    std::unique_ptr<TFormMessageDoubleProgress> novyDvojityProgress() override
    {
        return std::make_unique<SilentDoubleProgress>();
    }
    QStringList zpravy;
};

QString titulekSnimku(size_t i, size_t n)
{
    return QStringLiteral("Snímek %1 / %2").arg(i + 1).arg(n);
}

QString titulekOperace(int c, int m)
{
    return QStringLiteral("Operace %1 / %2").arg(c).arg(m);
}

// One frame: load, replay, save. pred(c) runs before the c-th record and returns
// true to abandon the frame (nothing is written then).
template<class Pred>
bool upravSnimek(const std::vector<const TFravoOperace*>& zaznamy, const UpravaSnimku& s, size_t i,
                 InterakceSnimku& ui, const PoUlozeniSnimku& poUlozeni, Pred pred)
{
    TFravoImage doc(ui, nactiObrazek(s.vstup), s.vstup);
    doc.nastavZobrazDilciProgress(false);
    int c = 0;
    for (const TFravoOperace* z : zaznamy) {
        if (pred(++c))
            return false;
        runProcedure(doc, *z);
    }
    ulozObrazek(s.vystup, doc.aktivBitmap().bmp, true);
    if (poUlozeni)
        poUlozeni(i, doc);
    return true;
}

void ukazZpravy(Interaction& ui, const std::vector<QStringList>& zpravy)
{
    QStringList ukazane;
    for (const QStringList& z : zpravy)
        for (const QString& t : z)
            if (!ukazane.contains(t)) {
                ukazane.push_back(t);
                ui.zprava(t);
            }
}

struct StavSnimku {
    std::atomic<int> hotoveOperace{0};
    std::atomic<bool> hotovo{false};
};

} // namespace

bool cerpaNahodu(TTypOperace typ)
{
    return typ == iPlechovkovaOblast || typ == iDetekceHEBublin || typ == iInterferogramGA;
}

bool prehrajNaSnimcich(const std::vector<TFravoOperace>& vse, const std::vector<UpravaSnimku>& snimky,
                       Interaction& ui, int vlakna, const PoUlozeniSnimku& poUlozeni)
{
    std::vector<const TFravoOperace*> zaznamy;
    bool nahoda = false;
    for (const TFravoOperace& z : vse)
        if (z.typOperace != iNeni) {
            zaznamy.push_back(&z);
            nahoda = nahoda || cerpaNahodu(z.typOperace);
        }
    const int m = int(vse.size());
    const size_t n = snimky.size();

    std::unique_ptr<TFormMessageDoubleProgress> okno;
    TFormMessageDoubleProgress::beginning(ui, okno, QStringLiteral("Duplikace úprav"), int(n), 250);
    struct Konec {
        std::unique_ptr<TFormMessageDoubleProgress>& okno;
        ~Konec() { TFormMessageDoubleProgress::ending(okno); }
    } konec{okno};
    std::vector<QStringList> zpravy(n);

    const size_t pocetVlaken = nahoda ? 1 : std::clamp<size_t>(size_t(std::max(vlakna, 1)), 1, n);
    if (pocetVlaken <= 1) {
        // In order on this thread, every step before its work.
        for (size_t i = 0; i < n; ++i) {
            if (TFormMessageDoubleProgress::UpperStep(okno.get(), titulekSnimku(i, n), m)) {
                ukazZpravy(ui, zpravy);
                return false;
            }
            InterakceSnimku uiSnimku;
            bool hotovo = false;
            try {
                hotovo = upravSnimek(zaznamy, snimky[i], i, uiSnimku, poUlozeni, [&](int c) {
                    return TFormMessageDoubleProgress::LowerStep(okno.get(), titulekOperace(c, m));
                });
            } catch (...) {
                zpravy[i] = uiSnimku.zpravy;
                ukazZpravy(ui, zpravy);
                throw;
            }
            zpravy[i] = uiSnimku.zpravy;
            if (!hotovo) {
                ukazZpravy(ui, zpravy);
                return false;
            }
        }
        ukazZpravy(ui, zpravy);
        return true;
    }

    // Side by side: workers take frames in order; this thread steps the window in
    // frame order as the frames get on, and passes a close on to the workers.
    std::vector<StavSnimku> stavy(n);
    std::vector<std::exception_ptr> chyby(n);
    std::atomic<size_t> dalsi{0};
    std::atomic<bool> zruseno{false};
    std::mutex zamek;
    std::condition_variable zmena;
    auto oznam = [&] {
        { const std::lock_guard<std::mutex> z(zamek); }
        zmena.notify_one();
    };
    auto pracuj = [&] {
        // Several frames at once keep the cores busy: each keeps its pixel work to itself.
        std::optional<JedenZMnoha> jedenZMnoha;
        if (pocetVlaken > 1)
            jedenZMnoha.emplace();
        for (size_t i = dalsi++; i < n && !zruseno.load(); i = dalsi++) {
            InterakceSnimku uiSnimku;
            try {
                upravSnimek(zaznamy, snimky[i], i, uiSnimku, poUlozeni, [&](int c) {
                    if (c > 1) {
                        stavy[i].hotoveOperace.store(c - 1);
                        oznam();
                    }
                    return zruseno.load();
                });
                stavy[i].hotoveOperace.store(int(zaznamy.size()));
            } catch (...) {
                chyby[i] = std::current_exception();
                zruseno.store(true);
            }
            zpravy[i] = uiSnimku.zpravy;
            stavy[i].hotovo.store(true);
            oznam();
        }
    };
    std::vector<std::jthread> vlakno;
    vlakno.reserve(pocetVlaken);
    for (size_t t = 0; t < pocetVlaken; ++t)
        vlakno.emplace_back(pracuj);

    size_t hlaseny = 0;  // the frame whose steps are being shown
    int hlaseneOperace = 0;
    bool hornihotovy = false;
    bool zavreno = false;
    while (hlaseny < n && !zavreno) {
        {
            std::unique_lock<std::mutex> z(zamek);
            zmena.wait_for(z, std::chrono::milliseconds(ZakladProgressu::obnovaMs));
        }
        ui.zpracujUdalosti();
        if (okno && okno->zavreno())
            zavreno = true;
        while (hlaseny < n && !zavreno) {
            if (!hornihotovy) {
                zavreno = TFormMessageDoubleProgress::UpperStep(okno.get(), titulekSnimku(hlaseny, n), m);
                hornihotovy = true;
            }
            // Finished first: the worker counts its last operation before it says the
            // frame is done, so a frame seen done shows all its steps.
            const bool hotovySnimek = stavy[hlaseny].hotovo.load();
            const int hotove = stavy[hlaseny].hotoveOperace.load();
            while (!zavreno && hlaseneOperace < hotove)
                zavreno = TFormMessageDoubleProgress::LowerStep(okno.get(), titulekOperace(++hlaseneOperace, m));
            if (zavreno || !hotovySnimek || chyby[hlaseny])
                break;
            ++hlaseny;
            hlaseneOperace = 0;
            hornihotovy = false;
        }
        // A worker's error stopped the others: frames after it will never finish.
        if (zruseno.load())
            break;
    }
    zruseno.store(true);
    vlakno.clear(); // joins
    ukazZpravy(ui, zpravy);
    for (const std::exception_ptr& e : chyby)
        if (e)
            std::rethrow_exception(e);
    return !zavreno && hlaseny == n;
}

} // namespace fravo
