#include "sequence/video_reader.h"

#include "core/constants.h"
#include "sequence/frame_bmp.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cassert>
#include <cstring>

namespace fravo {
namespace {

struct SmazFormat {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct SmazKodek {
    void operator()(AVCodecContext* k) const { avcodec_free_context(&k); }
};
struct SmazPaket {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SmazFrame {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct SmazSws {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct SmazAvio {
    void operator()(AVIOContext* io) const
    {
        // The context may have replaced the buffer it was given; it owns the current one.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

// Fixed flags: the same conversion path, and so the same pixels, on every run. The
// bit-exact path would also match across processors but costs three times the decoding.
constexpr int flagyPrevodu = SWS_BICUBIC;

// Ten million frames: over three days of video at 30 frames per second.
constexpr size_t maxSnimku = 10'000'000;

// The largest picture a decoder may allocate for a stream of w × h: room for its edges,
// rows aligned for vector units and scratch rows (a 16 × 16 MPEG-4 stream asks for
// 192 × 280), yet a forged frame header cannot make it claim much more than the
// stream's own size.
constexpr int64_t maxPixeluDekoderu(int w, int h)
{
    return std::min(GmaxPixelu, (2 * int64_t(w) + 256) * (2 * int64_t(h) + 256));
}

// The pixels the scaler may write past the end of a row (its widest vector block).
constexpr size_t rezervaRadku = 64;

// Frames up to this many pixels are decoded on one thread.
constexpr int64_t maleSnimky = 256 * 256;

// The block an in-memory file is handed to the demuxer in.
constexpr int velikostBloku = 1 << 15;

struct Klic {
    int64_t pts;
    int64_t dts;
};

} // namespace

struct VideoReader::Stav {
    QByteArray cesta;
    // An in-memory file: its content and the demuxer's position in it.
    bool vPameti = false;
    QByteArray obsah;
    int64_t pozice = 0;
    // Before format: the demuxer is closed before what it reads from.
    std::unique_ptr<AVIOContext, SmazAvio> avio;
    std::unique_ptr<AVFormatContext, SmazFormat> format;
    std::unique_ptr<AVCodecContext, SmazKodek> kodek;
    std::unique_ptr<AVPacket, SmazPaket> paket{av_packet_alloc()};
    std::unique_ptr<AVFrame, SmazFrame> frame{av_frame_alloc()};
    std::unique_ptr<SwsContext, SmazSws> sws;
    int proud = -1;
    int sirka = 0;
    int vyska = 0;
    double fps = 25;
    int pocet = 0;
    std::vector<int64_t> casy; // presentation times of all frames, ascending
    std::vector<Klic> klice;   // keyframes in decoding order
    bool casovani = true;      // every packet has a distinct time: frames are known by it
    int pocitadlo = 0;         // frames decoded since the file was opened (without casovani)
    bool otevreno = false;     // the last opening succeeded: format and kodek are usable
    bool naZacatku = false;    // opened and nothing read yet: no need to open it again
    std::vector<uint8_t> pomocny;

    static int cti(void* ja, uint8_t* cil, int n)
    {
        Stav& s = *static_cast<Stav*>(ja);
        const int64_t zbyva = int64_t(s.obsah.size()) - s.pozice;
        if (zbyva <= 0 || n <= 0)
            return AVERROR_EOF;
        const int k = int(std::min<int64_t>(zbyva, n));
        std::memcpy(cil, s.obsah.constData() + s.pozice, size_t(k));
        s.pozice += k;
        return k;
    }

    static int64_t posun(void* ja, int64_t o, int odkud)
    {
        Stav& s = *static_cast<Stav*>(ja);
        const int64_t velikost = s.obsah.size();
        int64_t zaklad = 0;
        switch (odkud & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return velikost;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            zaklad = s.pozice;
            break;
        case SEEK_END:
            zaklad = velikost;
            break;
        default:
            return AVERROR(EINVAL);
        }
        // Offsets come from the file itself: no overflow, nothing outside it.
        if (o < -zaklad || o > velikost - zaklad)
            return AVERROR(EINVAL);
        s.pozice = zaklad + o;
        return s.pozice;
    }

