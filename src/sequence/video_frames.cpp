/*
 * Works out video frame ranges, the frame numbers and file names they give, and new working
 * folders, and extracts frames as BMP files. upravRozsah normalises a range and cislaSnimku
 * expands it into frame numbers. getFrames sorts the numbers and creates a fresh folder. It then
 * decodes on the calling thread while a jthread writes files from a queue of at most four frames,
 * shared under one mutex and condition variable. Any failure removes the folder and rethrows.
 */
#include "sequence/video_frames.h"

#include "core/data_folder.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "core/paths.h"
#include "sequence/frame_bmp.h"
#include "sequence/video_reader.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace fravo {

RozsahSnimku upravRozsah(int prvni, int posledni, int krok, int delka)
{
    // Example: upravRozsah(−1, −1, −1, 100) gives {1, 100, 1}.
    if (prvni == -1 && posledni == -1 && krok == -1)
        return {1, delka, 1};
    RozsahSnimku r{std::clamp(prvni, 1, delka), std::clamp(posledni, 1, delka), krok};
    if (r.krok == 0 || r.prvni == r.posledni)
        r.krok = 1;
    // Example: prvni 50, posledni 10, krok 5 becomes krok −5, giving 50, 45, …, 10.
    if ((r.prvni < r.posledni && r.krok < 0) || (r.prvni > r.posledni && r.krok > 0))
        r.krok = -r.krok;
    return r;
}

std::vector<int> cislaSnimku(const RozsahSnimku& r)
{
    std::vector<int> cisla;
    // The counter is 64-bit, so adding krok near INT32_MAX cannot overflow before the comparison
    // ends the loop.
    if (r.krok > 0)
        for (int64_t n = r.prvni; n <= r.posledni; n += r.krok)
            cisla.push_back(int(n));
    else if (r.krok < 0)
        for (int64_t n = r.prvni; n >= r.posledni; n += r.krok)
            cisla.push_back(int(n));
    return cisla;
}

QString jmenoSnimku(int n)
{
    // Ten-digit padding makes the names sort in frame order; for example, 42 becomes
    // "0000000042.bmp".
    return QStringLiteral("%1.bmp").arg(n, 10, 10, QLatin1Char('0'));
}

QString novaPracovniSlozka(const QString& rodic, const QString& jmeno, bool vzdyCislo)
{
    const QDir dir(rodic);
    const QString zaklad = QStringLiteral("~") + jmeno;
    // With vzdyCislo, k starts at 1, so the bare name is never used.
    int k = vzdyCislo ? 1 : 0;
    auto nazev = [&] { return k == 0 ? zaklad : zaklad + QString::number(k); };
    while (dir.exists(nazev()))
        ++k;
    // mkdir fails when another running copy took the name in between: take the next.
    while (!dir.mkdir(nazev())) {
        // When mkdir failed and the name is still free, the cause is not another copy taking it,
        // so the call throws.
        if (!dir.exists(nazev()))
            throw ChybaSouboru(dir.filePath(nazev()), QStringLiteral("složku nelze vytvořit"));
        ++k;
    }
    return dir.filePath(nazev());
}

Bitmap getBitmap(const QString& cestaZdroj, int pos)
{
    VideoReader video(cestaZdroj);
    // The VideoReader constructor throws when it counts no frames, so the upper bound of the clamp
    // is at least 1.
    return video.snimek(std::clamp(pos, 1, video.pocetSnimku()));
}

QString getFrames(const QString& cestaZdroj, int apocFrame, int akoncFrame, int astepFrame)
{
    VideoReader video(cestaZdroj);
    const RozsahSnimku rozsah = upravRozsah(apocFrame, akoncFrame, astepFrame, video.pocetSnimku());
    std::vector<int> cisla = cislaSnimku(rozsah);
    // projdiSnimky requires ascending numbers, so sorting turns a backward range into one forward
    // pass.
    std::sort(cisla.begin(), cisla.end());
    const QString slozka = novaPracovniSlozka(datovaSlozka(), rozdelCestu(cestaZdroj).jmeno);
    try {
        // Decoding and writing overlap: a second thread writes the frames the decoder
        // has handed over, at most a few frames behind it.
        std::mutex zamek;
        std::condition_variable zmena;
        std::deque<std::pair<int, std::vector<uint8_t>>> fronta;
        bool konec = false;
        std::exception_ptr chybaZapisu;
        std::jthread zapisovac([&] {
            while (true) {
                std::pair<int, std::vector<uint8_t>> snimek;
                {
                    std::unique_lock<std::mutex> z(zamek);
                    // The writer wakes for a queued frame or for konec. With konec set it still
                    // drains the queue before it leaves.
                    zmena.wait(z, [&] { return konec || !fronta.empty(); });
                    if (fronta.empty())
                        return;
                    snimek = std::move(fronta.front());
                    fronta.pop_front();
                }
                // Notifying after the lock is released lets a decoder that waits on a full queue
                // continue.
                zmena.notify_all();
                try {
                    zapisSouborSnimku(QDir(slozka).filePath(jmenoSnimku(snimek.first)), snimek.second);
                } catch (...) {
                    const std::lock_guard<std::mutex> z(zamek);
                    chybaZapisu = std::current_exception();
                    // A write error sets konec and empties the queue, so the decoder's callback
                    // returns false and decoding stops.
                    konec = true;
                    fronta.clear();
                    return;
                }
            }
        });
        // dokonci runs on both the normal and the exception path, so the writer is joined before
        // the locals it captures go away.
        auto dokonci = [&] {
            {
                const std::lock_guard<std::mutex> z(zamek);
                konec = true;
            }
            zmena.notify_all();
            zapisovac.join();
        };
        try {
            video.projdiBmp(cisla, [&](int n, std::vector<uint8_t>& bmp) {
                std::unique_lock<std::mutex> z(zamek);
                // The decoder blocks while four frames are queued, which bounds memory to a few
                // frames.
                zmena.wait(z, [&] { return konec || fronta.size() < 4; });
                if (konec)
                    return false;
                fronta.emplace_back(n, std::move(bmp));
                z.unlock();
                zmena.notify_all();
                return true;
            });
        } catch (...) {
            dokonci();
            throw;
        }
        dokonci();
        // A write error is rethrown only after the join; the outer catch then removes the folder.
        if (chybaZapisu)
            std::rethrow_exception(chybaZapisu);
    } catch (...) {
        // An error from decoding or from writing removes the half-filled folder before it
        // propagates.
        smazSlozku(slozka);
        throw;
    }
    return slozka;
}

} // namespace fravo
