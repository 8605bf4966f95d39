// Frames of a video file, decoded with the FFmpeg libraries.
//
// Frame n (1-based) is the n-th frame in presentation order. The length is the
// number of video packets the demuxer delivers: a container's own frame count is
// often wrong and is never trusted. Random access seeks to a keyframe before the
// frame and decodes forward; reading a set of frames is one forward pass. Colours
// are converted with fixed scaler flags, so one file gives the same pixels on every
// run (processors with other vector units may round a chroma step differently).
//
// A reader belongs to one thread. Every failure (a file that is missing, empty,
// truncated, not a video, or a frame that cannot be decoded) throws ChybaVidea.
// Every frame has the stream's size: a frame of another size is a damaged file, and
// the decoder is never allowed to allocate a larger picture than the stream's (so a
// forged frame header claims no more memory than the first one did).
#pragma once

#include "core/bitmap.h"
#include "core/errors.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fravo {

// The text every unreadable video gives.
inline QString textVideoNelzeNacist()
{
    return QStringLiteral("Video nelze načíst");
}

class ChybaVidea : public Chyba {
public:
    ChybaVidea()
        : Chyba(textVideoNelzeNacist())
    {
    }
};

class VideoReader {
public:
    // Opens the video and counts its frames (one pass over the packets, no decoding).
    // Throws ChybaVidea when there is no decodable video stream or no frame at all.
    explicit VideoReader(const QString& cesta);
    // The same for a file whose whole content is obsah, read from memory (kept by the
    // reader; nothing is written to disk).
    static VideoReader zPameti(QByteArray obsah);
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    int pocetSnimku() const;
    int sirka() const;
    int vyska() const;
    // Frames per second of the stream (its average rate; 25 when the file gives none).
    double snimkovaFrekvence() const;

    // Frame n, 1 ≤ n ≤ pocetSnimku().
    Bitmap snimek(int n);

    // Decodes the frames cisla (ascending, each in 1..pocetSnimku()) in one forward
    // pass and hands each to prijmi (which may move the picture away); prijmi returns
    // false to stop early, and then so does projdi.
    bool projdi(const std::vector<int>& cisla, const std::function<bool(int, Bitmap&)>& prijmi);

    // projdi with each frame as the whole content of a 24-bit BMP file (see
    // frame_bmp.h); same pixels as projdi.
    bool projdiBmp(const std::vector<int>& cisla, const std::function<bool(int, std::vector<uint8_t>&)>& prijmi);

private:
    struct Stav;
    explicit VideoReader(std::unique_ptr<Stav> stav);
    bool projdiSnimky(const std::vector<int>& cisla, const void* prijmi);
    std::unique_ptr<Stav> stav_;
};

} // namespace fravo
