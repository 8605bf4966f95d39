// What a whole operation costs beyond its pixel work: for one operation of every
// family, the whole-picture …UV call on a document against its bare kernel on the
// same picture, single thread, both in the same benchmark.
//
//   Overhead/<family>/history  the document holds a full history (five states) and
//                              every run is undone afterwards, untimed: the state the
//                              undo leaves behind is dropped by the next run, as when
//                              a user tries an operation again;
//   Overhead/<family>/fresh    every run on a new document holding one state, as the
//                              batch tool and sequence replay run a procedure.
//
// Times are this thread's CPU time (the operations run on one thread here).
// Counters (milliseconds, each the fastest of the runs):
//   kernel_ms  the worker's pixel loop alone, no document, no progress (run after
//              every call);
//   uv_ms      the …UV call (the benchmark's own time is the same call, mean);
//   pass_ms    a plain pass reading and writing every pixel of the larger of the
//              source and the result;
//   passes     (uv_ms − kernel_ms) / pass_ms: the overhead in memory passes.
//
// Pictures are 4096 × 4096 tinted fringes with a little noise, 2048 × 2048 where the
// kernel is slow (edge detectors, smoothed rotation) and 1024 × 1024 for the tool.
// The threshold's kernel is the operation's own rule (threshold_rule.h); the merge's
// whole call is the merge and the new document over its result.
#include "core/bitmap.h"
#include "core/colour.h"
#include "core/constants.h"
#include "core/geometry.h"
#include "core/parallel_bands.h"
#include "core/rounding.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "neural/fravo_perceptronova.h"
#include "operations/channel_sum.h"
#include "operations/colour/brightness_contrast.h"
#include "operations/colour/colour_ops.h"
#include "operations/colour/grey.h"
#include "operations/edges/canny_edges.h"
#include "operations/edges/edges_ops.h"
#include "operations/edges/neighbourhood_response.h"
#include "operations/filter/filter_kernels.h"
#include "operations/filter/filter_ops.h"
#include "operations/filter/linear_presets.h"
#include "operations/geometry/geometry_kernels.h"
#include "operations/geometry/geometry_ops.h"
#include "operations/interferogram/fringe_levels.h"
#include "operations/interferogram/interferogram_ops.h"
#include "operations/merge/merge.h"
#include "operations/painting/bucket_fill.h"
#include "operations/painting/painting_ops.h"
#include "operations/point_operation.h"
#include "operations/threshold/threshold_ops.h"
#include "operations/threshold/threshold_rule.h"
#include "operations/threshold/threshold_text.h"
#include "operations/tool/tool_colouring.h"
#include "operations/tool/tool_ops.h"
#include "regions/family.h"
#include "regions/rectangle.h"
#include "regions/region.h"

