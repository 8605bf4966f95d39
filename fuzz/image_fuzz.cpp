// The image decoder from memory: BMP, JPEG and PNG by signature, or by the name's
// extension (chosen by the first byte) when the data has none.
#include "fuzz_support.h"

#include "core/errors.h"
#include "core/image_io.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fravo::fuzz::pripravQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString jmena[] = {QStringLiteral("f.bmp"), QStringLiteral("f.jpg"), QStringLiteral("f.png")};
    const QString& jmeno = jmena[size > 0 ? data[0] % 3 : 0];
    try {
        const fravo::Bitmap b = fravo::obrazekZDat(fravo::fuzz::bajty(data, size), jmeno);
        (void)b.width();
    } catch (const fravo::Chyba&) {
    }
    return 0;
}