    // A fresh demuxer context, reading from memory for an in-memory file.
    AVFormatContext* novyFormat()
    {
        if (!vPameti)
            return nullptr; // avformat_open_input allocates one and opens the path
        AVFormatContext* f = avformat_alloc_context();
        if (!f)
            throw ChybaVidea();
        pozice = 0;
        auto* blok = static_cast<uint8_t*>(av_malloc(velikostBloku));
        if (blok)
            avio.reset(avio_alloc_context(blok, velikostBloku, 0, this, &cti, nullptr, &posun));
        if (!avio) {
            av_free(blok);
            avformat_free_context(f);
            throw ChybaVidea();
        }
        f->pb = avio.get();
        return f;
    }

    void otevri()
    {
        kodek.reset();
        format.reset();
        avio.reset();
        otevreno = false;
        naZacatku = false;
        pocitadlo = 0;
        AVFormatContext* f = novyFormat();
        // On failure avformat_open_input frees f (never a custom avio).
        if (avformat_open_input(&f, vPameti ? "" : cesta.constData(), nullptr, nullptr) < 0)
            throw ChybaVidea();
        format.reset(f);
        if (avformat_find_stream_info(f, nullptr) < 0)
            throw ChybaVidea();
        const AVCodec* dekoder = nullptr;
        proud = av_find_best_stream(f, AVMEDIA_TYPE_VIDEO, -1, -1, &dekoder, 0);
        if (proud < 0 || !dekoder)
            throw ChybaVidea();
        for (unsigned i = 0; i < f->nb_streams; ++i)
            if (int(i) != proud)
                f->streams[i]->discard = AVDISCARD_ALL;
        const AVStream* s = f->streams[proud];
        kodek.reset(avcodec_alloc_context3(dekoder));
        if (!kodek || avcodec_parameters_to_context(kodek.get(), s->codecpar) < 0)
            throw ChybaVidea();
        sirka = s->codecpar->width;
        vyska = s->codecpar->height;
        if (sirka <= 0 || vyska <= 0 || int64_t(sirka) * vyska > GmaxPixelu)
            throw ChybaVidea();
        // Frame threads give the same pixels as one thread; for small pictures starting
        // them costs more than they save.
        kodek->thread_count = int64_t(sirka) * vyska <= maleSnimky ? 1 : 0;
        // A later frame header may claim any size; the decoder refuses to allocate one
        // larger than the stream's (frames of another size are refused below anyway).
        kodek->max_pixels = maxPixeluDekoderu(sirka, vyska);
        if (avcodec_open2(kodek.get(), dekoder, nullptr) < 0)
            throw ChybaVidea();
        if (s->avg_frame_rate.num > 0 && s->avg_frame_rate.den > 0)
            fps = av_q2d(s->avg_frame_rate);
        else if (s->r_frame_rate.num > 0 && s->r_frame_rate.den > 0)
            fps = av_q2d(s->r_frame_rate);
        otevreno = true;
        naZacatku = true;
    }

    void spocitej()
    {
        AVPacket* p = paket.get();
        naZacatku = false;
        int r = 0;
        while ((r = av_read_frame(format.get(), p)) >= 0) {
            // A damaged packet means a damaged file (usually a truncated one).
            if (p->stream_index == proud && (p->flags & AV_PKT_FLAG_CORRUPT)) {
                av_packet_unref(p);
                throw ChybaVidea();
            }
            // Packets the container itself cuts away (edit lists) are no frames.
            if (p->stream_index == proud && !(p->flags & AV_PKT_FLAG_DISCARD)) {
                const int64_t t = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
                if (t == AV_NOPTS_VALUE)
                    casovani = false;
                // Bounds the memory a crafted file of countless tiny packets can claim.
                if (casy.size() >= maxSnimku) {
                    av_packet_unref(p);
                    throw ChybaVidea();
                }
                casy.push_back(t);
                if (p->flags & AV_PKT_FLAG_KEY)
                    klice.push_back({t, p->dts != AV_NOPTS_VALUE ? p->dts : t});
            }
            av_packet_unref(p);
        }
        if (r != AVERROR_EOF)
            throw ChybaVidea();
        pocet = int(std::min<size_t>(casy.size(), size_t(INT32_MAX)));
        std::sort(casy.begin(), casy.end());
        if (std::adjacent_find(casy.begin(), casy.end()) != casy.end())
            casovani = false;
    }

