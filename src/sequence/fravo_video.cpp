/*
 * Builds a sequence from a range of video frames. getFrames extracts them into a working folder,
 * whose listing is read back. The frame whose number (its file name) lies nearest the middle of
 * that range becomes the reference, and the step is kept as diference. Any failure deletes the
 * folder and rethrows.
 */
#include "sequence/fravo_video.h"

#include "core/data_folder.h"
#include "core/image_io.h"
#include "core/paths.h"
#include "core/rounding.h"
#include "sequence/frame_listing.h"
#include "sequence/video_frames.h"
#include "sequence/video_reader.h"

#include <cstdlib>

namespace fravo {

TFravoVideo::TFravoVideo(Interaction& ui, const Bitmap& bmp, const QString& zdroj, const QString& slozka)
    : TFravoSekvence(ui, bmp, zdroj, slozka)
{
}

std::unique_ptr<TFravoVideo> TFravoVideo::create(Interaction& ui, const QString& aCesta, int apocFrame,
                                                 int akoncFrame, int astepFrame)
{
    const QString slozka = getFrames(aCesta, apocFrame, akoncFrame, astepFrame);
    try {
        const TSeznamString seznam = seznamSnimkuSlozky(slozka);
        if (seznam.empty())
            throw ChybaVidea();
        // The frame numbers are the file names; the middle of the range, or the
        // extracted frame nearest to it, is the reference.
        const int stred = zaokrouhli((double(rozdelCestu(seznam.front()).jmeno.toInt())
                                      + rozdelCestu(seznam.back()).jmeno.toInt())
                                     / 2.0);
        // The strict comparison keeps the earlier of two equally near frames. Files 10, 14, 18 and
        // 22 give stred 16; 14 and 18 are both 2 away, so index stays 1.
        size_t index = 0;
        for (size_t i = 0; i < seznam.size(); ++i)
            if (std::abs(rozdelCestu(seznam[i]).jmeno.toInt() - stred)
                < std::abs(rozdelCestu(seznam[index]).jmeno.toInt() - stred))
                index = i;
        std::unique_ptr<TFravoVideo> v(new TFravoVideo(ui, nactiObrazek(seznam[index]), aCesta, slozka));
        v->indexRef_ = int(index);
        v->diference = astepFrame;
        return v;
    } catch (...) {
        smazSlozku(slozka);
        throw;
    }
}

} // namespace fravo
