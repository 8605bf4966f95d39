// Sequences and video frames.
//
// BM_VideoExtraction: all 300 frames of a 1280 × 1024 MPEG-4 file (two B-frames
// between references) written as numbered BMP files, by getFrames and, in the same
// iteration, by the ffmpeg command-line tool (-i file out/%010d.bmp). Reports
// fravo_s, ffmpeg_s and ratio = fravo / ffmpeg.
//
// BM_SequenceReplaySpeedup: a five-operation procedure replayed on every frame of a
// folder sequence of 100 frames of 1024 × 1024, on one and on two threads. Reports
// threads1_s, threads2_s and speedup = time(1) / time(2).
#include "core/colour.h"
#include "core/data_folder.h"
#include "core/image_io.h"
#include "core/silent_interaction.h"
#include "operations/colour/colour_ops.h"
#include "operations/filter/filter_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "sequence/fravo_slozka_snimku.h"
#include "sequence/frame_listing.h"
#include "sequence/video_frames.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace fravo {
namespace {

double sekundy(const std::chrono::steady_clock::time_point& od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// A private data folder for the working folders, and the inputs, made once.
struct Prostredi {
    QTemporaryDir dir;
    QString video;
    QString snimky;

    Prostredi()
    {
        qputenv("FRAVO_DATA_DIR", dir.filePath(QStringLiteral("data")).toUtf8());
        video = dir.filePath(QStringLiteral("test.mp4"));
        QProcess p;
        p.start(QStringLiteral("ffmpeg"),
                {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=1280x1024:rate=25", "-frames:v", "300", "-c:v",
                 "mpeg4", "-bf", "2", "-q:v", "3", "-pix_fmt", "yuv420p", video});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            throw std::runtime_error("ffmpeg could not make the test video");
    }

    // 100 interferogram-like frames of 1024 × 1024, made on first use.
    const QString& slozkaSnimku()
    {
        if (!snimky.isEmpty())
            return snimky;
        snimky = dir.filePath(QStringLiteral("snimky"));
        QDir().mkpath(snimky);
        for (int i = 0; i < 100; ++i) {
            Bitmap o(1024, 1024);
            for (int y = 0; y < 1024; ++y) {
                TColor* r = o.radek(y);
                for (int x = 0; x < 1024; ++x) {
                    const double I = 128 + 100 * std::cos(2 * 3.14159265358979 * (x + 0.3 * y + i) / 37.0);
                    r[x] = slozBarvu(int(I), int(0.9 * I), int(0.8 * I));
                }
            }
            ulozObrazek(QDir(snimky).filePath(QStringLiteral("f%1.bmp").arg(i, 3, 10, QLatin1Char('0'))), o, true);
        }
        return snimky;
    }
};

Prostredi& prostredi()
{
    static Prostredi p;
    return p;
}

void BM_VideoExtraction(benchmark::State& state)
{
    Prostredi& p = prostredi();
    double fravo = 0, ffmpeg = 0;
    for (auto _ : state) {
        // The peer first, so that neither side always writes right after the other's
        // files were deleted (the page cache's write-back weighs on whoever comes next).
        const QString cil = p.dir.filePath(QStringLiteral("ffmpeg"));
        QDir().mkpath(cil);
        auto od = std::chrono::steady_clock::now();
        QProcess proces;
        proces.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", p.video, QDir(cil).filePath("%010d.bmp")});
        if (!proces.waitForFinished(600000) || proces.exitCode() != 0)
            throw std::runtime_error("ffmpeg failed");
        const double g = sekundy(od);
        smazSlozku(cil);
        od = std::chrono::steady_clock::now();
        const QString slozka = getFrames(p.video, -1, -1, -1);
        const double f = sekundy(od);
        if (QDir(slozka).entryList(QDir::Files).size() != 300)
            throw std::runtime_error("not 300 frames");
        smazSlozku(slozka);
        fravo += f;
        ffmpeg += g;
        state.SetIterationTime(f);
    }
    state.counters["fravo_s"] = fravo / double(state.iterations());
    state.counters["ffmpeg_s"] = ffmpeg / double(state.iterations());
    state.counters["ratio"] = fravo / ffmpeg;
}
BENCHMARK(BM_VideoExtraction)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

double prehrani(int vlakna)
{
    Prostredi& p = prostredi();
    SilentInteraction ui;
    const TSeznamString seznam = seznamSnimkuSlozky(p.slozkaSnimku());
    const auto s = TFravoSlozkaSnimku::create(ui, p.slozkaSnimku(), seznam, 50);
    s->vytvorKruhOblast(QStringLiteral("Bublina"), 512, 512, 1, 300);
    UpravJasKontrastUV(*s, 15, 1.2);
    s->NastavOblastCelySnimek();
    otocitLibUV(*s, 0.05, true);
    konvoluceUV(*s);
    CernobileUV(*s);
    redukceBarevUV(*s, 16, 16, 16);
    s->vlakna = vlakna;
    const auto od = std::chrono::steady_clock::now();
    if (!s->upravitPodleReferencniho())
        throw std::runtime_error("replay stopped");
    return sekundy(od);
}

void BM_SequenceReplaySpeedup(benchmark::State& state)
{
    double jeden = 0, dva = 0;
    for (auto _ : state) {
        const double s1 = prehrani(1);
        const double s2 = prehrani(2);
        jeden += s1;
        dva += s2;
        state.SetIterationTime(s1 + s2);
    }
    state.counters["threads1_s"] = jeden / double(state.iterations());
    state.counters["threads2_s"] = dva / double(state.iterations());
    state.counters["speedup"] = jeden / dva;
}
BENCHMARK(BM_SequenceReplaySpeedup)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace fravo