    // The frame number of a decoded frame; 0 when it is not one of the counted frames.
    int cisloSnimku(const AVFrame* f)
    {
        if (!casovani)
            return ++pocitadlo;
        const int64_t t = f->pts != AV_NOPTS_VALUE ? f->pts : f->best_effort_timestamp;
        const auto it = std::lower_bound(casy.begin(), casy.end(), t);
        if (it == casy.end() || *it != t)
            return 0;
        return int(it - casy.begin()) + 1;
    }

    // The frame as top-down 24-bit rows in pomocny, the returned number of bytes apart.
    // Every picture goes through this one conversion. The scaler's vector code writes
    // whole blocks of pixels (a 10-pixel row as 16, the last row past its end too), so
    // rows have room for a block more and the buffer a row more; the pixels are copied
    // out from there.
    size_t naBgr24(const AVFrame* f)
    {
        sws.reset(sws_getCachedContext(sws.release(), f->width, f->height, AVPixelFormat(f->format), f->width,
                                       f->height, AV_PIX_FMT_BGR24, flagyPrevodu, nullptr, nullptr, nullptr));
        if (!sws)
            throw ChybaVidea();
        const size_t krok = ((size_t(f->width) + rezervaRadku) * 3 + 63) / 64 * 64;
        pomocny.resize(krok * (size_t(f->height) + 1));
        uint8_t* c[4] = {pomocny.data(), nullptr, nullptr, nullptr};
        const int radek[4] = {int(krok), 0, 0, 0};
        if (sws_scale(sws.get(), f->data, f->linesize, 0, f->height, c, radek) != f->height)
            throw ChybaVidea();
        return krok;
    }

    Bitmap prevod(const AVFrame* f)
    {
        const size_t krok = naBgr24(f);
        Bitmap bmp(f->width, f->height);
        for (int y = 0; y < bmp.vyska(); ++y) {
            const uint8_t* z = pomocny.data() + krok * size_t(y);
            TColor* r = bmp.radek(y);
            for (int x = 0; x < bmp.sirka(); ++x)
                r[x] = TColor(z[3 * x + 2]) | TColor(z[3 * x + 1]) << 8 | TColor(z[3 * x]) << 16;
        }
        return bmp;
    }

    void prevodBmp(const AVFrame* f, std::vector<uint8_t>& data)
    {
        if (int64_t(f->width) * f->height > GmaxPixelu)
            throw ChybaVidea();
        const size_t krok = naBgr24(f);
        const size_t radek = pripravBmp(data, f->width, f->height);
        for (int y = 0; y < f->height; ++y)
            std::memcpy(data.data() + velikostHlavickyBmp + radek * size_t(f->height - 1 - y),
                        pomocny.data() + krok * size_t(y), size_t(f->width) * 3);
    }

    enum class Konec { hotovo, zastaveno, minuto };

    // Decodes forward from where the file stands, handing over cisla[i…]. minuto: a
    // wanted frame went by undecoded (only possible after a seek).
    Konec dekoduj(const std::vector<int>& cisla, size_t& i, const std::function<bool(int, const AVFrame*)>& prijmi)
    {
        AVPacket* p = paket.get();
        AVFrame* f = frame.get();
        naZacatku = false;
        bool konecSouboru = false;
        while (true) {
            if (!konecSouboru) {
                if (av_read_frame(format.get(), p) < 0) {
                    konecSouboru = true;
                    avcodec_send_packet(kodek.get(), nullptr);
                } else if (p->stream_index != proud) {
                    av_packet_unref(p);
                    continue;
                } else {
                    // A damaged packet yields no frame; a frame still missing at the
                    // end is reported below.
                    const int r = avcodec_send_packet(kodek.get(), p);
                    av_packet_unref(p);
                    if (r == AVERROR(EAGAIN))
                        throw ChybaVidea(); // not possible after draining every frame below
                }
            }
            while (true) {
                const int r = avcodec_receive_frame(kodek.get(), f);
                if (r == AVERROR(EAGAIN))
                    break;
                if (r == AVERROR_EOF)
                    throw ChybaVidea();
                if (r < 0) {
                    if (konecSouboru)
                        throw ChybaVidea();
                    break;
                }
                const int n = cisloSnimku(f);
                if (n == 0 || n < cisla[i]) {
                    av_frame_unref(f);
                    continue;
                }
                if (n > cisla[i]) {
                    av_frame_unref(f);
                    return Konec::minuto;
                }
                if (f->width != sirka || f->height != vyska) {
                    av_frame_unref(f);
                    throw ChybaVidea();
                }
                const bool dal = prijmi(n, f);
                av_frame_unref(f);
                if (!dal)
                    return Konec::zastaveno;
                if (++i == cisla.size())
                    return Konec::hotovo;
            }
        }
    }

