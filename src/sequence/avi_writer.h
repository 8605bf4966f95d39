// Writing pictures as the frames of an uncompressed AVI file (libavformat's AVI
// muxer): 24-bit or 32-bit bottom-up rows padded to four bytes, as Windows bitmaps
// store them, at dwFrameRate / dwFrameScale frames per second.
//
// The file is written under a temporary name beside the chosen one and takes that
// name only in CloseStream, after the last frame and the index are written: a
// failure, or a writer dropped without CloseStream, never leaves a half file under
// the chosen name. The first append opens the file; every later frame must have the
// first frame's size and depth. After any failure the writer is closed, later
// appends fail, and GetLastErrorMessage says which step failed.
#pragma once

#include "core/bitmap.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace fravo {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);

// A four-character code, first character in the low byte.
constexpr uint32_t ctyriZnaky(const char (&k)[5])
{
    return uint32_t(uint8_t(k[0])) | uint32_t(uint8_t(k[1])) << 8 | uint32_t(uint8_t(k[2])) << 16
           | uint32_t(uint8_t(k[3])) << 24;
}

// The uncompressed codec, the only one this writer has.
inline constexpr uint32_t kodekDIB = ctyriZnaky("DIB ");

class TAviFromBitmaps {
public:
    // A writer without a file: every append fails.
    TAviFromBitmaps();
    TAviFromBitmaps(const QString& lpszFileName, uint32_t dwCodec, uint32_t dwFrameRate, uint32_t dwFrameScale);
    // Removes the temporary file unless CloseStream completed it.
    ~TAviFromBitmaps();
    TAviFromBitmaps(const TAviFromBitmaps&) = delete;
    TAviFromBitmaps& operator=(const TAviFromBitmaps&) = delete;

    // The picture as a 24-bit frame.
    HRESULT AppendNewFrame(const Bitmap& bitmap);
    // Raw bottom-up rows, each padded to a multiple of four bytes; 24 or 32 bits.
    HRESULT AppendNewFrame(int nWidth, int nHeight, const void* pBits, int nBitsPerPixel);
    // The last frame appended, once more, from the same buffer.
    HRESULT AppendLastFrameAgain();

    // "Method Succeeded" until something fails.
    QString GetLastErrorMessage() const { return m_szErrMsg; }
    // Frames written so far.
    int64_t pocetSnimku() const { return m_lSample; }

    // Finishes the file and gives it its name. True when the file is complete;
    // a writer that never received a frame creates no file and returns true.
    bool CloseStream();

private:
    enum class Selektor { AppendFailed, AppendFirst, AppendNext };
    bool OpenStream(int w, int h, int bpp);
    HRESULT zapisBuffer();
    HRESULT selhani(const QString& zprava);
    void zrus();

    struct Ffmpeg;
    std::unique_ptr<Ffmpeg> m_ff;
    std::vector<uint8_t> m_lpBits;
    int64_t m_lSample = 0;
    uint32_t m_dwRate = 1;
    uint32_t m_dwScale = 1;
    uint32_t m_dwFCCHandler = 0;
    QString m_szFileName;
    QString m_szErrMsg = QStringLiteral("Method Succeeded");
    Selektor m_nAppendFuncSelector = Selektor::AppendFirst;
    int m_sirka = 0;
    int m_vyska = 0;
    int m_bpp = 0;
};

} // namespace fravo
