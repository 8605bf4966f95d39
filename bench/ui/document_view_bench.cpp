// Repainting the visible 1000 × 700 part of a 4096 × 4096 document at several zooms,
// as a scroll or a zoom step does, against a blit of an already converted picture of
// the same size (the least any repaint costs). x_blit is the ratio.
#include "ui/document_view.h"

#include "core/bitmap.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <ctime>
#include <memory>

namespace fravo::bench {
namespace {

constexpr int strana = 4096;
const QSize okno(1000, 700);

// The window's worth of the scaled picture around its middle (all of it when the
// picture is smaller than the window).
QRect viditelne(double koef)
{
    const int w = int(strana * koef + 0.5);
    const QRect r(std::max(0, (w - okno.width()) / 2), std::max(0, (w - okno.height()) / 2), okno.width(),
                  okno.height());
    return r & QRect(0, 0, w, w);
}

Bitmap prouzky()
{
    Bitmap bmp(strana, strana);
    for (int y = 0; y < strana; ++y) {
        TColor* r = bmp.radek(y);
        for (int x = 0; x < strana; ++x)
            r[x] = TColor(((x + y) / 9) % 2 ? 0xE0D8C8 : 0x302820) ^ TColor((x * 7 + y) & 0x0F);
    }
    return bmp;
}

struct Scena {
    SilentInteraction ui;
    std::unique_ptr<TFravoImage> doc = std::make_unique<TFravoImage>(ui, prouzky(), QString());
    std::unique_ptr<DocumentView> pohled = std::make_unique<DocumentView>(*doc);
    QImage cil{okno, QImage::Format_RGB32};
    QImage prevedeny = doc->zobrazenyObraz().naQImage();
};

Scena& scena()
{
    static Scena s;
    return s;
}

void blit(Scena& s)
{
    QPainter p(&s.cil);
    p.drawImage(QPoint(0, 0), s.prevedeny, viditelne(1.0));
}

double nejlepsiBlit()
{
    Scena& s = scena();
    double nejlepsi = 1e9;
    for (int i = 0; i < 50; ++i) {
        const double t0 = bench::casVlakna();
        blit(s);
        nejlepsi = std::min(nejlepsi, bench::casVlakna() - t0);
    }
    return nejlepsi;
}

void BM_PlainBlitOfTheVisiblePart(benchmark::State& state)
{
    Scena& s = scena();
    for (auto _ : state)
        blit(s);
}
BENCHMARK(BM_PlainBlitOfTheVisiblePart)->Unit(benchmark::kMicrosecond);

void BM_RepaintVisiblePart(benchmark::State& state)
{
    Scena& s = scena();
    const double podlaha = nejlepsiBlit();
    const double koef = double(state.range(0)) / 100;
    s.pohled->nastavKoeficient(koef);
    const QRect oblast = viditelne(koef);
    double celkem = 0;
    for (auto _ : state) {
        const double t0 = bench::casVlakna();
        {
            QPainter p(&s.cil);
            p.translate(-oblast.topLeft());
            s.pohled->vykresli(p, oblast);
        }
        celkem += bench::casVlakna() - t0;
    }
    state.counters["x_blit"] = celkem / double(state.iterations()) / podlaha;
    state.counters["pixels"] = double(oblast.width()) * oblast.height();
}
BENCHMARK(BM_RepaintVisiblePart)->ArgName("zoom%")->Arg(100)->Arg(25)->Arg(10)->Arg(350)->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// A stroke preview changes the shown picture at every mouse move; the next paint
// pays for the change only through the visible part.
void BM_RepaintAfterAPreviewStamp(benchmark::State& state)
{
    Scena& s = scena();
    s.pohled->nastavKoeficient(1.0);
    int i = 0;
    for (auto _ : state) {
        const QRect oblast = viditelne(1.0);
        s.doc->upravitelnyObraz().nastavPixel(oblast.left() + (i++ % 1000), oblast.top() + 5, 0xFF);
        QPainter p(&s.cil);
        p.translate(-oblast.topLeft());
        s.pohled->vykresli(p, oblast);
    }
}
BENCHMARK(BM_RepaintAfterAPreviewStamp)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fravo::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
