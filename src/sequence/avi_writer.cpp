/*
 * Writes one uncompressed AVI from a series of equal-sized frames, through libavformat's AVI
 * muxer. The first append calls OpenStream, which sizes a single frame buffer, opens the muxer on
 * a temporary file beside the target and writes the header. Each append fills that buffer and
 * zapisBuffer sends it as one packet. CloseStream writes the trailer and commits the temporary
 * file to its name. Any failure goes through selhani: it records the message, and zrus drops the
 * muxer, the temporary file and the buffer, so every later call fails.
 */
#include "sequence/avi_writer.h"

#include "core/atomic_file.h"
#include "core/constants.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <cstring>
#include <new>

namespace fravo {
namespace {

// Bytes in one row padded up to a multiple of four bytes. For example, w = 3 at 24 bpp gives (72 +
// 31) / 32 * 4 = 12 bytes for 9 bytes of pixels, and w = 5 at 32 bpp gives 20. The 64-bit product
// keeps wide rows from overflowing int.
int64_t delkaRadku(int w, int bpp)
{
    return (int64_t(w) * bpp + 31) / 32 * 4;
}

} // namespace

// Owns every libavformat object of one open file. The members are destroyed after the destructor
// body, so the output is closed before the temporary file object goes.
struct TAviFromBitmaps::Ffmpeg {
    std::unique_ptr<SiblingTempFile> docasny;
    AVFormatContext* format = nullptr;
    AVPacket* paket = nullptr;
    bool hlavicka = false;