    // Positions the file a keyframe before frame n (one more keyframe back, so that
    // frames shown before their keyframe still have what they refer to). False when
    // decoding must start at the beginning.
    bool posunPred(int n)
    {
        if (!casovani || !otevreno)
            return false;
        const int64_t cil = casy[size_t(n - 1)];
        int k = -1;
        for (int j = 0; j < int(klice.size()); ++j)
            if (klice[size_t(j)].pts <= cil)
                k = j;
        --k;
        if (k < 1)
            return false;
        naZacatku = false;
        if (av_seek_frame(format.get(), proud, klice[size_t(k)].dts, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        avcodec_flush_buffers(kodek.get());
        return true;
    }
};

VideoReader::VideoReader(const QString& cesta)
    : VideoReader([&] {
        auto s = std::make_unique<Stav>();
        s->cesta = cesta.toUtf8();
        return s;
    }())
{
}

VideoReader VideoReader::zPameti(QByteArray obsah)
{
    auto s = std::make_unique<Stav>();
    s->vPameti = true;
    s->obsah = std::move(obsah);
    return VideoReader(std::move(s));
}

VideoReader::VideoReader(std::unique_ptr<Stav> stav)
    : stav_(std::move(stav))
{
    if (!stav_->paket || !stav_->frame)
        throw ChybaVidea();
    stav_->otevri();
    stav_->spocitej();
    if (stav_->pocet <= 0)
        throw ChybaVidea();
    stav_->otevri();
}

VideoReader::~VideoReader() = default;

int VideoReader::pocetSnimku() const { return stav_->pocet; }
int VideoReader::sirka() const { return stav_->sirka; }
int VideoReader::vyska() const { return stav_->vyska; }
double VideoReader::snimkovaFrekvence() const { return stav_->fps; }

Bitmap VideoReader::snimek(int n)
{
    Bitmap vysledek;
    projdi({n}, [&](int, Bitmap& b) {
        vysledek = std::move(b);
        return true;
    });
    return vysledek;
}

bool VideoReader::projdi(const std::vector<int>& cisla, const std::function<bool(int, Bitmap&)>& prijmi)
{
    const std::function<bool(int, const AVFrame*)> f = [&](int n, const AVFrame* frame) {
        Bitmap bmp = stav_->prevod(frame);
        return prijmi(n, bmp);
    };
    return projdiSnimky(cisla, &f);
}

bool VideoReader::projdiBmp(const std::vector<int>& cisla,
                            const std::function<bool(int, std::vector<uint8_t>&)>& prijmi)
{
    const std::function<bool(int, const AVFrame*)> f = [&](int n, const AVFrame* frame) {
        std::vector<uint8_t> data;
        stav_->prevodBmp(frame, data);
        return prijmi(n, data);
    };
    return projdiSnimky(cisla, &f);
}

// prijmi is a const std::function<bool(int, const AVFrame*)>*: the header keeps
// FFmpeg's types out of sight.
bool VideoReader::projdiSnimky(const std::vector<int>& cisla, const void* prijmiFrame)
{
    const auto& prijmi = *static_cast<const std::function<bool(int, const AVFrame*)>*>(prijmiFrame);
    if (cisla.empty())
        return true;
    assert(std::is_sorted(cisla.begin(), cisla.end()));
    if (cisla.front() < 1 || cisla.back() > stav_->pocet)
        throw ChybaVidea();
    size_t i = 0;
    if (stav_->posunPred(cisla.front())) {
        const Stav::Konec k = stav_->dekoduj(cisla, i, prijmi);
        if (k != Stav::Konec::minuto)
            return k == Stav::Konec::hotovo;
    }
    // From the beginning: every frame is decoded in order, so nothing can be missed.
    if (!stav_->naZacatku)
        stav_->otevri();
    const Stav::Konec k = stav_->dekoduj(cisla, i, prijmi);
    if (k == Stav::Konec::minuto)
        throw ChybaVidea();
    return k == Stav::Konec::hotovo;
}

} // namespace fravo
