// The image decoder from memory: BMP, JPEG and PNG by signature, or by the name's
// extension (chosen by the first byte) when the data has none.
#include "fuzz_support.h"

#include "core/errors.h"
#include "core/image_io.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fravo::fuzz::pripravQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString jmena[] = {QStringLiteral("f.bmp"), QStringLiteral("f.jpg"), QStringLiteral("f.png")};
    const QString& jmeno = jmena[size > 0 ? data[0] % 3 : 0];
    // Pictures up to the pixel limit are legal, but decoding a hundred million pixels
    // from a few bytes takes the fuzzer seconds; the headers are what it should explore.
    QByteArray vstup = fravo::fuzz::bajty(data, size);
    {
        QBuffer buffer(&vstup);
        buffer.open(QIODevice::ReadOnly);
        const QSize velikost = QImageReader(&buffer).size();
        if (velikost.isValid() && int64_t(velikost.width()) * velikost.height() > (int64_t(1) << 22))
            return 0;
    }
    // Qt gives no size for some BMP headers it still decodes (a top-down RLE one).
    if (size >= 26 && data[0] == 'B' && data[1] == 'M') {
        const auto le32 = [&](size_t i) {
            return int32_t(uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16
                           | uint32_t(data[i + 3]) << 24);
        };
        if (std::abs(int64_t(le32(18))) * std::abs(int64_t(le32(22))) > (int64_t(1) << 22))
            return 0;
    }
    try {
        const fravo::Bitmap b = fravo::obrazekZDat(vstup, jmeno);
        (void)b.sirka();
    } catch (const fravo::Chyba&) {
    }
    return 0;
}