    ~Ffmpeg()
    {
        av_packet_free(&paket);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

// Starts in AppendFailed, so every append and CloseStream return failure.
TAviFromBitmaps::TAviFromBitmaps()
    : m_nAppendFuncSelector(Selektor::AppendFailed)
{
}

TAviFromBitmaps::TAviFromBitmaps(const QString& lpszFileName, uint32_t dwCodec, uint32_t dwFrameRate,
                                 uint32_t dwFrameScale)
    : m_dwRate(dwFrameRate)
    , m_dwScale(dwFrameScale)
    , m_dwFCCHandler(dwCodec)
    , m_szFileName(lpszFileName)
{
}

TAviFromBitmaps::~TAviFromBitmaps() = default;

// Returns E_FAIL so that callers can write "return selhani(...)".
HRESULT TAviFromBitmaps::selhani(const QString& zprava)
{
    m_szErrMsg = zprava;
    zrus();
    return E_FAIL;
}

void TAviFromBitmaps::zrus()
{
    m_nAppendFuncSelector = Selektor::AppendFailed;
    m_ff.reset(); // the temporary file goes with it
    m_lpBits = {};
}

bool TAviFromBitmaps::OpenStream(int w, int h, int bpp)
{
    // Rejects sizes whose buffer would overflow or exceed GmaxPixelu before anything is allocated.
    // Only 24 and 32 bits are accepted.
    if (w <= 0 || h <= 0 || (bpp != 24 && bpp != 32) || int64_t(w) * h > GmaxPixelu) {
        selhani(QStringLiteral("Unable to Allocate Memory on Heap"));
        return false;
    }
    try {
        // One zeroed frame. The 24-bit padding bytes are never written by the Bitmap overload, so
        // they stay zero.
        m_lpBits.assign(size_t(delkaRadku(w, bpp) * h), 0);
    } catch (const std::bad_alloc&) {
        selhani(QStringLiteral("Unable to Allocate Memory on Heap"));
        return false;
    }
    m_ff = std::make_unique<Ffmpeg>();
    m_ff->paket = av_packet_alloc();
    m_ff->docasny = std::make_unique<SiblingTempFile>(m_szFileName);
    const QByteArray cesta = m_ff->docasny->path().toUtf8();
    if (!m_ff->paket || m_szFileName.isEmpty() || !m_ff->docasny->ok()
        || avformat_alloc_output_context2(&m_ff->format, nullptr, "avi", cesta.constData()) < 0
        || avio_open(&m_ff->format->pb, cesta.constData(), AVIO_FLAG_WRITE) < 0) {
        selhani(QStringLiteral("Unable to Create the Movie File"));
        return false;
    }
    AVStream* s = avformat_new_stream(m_ff->format, nullptr);
    if (!s || m_dwRate == 0 || m_dwScale == 0) {
        selhani(QStringLiteral("Unable to Create Video Stream in the Movie File"));
        return false;
    }
    av_dict_set(&s->metadata, "title", "Video Stream", 0);
    // Only the uncompressed DIB code, or 0, is accepted. Any other codec ends the writer.
    if (m_dwFCCHandler != kodekDIB && m_dwFCCHandler != 0) {
        selhani(QStringLiteral("Unable to Create Compressed Stream: Check your CODEC options"));
        return false;
    }
    // A time base of scale/rate makes one tick one frame. For example, rate 60 and scale 1 give
    // 1/60 s, so pts 0, 1, 2… are consecutive frames.
    s->time_base = AVRational{int(m_dwScale), int(m_dwRate)};
    s->avg_frame_rate = AVRational{int(m_dwRate), int(m_dwScale)};
    AVCodecParameters* p = s->codecpar;
    p->codec_type = AVMEDIA_TYPE_VIDEO;
    p->codec_id = AV_CODEC_ID_RAWVIDEO;
    p->codec_tag = 0;
    p->format = bpp == 24 ? AV_PIX_FMT_BGR24 : AV_PIX_FMT_BGRA;
    p->width = w;
    p->height = h;
    p->bits_per_coded_sample = bpp;
    AVDictionary* volby = nullptr;
    av_dict_set(&volby, "flipped_raw_rgb", "1", 0); // rows bottom-up, height positive
    const int r = avformat_write_header(m_ff->format, &volby);
    av_dict_free(&volby);
    if (r < 0) {
        selhani(QStringLiteral("Unable to Set Video Stream Format"));
        return false;
    }
    m_ff->hlavicka = true;
    m_sirka = w;
    m_vyska = h;
    m_bpp = bpp;
    m_nAppendFuncSelector = Selektor::AppendNext;
    return true;
}

// The packet borrows m_lpBits rather than copying it. The unref clears whatever the previous frame
// left in it. Every frame is a key frame, and the sample counter advances only after a successful
// write.
HRESULT TAviFromBitmaps::zapisBuffer()
{
    AVPacket* p = m_ff->paket;
    av_packet_unref(p);
    p->data = m_lpBits.data();
    p->size = int(m_lpBits.size());
    p->stream_index = 0;
    p->pts = p->dts = m_lSample;
    p->duration = 1;
    p->flags = AV_PKT_FLAG_KEY;
    if (av_write_frame(m_ff->format, p) < 0)
        return selhani(QStringLiteral("Unable to Write Video Stream to the output Movie File"));
    ++m_lSample;
    return S_OK;
}

HRESULT TAviFromBitmaps::AppendNewFrame(const Bitmap& bitmap)
{
    if (m_nAppendFuncSelector == Selektor::AppendFailed)
        return E_FAIL;
    if (m_nAppendFuncSelector == Selektor::AppendFirst && !OpenStream(bitmap.sirka(), bitmap.vyska(), 24))
        return E_FAIL;
    // A writer opened at 32 bits by the raw overload rejects Bitmap frames, because this path
    // always writes 24 bits.
    if (bitmap.sirka() != m_sirka || bitmap.vyska() != m_vyska || m_bpp != 24)
        return selhani(QStringLiteral("The frame's size differs from the first frame's"));
    const int64_t radek = delkaRadku(m_sirka, 24);
    // Bitmap rows run top-down and AVI rows bottom-up. Buffer row 0 therefore takes the bitmap's
    // last row.
    for (int y = 0; y < m_vyska; ++y) {
        const TColor* z = bitmap.radek(m_vyska - 1 - y);
        uint8_t* c = m_lpBits.data() + radek * y;
        for (int x = 0; x < m_sirka; ++x) {
            c[3 * x] = uint8_t(z[x] >> 16);
            c[3 * x + 1] = uint8_t(z[x] >> 8);
            c[3 * x + 2] = uint8_t(z[x]);
        }
    }
    return zapisBuffer();
}

HRESULT TAviFromBitmaps::AppendNewFrame(int nWidth, int nHeight, const void* pBits, int nBitsPerPixel)
{
    if (m_nAppendFuncSelector == Selektor::AppendFailed)
        return E_FAIL;
    if (m_nAppendFuncSelector == Selektor::AppendFirst && !OpenStream(nWidth, nHeight, nBitsPerPixel))
        return E_FAIL;
    if (nWidth != m_sirka || nHeight != m_vyska || nBitsPerPixel != m_bpp)
        return selhani(QStringLiteral("The frame's size differs from the first frame's"));
    // Copies one full padded frame, so pBits must hold delkaRadku(nWidth, bpp) * nHeight bytes.
    std::memcpy(m_lpBits.data(), pBits, m_lpBits.size());
    return zapisBuffer();
}

HRESULT TAviFromBitmaps::AppendLastFrameAgain()
{
    // Needs an open stream with at least one frame written. The buffer still holds that frame
    // unchanged.
    if (m_nAppendFuncSelector != Selektor::AppendNext || m_lSample == 0)
        return E_FAIL;
    return zapisBuffer();
}

bool TAviFromBitmaps::CloseStream()
{
    // No frame was ever appended, so no file was opened. The writer is closed and the call reports
    // success.
    if (m_nAppendFuncSelector == Selektor::AppendFirst) {
        m_nAppendFuncSelector = Selektor::AppendFailed;
        return true;
    }
    if (m_nAppendFuncSelector == Selektor::AppendFailed)
        return false;
    // The trailer writes the index. The output must be closed before commit gives the temporary
    // file its name. After zrus, a second CloseStream returns false.
    if (av_write_trailer(m_ff->format) < 0 || avio_closep(&m_ff->format->pb) < 0 || !m_ff->docasny->commit()) {
        selhani(QStringLiteral("Unable to Write Video Stream to the output Movie File"));
        return false;
    }
    zrus();
    return true;
}

} // namespace fravo
