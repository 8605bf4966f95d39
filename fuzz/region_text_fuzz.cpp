// Region text: any line must give a region, nothing, or a typed error; a region read
// must answer for its pixels and write itself back.
#include "fuzz_support.h"

#include "core/errors.h"
#include "regions/region_text.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fravo::fuzz::pripravQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const fravo::NactenaOblast n = fravo::strToOblast(QString::fromUtf8(fravo::fuzz::bajty(data, size)));
        // Filling is bounded by the region's box; small ones are cheap enough to walk.
        if (n && int64_t(n.oblast->sirka()) * n.oblast->vyska() <= 1 << 16) {
            (void)n.oblast->radky().pocetPixelu();
            (void)n.oblast->toStr();
        }
    } catch (const fravo::Chyba&) {
    }
    return 0;
}