#include "fringe_picture.h"
#include "memory_floor.h"
#include "repetitions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace fravo {
namespace {

template <class F>
double zmer(F&& f)
{
    const double od = bench::casVlakna();
    f();
    benchmark::ClobberMemory();
    return bench::casVlakna() - od;
}

const Bitmap& prouzky(int strana)
{
    static std::map<int, Bitmap> obrazy;
    auto [it, novy] = obrazy.try_emplace(strana);
    if (novy)
        it->second = bench::prouzkovyObraz(strana);
    return it->second;
}

// A whole-picture rectangle like the document's, in a family of its own.
std::shared_ptr<TOblast> celyObraz(int sirka, int vyska)
{
    static TRodina rodina(QStringLiteral("Celý snímek"), 0, true);
    const ParametryObdelniku p = parametryObdelniku(0, 0, sirka - 1, vyska - 1);
    return TObdelnikova::create(&rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB);
}

const auto bezProgressu = [](int64_t n, bool& zruseno) {
    zruseno = false;
    return n;
};

// The kernel's run over zdroj, prepared once (regions, tables, the target picture).
using Jadro = std::function<void()>;

struct Pripad {
    int strana;
    const Bitmap& (*zdroj)(int strana);
    std::function<Jadro(const Bitmap& zdroj)> pripravJadro;
    std::function<void(TFravoImage&)> operace;
    // The picture the operation's history starts from when it is not zdroj (the
    // bucket paints back and forth between two colours).
    bool stridaBarvy = false;
};

template <class Nova>
std::function<Jadro(const Bitmap&)> bodova(Nova nova)
{
    return [nova](const Bitmap& z) -> Jadro {
        auto cel = celyObraz(z.sirka(), z.vyska());
        auto cil = std::make_shared<Bitmap>(z.sirka(), z.vyska());
        return [&z, cel, cil, nova] { prevedBody(cel->radky(), z, *cil, nova, bezProgressu, Zruseni::reaguje, 1); };
    };
}

template <class Filtr>
std::function<Jadro(const Bitmap&)> filtr(Filtr f)
{
    return [f](const Bitmap& z) -> Jadro {
        auto cel = celyObraz(z.sirka(), z.vyska());
        auto cil = std::make_shared<Bitmap>(z.sirka(), z.vyska());
        return [&z, cel, cil, f] { f(cel->radky(), z, *cil, KrokyBehu(bezProgressu)); };
    };
}

// A geometric kernel into the target its region needs, as the document would size it.
std::function<Jadro(const Bitmap&)> geometricka(
    std::function<std::shared_ptr<TOblast>(const TOblast& cely, const Bitmap& z)> cilovaOblast,
    std::function<void(const Bitmap& z, Bitmap& cil, const TOblast& oblast)> jadro)
{
    return [=](const Bitmap& z) -> Jadro {
        auto cel = celyObraz(z.sirka(), z.vyska());
        std::shared_ptr<TOblast> oblast = cilovaOblast(*cel, z);
        oblast->radky();
        auto cil = std::make_shared<Bitmap>(oblast->KoncX() + 1, oblast->KoncY() + 1);
        return [&z, cel, oblast, cil, jadro] { jadro(z, *cil, *oblast); };
    };
}

const QString prahy = QStringLiteral("63;126;189;0;95;158;255;");

const Bitmap& jednolity(int strana)
{
    static std::map<int, Bitmap> obrazy;
    auto [it, novy] = obrazy.try_emplace(strana);
    if (novy)
        it->second = Bitmap(strana, strana, 0x203040);
    return it->second;
}

std::shared_ptr<const TFravoPerceptronova> sdilenyNastroj()
{
    static const auto n = std::make_shared<const TFravoPerceptronova>(
        9, TSeznamInt{10}, 1, 1, 2, 1, TVPNLightIntensity, QStringLiteral("bench"), 9u);
    return n;
}

std::map<std::string, Pripad> pripady()
{
    std::map<std::string, Pripad> p;
    p["colour_brightness_contrast"] = {4096, prouzky, bodova(JasKontrast(12, 1.3)),
                                       [](TFravoImage& d) { UpravJasKontrastUV(d, 12, 1.3); }};
    p["grey"] = {4096, prouzky, bodova([](TColor c) { return sedaPodleJasu(c); }),
                 [](TFravoImage& d) { CernobileUV(d); }};
    p["threshold"] = {4096, prouzky, bodova(TabulkaPrahu(ctiParametryPrahovani(prahy))),
                      [](TFravoImage& d) { PrahovatUV(d, prahy); }};
    p["linear_filter_gauss"] = {4096, prouzky,
                                filtr([m = predvolbyFiltru()[8].matice()](const RadkyOblasti& r, const Bitmap& z,
                                                                          Bitmap& c, const KrokyBehu& k) {
                                    linearniFiltr(r, z, c, m, k);
                                }),
                                [](TFravoImage& d) { LinearniFiltrUV(d, predvolbyFiltru()[8].matice()); }};
    p["nonlinear_filter_r1"] = {4096, prouzky,
                                filtr([](const RadkyOblasti& r, const Bitmap& z, Bitmap& c, const KrokyBehu& k) {
                                    nelinearniFiltr(r, z, c, 2, 1, k);
                                }),
                                [](TFravoImage& d) { NelinearniFiltrUV(d, 2, 1); }};
    p["canny"] = {2048, prouzky,
                  [](const Bitmap& z) -> Jadro {
                      auto cel = celyObraz(z.sirka(), z.vyska());
                      auto cil = std::make_shared<Bitmap>(z.sirka(), z.vyska());
                      return [&z, cel, cil] {
                          HranyCanny hrany;
                          cannyHrany(z, cel->radky(), true, cel->pocetBodu(), {20, 50, 1.2}, nullptr, hrany);
                          const uint8_t* h = hrany.data();
                          for (int y = 0; y < cil->vyska(); ++y) {
                              TColor* ven = cil->radek(y);
                              const ptrdiff_t zacatek = hrany.zacatekRadku(y);
                              for (int x = 0; x < cil->sirka(); ++x)
                                  ven[x] = (h[zacatek + x] & HranyCanny::hrana) ? TColor(0xFFFFFF) : TColor(0);
                          }
                      };
                  },
                  [](TFravoImage& d) { CannyUV(d, 20, 50, 1.2); }};
    p["nonlinear_detector"] = {
        2048, prouzky,
        [](const Bitmap& z) -> Jadro {
            auto cil = std::make_shared<Bitmap>(z.sirka(), z.vyska());
            return [&z, cil] {
                const int W = z.sirka();
                std::vector<uint8_t> D(size_t(W) * size_t(z.vyska()));
                OdezvaOkoli odezva(z, 0, W - 1, tnldCombined);
                uint8_t Dmax = 0;
                for (int y = 0; y < z.vyska(); ++y) {
                    uint8_t* r = D.data() + size_t(y) * size_t(W);
                    odezva.radek(y, r);
                    Dmax = std::max(Dmax, *std::max_element(r, r + W));
                }
                std::array<TColor, 256> sedi{};
                for (int v = 0; v < 256; ++v)
                    sedi[size_t(v)] = TColor(std::clamp(zaokrouhli(255.0 / std::max<int>(Dmax, 1) * v), 0, 255))
                                      * 0x010101u;
                for (int y = 0; y < z.vyska(); ++y) {
                    const uint8_t* r = D.data() + size_t(y) * size_t(W);
                    TColor* ven = cil->radek(y);
                    for (int x = 0; x < W; ++x)
                        ven[x] = sedi[r[x]];
                }
            };
        },
        [](TFravoImage& d) { NelinearniHranovyDetektorUV(d, 1, tnldCombined); }};
    for (const bool hladce : {false, true}) {
        p[hladce ? "resize_smooth_x0_5" : "resize_sharp_x0_5"] = {
            4096, prouzky,
            geometricka([](const TOblast& c, const Bitmap&) { return c.newOblastRoztazena(0.5, 0.5, false); },
                        [hladce](const Bitmap& z, Bitmap& cil, const TOblast& o) {
                            detail::roztahnoutPixely(z, cil, o, hladce, 0.5, 0.5, nullptr);
                        }),
            [hladce](TFravoImage& d) { roztahnoutUV(d, 0.5, 0.5, hladce); }};
        p[hladce ? "resize_smooth_x2_from_2048" : "resize_sharp_x2_from_2048"] = {
            2048, prouzky,
            geometricka([](const TOblast& c, const Bitmap&) { return c.newOblastRoztazena(2, 2, false); },
                        [hladce](const Bitmap& z, Bitmap& cil, const TOblast& o) {
                            detail::roztahnoutPixely(z, cil, o, hladce, 2, 2, nullptr);
                        }),
            [hladce](TFravoImage& d) { roztahnoutUV(d, 2, 2, hladce); }};
    }
    // The rotation's centre comes out of the target region's construction.
    const auto otoceni = [](bool hladce) {
        return [hladce](const Bitmap& z) -> Jadro {
            auto cel = celyObraz(z.sirka(), z.vyska());
            double sx = -1, sy = -1;
            std::shared_ptr<TOblast> oblast = cel->newOblastOtocenaLib(0.3, sx, sy, false);
            oblast->radky();
            auto cil = std::make_shared<Bitmap>(oblast->KoncX() + 1, oblast->KoncY() + 1);
            return [&z, cel, oblast, cil, sx, sy, hladce] {
                detail::otocitLibPixely(z, *cil, *oblast, hladce, sx, sy, 0.3, nullptr);
            };
        };
    };
    p["rotate_sharp_0_3"] = {4096, prouzky, otoceni(false), [](TFravoImage& d) { otocitLibUV(d, 0.3, false); }};
    p["rotate_smooth_0_3"] = {2048, prouzky, otoceni(true), [](TFravoImage& d) { otocitLibUV(d, 0.3, true); }};
    p["shift"] = {4096, prouzky,
                  geometricka([](const TOblast& c, const Bitmap&) { return c.newOblastPosunuta(100, 50); },
                              [](const Bitmap& z, Bitmap& cil, const TOblast& o) {
                                  detail::posunoutPixely(z, cil, o, 100, 50, nullptr);
                              }),
                  [](TFravoImage& d) { PosunoutUV(d, 100, 50); }};
    p["flip"] = {4096, prouzky,
                 geometricka(
                     [](const TOblast& c, const Bitmap& z) {
                         return c.newOblastPreklopena(true, true, z.sirka(), z.vyska());
                     },
                     [](const Bitmap& z, Bitmap& cil, const TOblast& o) {
                         detail::preklopitPixely(z, cil, o, true, nullptr);
                     }),
                 [](TFravoImage& d) { preklopitUV(d, true); }};
    p["bucket"] = {4096, jednolity,
                   [](const Bitmap& z) -> Jadro {
                       auto b = std::make_shared<Bitmap>(z);
                       auto tam = std::make_shared<bool>(true);
                       return [b, tam] {
                           vyplnPlechovkou(*b, b->sirka() / 2, b->vyska() / 2, *tam ? 0x405060 : 0x203040);
                           *tam = !*tam;
                       };
                   },
                   [](TFravoImage& d) {
                       const Bitmap& b = d.aktivBitmap().bmp;
                       const TColor c = b.pixel(b.sirka() / 2, b.vyska() / 2);
                       PlechovkaUV(d, b.sirka() / 2, b.vyska() / 2, c == 0x203040 ? 0x405060 : 0x203040);
                   },
                   true};
    p["tool_continuous"] = {1024, prouzky,
                            [](const Bitmap& z) -> Jadro {
                                auto cel = celyObraz(z.sirka(), z.vyska());
                                auto cil = std::make_shared<Bitmap>(z.sirka(), z.vyska());
                                return [&z, cel, cil] { detail::sedNastrojem(z, *cil, *cel, *sdilenyNastroj(), nullptr, 1); };
                            },
                            [](TFravoImage& d) { SpojitaDetekceUV(d, sdilenyNastroj()); }};
    p["interferogram"] = {4096, prouzky,
                          [](const Bitmap& z) -> Jadro {
                              auto b = std::make_shared<Bitmap>(z);
                              const ParametryInterferogramu par{true, true, 6, 1, 0};
                              auto h = std::make_shared<HladinyInterferogramu>(par, 0, 0, z.sirka(), z.vyska());
                              return [b, h] {
                                  for (int y = 0; y < b->vyska(); ++y)
                                      h->radek(y, 0, b->sirka() - 1, b->radek(y));
                              };
                          },
                          [](TFravoImage& d) { VytvorInterferogramUV(d, true, true, 6, 1, 0); }};
    return p;
}

void Overhead(benchmark::State& state, const Pripad& p, bool historie)
{
    const JedenZMnoha jednoVlakno;
    const Bitmap& zdroj = p.zdroj(p.strana);
    const Jadro jadro = p.pripravJadro(zdroj);
    jadro();
    // The kernel runs once after every call, so that both minima come from the same
    // moments: on a shared machine a kernel timed only before the calls can be 10 %
    // off, which for a slow kernel is ten passes.
    double jadroS = 1e30;

    SilentInteraction ui;
    std::unique_ptr<TFravoImage> doc;
    const auto novyDokument = [&] {
        doc = std::make_unique<TFravoImage>(ui, zdroj, QStringLiteral("bench.bmp"));
        doc->nastavZobrazDilciProgress(false);
    };
    if (historie) {
        novyDokument();
        for (int i = 0; i < GpocetZpet - 1; ++i)
            InvertujBarvyUV(*doc);
    }
    double uvS = 1e30;
    int64_t vetsi = 0;
    for (auto _ : state) {
        if (!historie)
            novyDokument();
        const double t = zmer([&] { p.operace(*doc); });
        state.SetIterationTime(t);
        uvS = std::min(uvS, t);
        vetsi = std::max<int64_t>(zdroj.pocetPixelu(), doc->aktivBitmap().bmp.pocetPixelu());
        if (historie && !p.stridaBarvy)
            doc->zpetUV();
        jadroS = std::min(jadroS, zmer(jadro));
    }
    const int strana = int(std::lround(std::sqrt(double(vetsi))));
    const Bitmap velky(strana, strana, 0x102030);
    Bitmap cil(strana, strana);
    double pruchodS = 1e30;
    for (int i = 0; i < 5; ++i)
        pruchodS = std::min(pruchodS, zmer([&] { bench::pruchod(velky, cil); }));
    state.counters["kernel_ms"] = jadroS * 1e3;
    state.counters["uv_ms"] = uvS * 1e3;
    state.counters["pass_ms"] = pruchodS * 1e3;
    state.counters["passes"] = (uvS - jadroS) / pruchodS;
}

// Merging makes a new document over its result rather than a state of one.
void Overhead_merge(benchmark::State& state)
{
    const JedenZMnoha jednoVlakno;
    const Bitmap& zdroj = prouzky(4096);
    const auto cel = celyObraz(zdroj.sirka(), zdroj.vyska());
    const VyrezOblasti v = vyrezOblasti(zdroj, *cel);
    const ParametrySlouceni par{100, 50, 60, 40};
    Bitmap vysledek;
    sloucitBitmapy(par, v.bmp, v.maska, v.bmp, v.maska, vysledek);
    double jadroS = 1e30;
    for (int i = 0; i < 3; ++i)
        jadroS = std::min(jadroS, zmer([&] { sloucitBitmapy(par, v.bmp, v.maska, v.bmp, v.maska, vysledek); }));
    SilentInteraction ui;
    double uvS = 1e30;
    for (auto _ : state) {
        std::unique_ptr<TFravoImage> doc;
        const double t = zmer([&] {
            Bitmap b;
            sloucitBitmapy(par, v.bmp, v.maska, v.bmp, v.maska, b);
            doc = std::make_unique<TFravoImage>(ui, std::move(b), QString());
        });
        state.SetIterationTime(t);
        uvS = std::min(uvS, t);
    }
    Bitmap cil(vysledek.sirka(), vysledek.vyska());
    double pruchodS = 1e30;
    for (int i = 0; i < 5; ++i)
        pruchodS = std::min(pruchodS, zmer([&] { bench::pruchod(vysledek, cil); }));
    state.counters["kernel_ms"] = jadroS * 1e3;
    state.counters["uv_ms"] = uvS * 1e3;
    state.counters["pass_ms"] = pruchodS * 1e3;
    state.counters["passes"] = (uvS - jadroS) / pruchodS;
}
BENCHMARK(Overhead_merge)->Name("Overhead/merge/fresh")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The rotation's target region and its rows, which the whole call builds and the
// kernel above is handed ready: part of what the rotation's overhead is made of.
void Overhead_rotated_region(benchmark::State& state)
{
    const auto cel = celyObraz(int(state.range(0)), int(state.range(0)));
    for (auto _ : state) {
        const double t = zmer([&] {
            double sx = -1, sy = -1;
            const std::shared_ptr<TOblast> oblast = cel->newOblastOtocenaLib(0.3, sx, sy, false);
            benchmark::DoNotOptimize(oblast->radky().pocetPixelu());
        });
        state.SetIterationTime(t);
    }
}
BENCHMARK(Overhead_rotated_region)->Name("Overhead/rotated_region")->Arg(2048)->Arg(4096)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

const bool registrovano = [] {
    static const std::map<std::string, Pripad> vsechny = pripady();
    for (const auto& [nazev, p] : vsechny)
        for (const bool historie : {true, false})
            benchmark::RegisterBenchmark(("Overhead/" + nazev + (historie ? "/history" : "/fresh")).c_str(),
                                         [&p = p, historie](benchmark::State& s) { Overhead(s, p, historie); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0);
    return true;
}();

} // namespace
} // namespace fravo
