// The peer of fravo-batch's reading and writing: OpenCV reads each picture of a
// folder (cv::imread), inverts it and writes it (cv::imwrite) in the same format,
// one picture after another in one process. bench/batch_io.sh runs it beside
// fravo-batch with an inverting procedure over the same files.
//
//     fravo_batch_io_peer make DIR N SIDE   N interferogram-like pictures of SIDE × SIDE
//                                           in DIR/bmp, DIR/png and DIR/jpg, and the
//                                           procedure DIR/invert.txt
//     fravo_batch_io_peer run IN OUT FORMAT every picture of IN into OUT/<name>.FORMAT;
//                                           prints the seconds taken
//
// JPEG is written with quality 90 as ours is; BMP and PNG with OpenCV's defaults.
#include "core/bitmap.h"
#include "core/silent_interaction.h"
#include "document/fravo_image.h"
#include "operations/colour/colour_ops.h"
#include "operations/procedure/procedure_file.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Fringes with a little noise, so that the compressed formats have real work.
cv::Mat interferogram(int strana, uint32_t s)
{
    cv::Mat o(strana, strana, CV_8UC3);
    const double posun = double(s % 17);
    for (int y = 0; y < strana; ++y) {
        auto* r = o.ptr<cv::Vec3b>(y);
        for (int x = 0; x < strana; ++x) {
            s = s * 1664525u + 1013904223u;
            const double I = 128 + 100 * std::cos(2 * 3.14159265358979 * (x + 0.3 * y + posun) / 37.0);
            const int sum = int(s >> 29);
            r[x] = cv::Vec3b(uint8_t(0.8 * I), uint8_t(int(0.9 * I) + sum), uint8_t(std::min(255, int(I) + sum)));
        }
    }
    return o;
}

std::vector<int> nastaveni(const std::string& format)
{
    if (format == "jpg")
        return {cv::IMWRITE_JPEG_QUALITY, 90};
    return {};
}

int vyrob(const fs::path& slozka, int pocet, int strana)
{
    for (const char* format : {"bmp", "png", "jpg"}) {
        fs::create_directories(slozka / format);
        for (int i = 0; i < pocet; ++i) {
            char jmeno[32];
            std::snprintf(jmeno, sizeof jmeno, "f%03d.%s", i, format);
            if (!cv::imwrite((slozka / format / jmeno).string(), interferogram(strana, uint32_t(i + 1)),
                             nastaveni(format)))
                return 1;
        }
    }
    fravo::SilentInteraction ui;
    fravo::TFravoImage doc(ui, fravo::Bitmap(strana, strana), QStringLiteral("x.bmp"));
    fravo::InvertujBarvyUV(doc);
    fravo::exportPostupu(doc, QString::fromStdString((slozka / "invert.txt").string()), nullptr);
    return 0;
}

int spust(const fs::path& vstup, const fs::path& vystup, const std::string& format)
{
    cv::setNumThreads(1);
    std::vector<fs::path> soubory;
    for (const auto& s : fs::directory_iterator(vstup))
        soubory.push_back(s.path());
    std::sort(soubory.begin(), soubory.end());
    fs::create_directories(vystup);

    const auto zacatek = std::chrono::steady_clock::now();
    for (const fs::path& s : soubory) {
        const cv::Mat obraz = cv::imread(s.string(), cv::IMREAD_COLOR);
        if (obraz.empty())
            return 1;
        cv::Mat vysledek;
        cv::bitwise_not(obraz, vysledek);
        if (!cv::imwrite((vystup / s.stem()).string() + "." + format, vysledek, nastaveni(format)))
            return 1;
    }
    const std::chrono::duration<double> trvani = std::chrono::steady_clock::now() - zacatek;
    std::printf("%.3f\n", trvani.count());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 4 && a[0] == "make")
        return vyrob(a[1], std::stoi(a[2]), std::stoi(a[3]));
    if (a.size() == 4 && a[0] == "run")
        return spust(a[1], a[2], a[3]);
    std::fprintf(stderr, "usage: fravo_batch_io_peer make DIR N SIDE | run IN OUT FORMAT\n");
    return 2;
}
