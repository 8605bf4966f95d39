// Videos the sequence tests make for themselves: frames whose pixels say their own
// frame number, written uncompressed with our AVI writer or as MPEG-4 with B-frames
// (so that decoding order and presentation order differ).
#pragma once

#include "core/bitmap.h"
#include "sequence/avi_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace fravo::test {

// Frame n of the lossless pattern: every pixel depends on n, so a frame read under
// the wrong number never matches.
inline Bitmap vzorSnimku(int n, int w, int h)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.nastavPixel(x, y, TColor((x * 7 + n * 31) & 255) | TColor((y * 5 + n * 17) & 255) << 8
                                    | TColor((n * 13 + x + y) & 255) << 16);
    return b;
}

// Writes frames 1..pocet of vzorSnimku, each opakovani times.
inline void zapisVzorovouAvi(const QString& cesta, int pocet, int w, int h, int opakovani = 1)
{
    TAviFromBitmaps avi(cesta, kodekDIB, 60, 1);
    for (int n = 1; n <= pocet; ++n) {
        if (avi.AppendNewFrame(vzorSnimku(n, w, h)) != S_OK)
            throw std::runtime_error(avi.GetLastErrorMessage().toStdString());
        for (int k = 1; k < opakovani; ++k)
            avi.AppendLastFrameAgain();
    }
    if (!avi.CloseStream())
        throw std::runtime_error(avi.GetLastErrorMessage().toStdString());
}

// The luma of frame n in the MPEG-4 fixture (a flat grey frame per number).
inline int jasSnimku(int n)
{
    return 20 + 7 * n;
}

// The grey an RGB conversion of luma y gives (studio range), for comparisons with a
// tolerance.
inline int sedaZJasu(int y)
{
    return std::clamp(int((y - 16) * 255.0 / 219.0 + 0.5), 0, 255);
}

// An MPEG-4 video file (libavcodec's mpeg4 encoder, mp4 container) of pocet flat grey frames with two B-frames
// between references and a keyframe every 10 frames. Frame n has luma jasSnimku(n).
inline void zapisMpeg4(const QString& cesta, int pocet, int w, int h, int fps = 25)
{
    const QByteArray c = cesta.toUtf8();
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, nullptr, c.constData()) < 0)
        throw std::runtime_error("no muxer");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = w;
    enc->height = h;
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = AVRational{1, fps};
    enc->framerate = AVRational{fps, 1};
    enc->gop_size = 10;
    enc->max_b_frames = 2;
    enc->flags |= AV_CODEC_FLAG_QSCALE;
    enc->global_quality = FF_QP2LAMBDA * 2;
    if (fmt->oformat->flags & AVFMT_GLOBALHEADER)
        enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(enc, codec, nullptr) < 0)
        throw std::runtime_error("no encoder");
    AVStream* st = avformat_new_stream(fmt, nullptr);
    avcodec_parameters_from_context(st->codecpar, enc);
    st->time_base = enc->time_base;
    if (avio_open(&fmt->pb, c.constData(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(fmt, nullptr) < 0)
        throw std::runtime_error("cannot write");
    AVFrame* f = av_frame_alloc();
    f->format = enc->pix_fmt;
    f->width = w;
    f->height = h;
    av_frame_get_buffer(f, 0);
    AVPacket* p = av_packet_alloc();
    auto vypis = [&](AVFrame* frame) {
        avcodec_send_frame(enc, frame);
        while (avcodec_receive_packet(enc, p) == 0) {
            p->duration = 1;
            av_packet_rescale_ts(p, enc->time_base, st->time_base);
            p->stream_index = st->index;
            av_interleaved_write_frame(fmt, p);
        }
    };
    for (int n = 1; n <= pocet; ++n) {
        av_frame_make_writable(f);
        for (int y = 0; y < h; ++y)
            std::fill_n(f->data[0] + y * f->linesize[0], w, uint8_t(jasSnimku(n)));
        for (int y = 0; y < h / 2; ++y) {
            std::fill_n(f->data[1] + y * f->linesize[1], w / 2, uint8_t(128));
            std::fill_n(f->data[2] + y * f->linesize[2], w / 2, uint8_t(128));
        }
        f->pts = n - 1;
        vypis(f);
    }
    vypis(nullptr);
    av_write_trailer(fmt);
    av_packet_free(&p);
    av_frame_free(&f);
    avcodec_free_context(&enc);
    avio_closep(&fmt->pb);
    avformat_free_context(fmt);
}

} // namespace fravo::test
