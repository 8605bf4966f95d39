#include "operations/procedure/batch.h"

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/file_identity.h"
#include "core/image_io.h"
#include "core/parallel_bands.h"
#include "core/paths.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "operations/procedure/procedure_apply.h"
#include "operations/procedure/procedure_file.h"
#include "operations/procedure/progress_guards.h"
#include "operations/procedure/tool_access.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <new>
#include <set>
#include <thread>

namespace fravo {
namespace {

QStringList maskyObrazku()
{
    return {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")};
}

} // namespace

UlohyDavky pripravUlohy(const QStringList& vstupy, const QString& vystup, const QString& format,
                        const QStringList& chranene)
{
    UlohyDavky u;
    QStringList obrazky;
    for (const QString& vstup : vstupy) {
        const QFileInfo info(vstup);
        if (!info.exists()) {
            u.chyby.push_back({vstup, QStringLiteral("soubor ani složka neexistuje")});
        } else if (info.isDir()) {
            const QFileInfoList soubory =
                QDir(vstup).entryInfoList(maskyObrazku(), QDir::Files | QDir::Readable, QDir::Name);
            if (soubory.isEmpty())
                u.chyby.push_back({vstup, QStringLiteral("ve složce není žádný obrázek BMP, JPG ani PNG")});
            for (const QFileInfo& s : soubory)
                obrazky.push_back(s.filePath());
        } else {
            obrazky.push_back(vstup);
        }
    }

    // Every input is known by what it is on the disk, so that no result replaces
    // one, whichever path (a link, a linked output folder) leads there.
    std::set<IdentitaSouboru> nedotknutelne;
    for (const QString& cesta : obrazky + chranene)
        if (const auto id = identitaSouboru(cesta))
            nedotknutelne.insert(*id);

    // Names (all in the one output folder) given to earlier jobs, and names refused:
    // a refused name stays taken, or the next picture of that name would write where
    // the refusal protected.
    QSet<QString> obsazene;
    auto volny = [&](const QString& cil) {
        if (obsazene.contains(jmenoZCesty(cil)))
            return false;
        const auto id = identitaSouboru(cil);
        return !id || !nedotknutelne.contains(*id);
    };
    for (const QString& vstup : obrazky) {
        QString cil = QDir(vystup).filePath(rozdelCestu(vstup).jmeno + QLatin1Char('.') + format);
        const auto idCile = identitaSouboru(cil);
        if (idCile && idCile == identitaSouboru(vstup)) {
            obsazene.insert(jmenoZCesty(cil));
            u.chyby.push_back({vstup, QStringLiteral("výsledek by přepsal vstup %1").arg(cil)});
            continue;
        }
        while (!volny(cil))
            cil = pridejKJmenu(cil, QStringLiteral("_n"));
        obsazene.insert(jmenoZCesty(cil));
        u.ulohy.push_back({vstup, cil});
    }
    return u;
}

uint64_t semenoUlohy(const Postup& postup, const UlohaDavky& uloha)
{
    char bajty[8];
    for (size_t b = 0; b < 8; ++b)
        bajty[b] = char(postup.semeno >> (8 * b));
    const uint64_t otisk = pridejKOtisku(GprazdnyOtisk, {bajty, 8});
    const QByteArray cesta = uloha.vstup.toUtf8();
    return pridejKOtisku(otisk, {cesta.constData(), size_t(cesta.size())});
}

VysledekUlohy zpracujObrazek(const Postup& postup, const UlohaDavky& uloha, PristupKNastrojum* nastroje,
                             PostupUlohy& stav, const std::function<bool()>& preruseno)
{
    VysledekUlohy v;
    DavkovaInteraction ui(stav, preruseno);
    try {
        TFravoImage doc(ui, nactiObrazek(uloha.vstup), uloha.vstup);
        bool cely = false;
        {
            CelkovyProgress okno(ui, true, titulekAplikacePostupu(), postup.pocetSkupin);
            cely = aplikujPostup(doc, postup, nastroje, okno.okno());
        }
        if (!cely) {
            v.chyba = QStringLiteral("přerušeno, nic nezapsáno");
        } else {
            // spustDavku waits for the disk once for all its jobs.
            ulozObrazek(uloha.vystup, doc.aktivBitmap().bmp, true, Trvanlivost::naKonciDavky);
            v.uspech = true;
        }
    } catch (const Chyba& e) {
        v.chyba = e.zprava();
    } catch (const std::bad_alloc&) {
        v.chyba = QStringLiteral("nedostatek paměti");
    } catch (const std::exception& e) {
        // One picture's failure must not take the others down with it.
        v.chyba = QString::fromLocal8Bit(e.what());
    }
    v.zpravy = ui.zpravy();
    return v;
}

std::vector<VysledekUlohy> spustDavku(const Postup& postup, const std::vector<UlohaDavky>& ulohy,
                                      const RizeniDavky& rizeni)
{
    const size_t n = ulohy.size();
    std::vector<VysledekUlohy> vysledky(n);
    if (n == 0)
        return vysledky;
    const size_t vlakna = std::clamp<size_t>(size_t(std::max(rizeni.vlakna, 1)), 1, n);

    // Opened before any job writes, so that a background write that fails on the way
    // is reported at the end.
    DiskyDavky disky;
    QSet<QString> slozky;
    for (const UlohaDavky& u : ulohy) {
        const QString slozka = QFileInfo(u.vystup).absolutePath();
        if (!slozky.contains(slozka)) {
            slozky.insert(slozka);
            disky.pridej(slozka);
        }
    }

    std::vector<PostupUlohy> stavy(vlakna);
    std::atomic<size_t> dalsi{0};
    std::mutex zamek;
    std::condition_variable zmena;
    std::vector<size_t> skoncene; // guarded by zamek

    auto pracuj = [&](size_t vlakno) {
        // Several pictures at once keep the cores busy: each keeps its pixel work to itself.
        std::optional<JedenZMnoha> jedenZMnoha;
        if (vlakna > 1)
            jedenZMnoha.emplace();
        PostupUlohy& stav = stavy[vlakno];
        for (size_t i = dalsi++; i < n; i = dalsi++) {
            VysledekUlohy v;
            if (rizeni.preruseno && rizeni.preruseno()) {
                v.chyba = QStringLiteral("přerušeno, nic nezapsáno");
            } else {
                // The job's draws depend on its picture and the procedure alone, not
                // on the thread or the jobs before it; fixed before the tools are made.
                const PevnaNahoda nahoda(semenoUlohy(postup, ulohy[i]));
                // Declared first, so the tools outlive the document whose records use them.
                const std::unique_ptr<PristupKNastrojum> nastroje = rizeni.nastroje ? rizeni.nastroje() : nullptr;
                v = zpracujObrazek(postup, ulohy[i], nastroje.get(), stav, rizeni.preruseno);
            }
            stav.krok.store(0, std::memory_order_relaxed);
            stav.maximum.store(0, std::memory_order_relaxed);
            {
                const std::lock_guard<std::mutex> z(zamek);
                vysledky[i] = std::move(v);
                skoncene.push_back(i);
            }
            zmena.notify_one();
        }
    };

    std::vector<std::jthread> vlakno;
    vlakno.reserve(vlakna);
    for (size_t t = 0; t < vlakna; ++t)
        vlakno.emplace_back(pracuj, t);

    if (rizeni.hlaseni)
        rizeni.hlaseni->prubeh(0, n, 0);
    size_t hlaseno = 0;
    while (hlaseno < n) {
        std::vector<size_t> nove;
        {
            std::unique_lock<std::mutex> z(zamek);
            zmena.wait_for(z, std::chrono::milliseconds(rizeni.obnovaMs), [&] { return !skoncene.empty(); });
            nove.swap(skoncene);
        }
        for (const size_t i : nove)
            if (rizeni.hlaseni)
                rizeni.hlaseni->konecUlohy(ulohy[i], vysledky[i]);
        hlaseno += nove.size();
        if (!rizeni.hlaseni)
            continue;
        double podil = double(hlaseno);
        for (const PostupUlohy& s : stavy) {
            const int maximum = s.maximum.load(std::memory_order_relaxed);
            // A group's step comes before its work: a job at step k has finished k − 1.
            if (maximum > 0)
                podil += std::clamp(double(s.krok.load(std::memory_order_relaxed) - 1) / maximum, 0.0, 1.0);
        }
        rizeni.hlaseni->prubeh(hlaseno, n, std::min(1.0, podil / double(n)));
    }

    // A result is written when it is on the disk: a disk that failed takes back the
    // success of every job whose result it holds.
    for (const DiskyDavky::Chyba& chyba : disky.synchronizuj()) {
        for (size_t i = 0; i < n; ++i) {
            const auto cil = identitaSouboru(ulohy[i].vystup);
            if (vysledky[i].uspech && cil && cil->zarizeni == chyba.zarizeni) {
                vysledky[i].uspech = false;
                vysledky[i].chyba = QStringLiteral("zápis na disk selhal (%1)").arg(chyba.duvod);
            }
        }
        if (rizeni.hlaseni)
            rizeni.hlaseni->chybaDisku(chyba.slozka, chyba.duvod);
    }
    return vysledky;
}

} // namespace fravo
