#include "sequence/frame_bmp.h"
#include "sequence/video_reader.h"
#include "video_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fravo {
namespace {

QByteArray obsahSouboru(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the fixture");
    return f.readAll();
}

// A figure of /proc/self/status in bytes; −1 when there is none.
int64_t udajPameti(const char* nazev)
{
    std::ifstream status("/proc/self/status");
    std::string slovo;
    while (status >> slovo)
        if (slovo == nazev) {
            int64_t kb = -1;
            status >> kb;
            return kb < 0 ? -1 : kb * 1024;
        }
    return -1;
}

// Makes the peak resident size the present one and returns it; −1 when the system
// cannot.
int64_t vynulujSpicku()
{
    {
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    const int64_t ted = udajPameti("VmRSS:");
    return ted >= 0 && udajPameti("VmHWM:") - ted < (int64_t(1) << 20) ? ted : -1;
}

std::vector<int> vsechnySnimky(const VideoReader& video)
{
    std::vector<int> cisla(size_t(video.pocetSnimku()));
    std::iota(cisla.begin(), cisla.end(), 1);
    return cisla;
}

// Every frame in one forward pass; index n holds frame n.
std::vector<Bitmap> prectiVse(VideoReader& video)
{
    std::vector<Bitmap> snimky(size_t(video.pocetSnimku()) + 1);
    video.projdi(vsechnySnimky(video), [&](int n, Bitmap& b) {
        snimky[size_t(n)] = std::move(b);
        return true;
    });
    return snimky;
}

// An MJPEG AVI whose stream says the first frame's size while each frame (a flat grey
// picture) has its own: what a forged frame header looks like.
void zapisMjpegAvi(const QString& cesta, const std::vector<std::pair<int, int>>& velikosti)
{
    const QByteArray c = cesta.toUtf8();
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, "avi", c.constData()) < 0)
        throw std::runtime_error("no muxer");
    AVStream* st = avformat_new_stream(fmt, nullptr);
    st->time_base = AVRational{1, 10};
    st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    st->codecpar->codec_id = AV_CODEC_ID_MJPEG;
    st->codecpar->width = velikosti.front().first;
    st->codecpar->height = velikosti.front().second;
    if (avio_open(&fmt->pb, c.constData(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(fmt, nullptr) < 0)
        throw std::runtime_error("cannot write");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    AVPacket* p = av_packet_alloc();
    int64_t pts = 0;
    for (const auto& [w, h] : velikosti) {
        AVCodecContext* enc = avcodec_alloc_context3(codec);
        enc->width = w;
        enc->height = h;
        enc->pix_fmt = AV_PIX_FMT_YUVJ420P;
        enc->time_base = AVRational{1, 10};
        if (avcodec_open2(enc, codec, nullptr) < 0)
            throw std::runtime_error("no encoder");
        AVFrame* f = av_frame_alloc();
        f->format = enc->pix_fmt;
        f->width = w;
        f->height = h;
        av_frame_get_buffer(f, 0);
        for (int k = 0; k < 3; ++k)
            for (int y = 0; y < (k ? (h + 1) / 2 : h); ++y)
                std::fill_n(f->data[k] + y * f->linesize[k], k ? (w + 1) / 2 : w, uint8_t(k ? 128 : 90));
        f->pts = pts;
        avcodec_send_frame(enc, f);
        avcodec_send_frame(enc, nullptr);
        while (avcodec_receive_packet(enc, p) == 0) {
            p->stream_index = st->index;
            p->pts = p->dts = pts;
            p->duration = 1;
            av_packet_rescale_ts(p, enc->time_base, st->time_base);
            av_interleaved_write_frame(fmt, p);
        }
        ++pts;
        av_frame_free(&f);
        avcodec_free_context(&enc);
    }
    av_write_trailer(fmt);
    av_packet_free(&p);
    avio_closep(&fmt->pb);
    avformat_free_context(fmt);
}

TEST(VideoReader, FromMemoryGivesTheFramesOfTheFile)
{
    QTemporaryDir tmp;
    const QString avi = tmp.filePath("vzor.avi");
    test::zapisVzorovouAvi(avi, 12, 37, 21);
    // MPEG-4 with B-frames in mp4, whose index comes last: reading it seeks around.
    const QString mp4 = tmp.filePath("bframes.mp4");
    test::zapisMpeg4(mp4, 30, 64, 48);

    for (const QString& cesta : {avi, mp4}) {
        SCOPED_TRACE(cesta.toStdString());
        VideoReader soubor(cesta);
        VideoReader pamet = VideoReader::zPameti(obsahSouboru(cesta));
        ASSERT_EQ(pamet.pocetSnimku(), soubor.pocetSnimku());
        EXPECT_EQ(pamet.sirka(), soubor.sirka());
        EXPECT_EQ(pamet.vyska(), soubor.vyska());
        EXPECT_EQ(pamet.snimkovaFrekvence(), soubor.snimkovaFrekvence());

        const std::vector<Bitmap> vzor = prectiVse(soubor);
        EXPECT_EQ(prectiVse(pamet), vzor);
        // Random access, backwards and from the middle of groups, seeks in memory.
        const int n = pamet.pocetSnimku();
        for (const int k : {n, n / 2 + 1, 2, n - 1})
            EXPECT_EQ(pamet.snimek(k), vzor[size_t(k)]) << "frame " << k;
        std::vector<uint8_t> bmpSoubor, bmpPamet;
        soubor.projdiBmp({n / 3}, [&](int, std::vector<uint8_t>& d) { return bmpSoubor = d, true; });
        pamet.projdiBmp({n / 3}, [&](int, std::vector<uint8_t>& d) { return bmpPamet = d, true; });
        EXPECT_EQ(bmpPamet, bmpSoubor);
    }
}

TEST(VideoReader, DamagedBytesInMemoryThrow)
{
    QTemporaryDir tmp;
    test::zapisVzorovouAvi(tmp.filePath("vzor.avi"), 6, 64, 64);
    test::zapisMpeg4(tmp.filePath("vzor.mp4"), 20, 64, 48);
    const QByteArray avi = obsahSouboru(tmp.filePath("vzor.avi"));
    const QByteArray mp4 = obsahSouboru(tmp.filePath("vzor.mp4"));
    QByteArray nahodna(5000, '\0');
    for (int i = 0; i < nahodna.size(); ++i)
        nahodna[i] = char((i * 7919) % 251);

    const std::pair<const char*, QByteArray> pripady[] = {
        {"empty", {}},
        {"garbage", nahodna},
        {"AVI header only", avi.left(100)},
        {"AVI cut at 60 %", avi.left(avi.size() * 6 / 10)},
        {"mp4 without its index", mp4.left(mp4.size() * 8 / 10)},
        {"mp4 with garbage for frames", mp4.left(48) + nahodna + mp4.mid(48 + nahodna.size())},
    };
    for (const auto& [nazev, data] : pripady) {
        EXPECT_THROW(
            {
                VideoReader video = VideoReader::zPameti(data);
                prectiVse(video);
            },
            ChybaVidea)
            << nazev;
    }
}

TEST(VideoReader, AVideoGoneAfterOpeningThrowsOnEveryLaterAccess)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath("zmizi.mp4");
    test::zapisMpeg4(cesta, 30, 64, 48);
    VideoReader video(cesta);
    ASSERT_EQ(video.pocetSnimku(), 30);
    ASSERT_TRUE(QFile::remove(cesta));
    // Going back to the start opens the file again, which fails; a later frame that
    // a keyframe seek could reach must not use the demuxer that failed to open.
    (void)video.snimek(30);
    EXPECT_THROW(video.snimek(2), ChybaVidea);
    EXPECT_THROW(video.snimek(30), ChybaVidea);
    EXPECT_THROW(video.snimek(1), ChybaVidea);
}

TEST(VideoReader, NarrowFramesConvertWithinTheirRows)
{
    // The colour conversion's vector code writes rows in blocks of pixels: a 10-pixel
    // row must not spill into the BMP row padding, the next row or past the buffer.
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath("uzke.mp4");
    test::zapisMpeg4(cesta, 3, 10, 8);
    VideoReader video = VideoReader::zPameti(obsahSouboru(cesta));
    ASSERT_EQ(video.sirka(), 10);
    const Bitmap vzor = video.snimek(2);
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(video.projdiBmp({2}, [&](int, std::vector<uint8_t>& d) { return bmp = d, true; }));
    const size_t radek = 32;
    ASSERT_EQ(bmp.size(), velikostHlavickyBmp + radek * 8);
    for (int y = 0; y < 8; ++y) {
        const uint8_t* r = bmp.data() + velikostHlavickyBmp + radek * size_t(7 - y);
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(TColor(r[3 * x + 2]) | TColor(r[3 * x + 1]) << 8 | TColor(r[3 * x]) << 16, vzor.pixel(x, y))
                << x << ", " << y;
        EXPECT_EQ(r[30] | r[31], 0) << "padding of row " << y;
    }
}

TEST(VideoReader, AFrameOfAnotherSizeThanTheStreamsIsADamagedFile)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath("velikosti.avi");
    zapisMjpegAvi(cesta, {{16, 16}, {24, 16}, {16, 16}});
    VideoReader video(cesta);
    ASSERT_EQ(video.pocetSnimku(), 3);
    EXPECT_EQ(video.sirka(), 16);
    EXPECT_EQ(video.snimek(3).sirka(), 16);
    EXPECT_EQ(video.snimek(1).sirka(), 16);
    EXPECT_THROW(video.snimek(2), ChybaVidea);
    std::vector<uint8_t> bmp;
    EXPECT_THROW(video.projdiBmp({1, 2}, [&](int, std::vector<uint8_t>& d) { return bmp = d, true; }), ChybaVidea);
}

TEST(VideoReader, AForgedFrameSizeClaimsNoMemory)
{
    // The second frame says 4096 × 4096: decoding it alone would take 25 MB. Refusing it
    // must not raise the process's peak resident size by even 16 MB.
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath("podvrh.avi");
    zapisMjpegAvi(cesta, {{16, 16}, {4096, 4096}});
    VideoReader video = VideoReader::zPameti(obsahSouboru(cesta));
    ASSERT_EQ(video.pocetSnimku(), 2);
    EXPECT_EQ(video.snimek(1).sirka(), 16);
    const int64_t pred = vynulujSpicku();
    if (pred < 0)
        GTEST_SKIP() << "the system keeps no peak resident size";
    EXPECT_THROW(video.snimek(2), ChybaVidea);
    EXPECT_LT(udajPameti("VmHWM:") - pred, int64_t(16) << 20);
}

} // namespace
} // namespace fravo
