// Region text: any line must give a region, nothing, or a typed error; the check
// without building must agree with the build.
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
    const QString text = QString::fromUtf8(fravo::fuzz::bajty(data, size));
    try {
        const bool oblast = fravo::overTextOblasti(text);
        if (!oblast || !fravo::fuzz::maleCisla(text))
            return 0;
        // What the check accepted must build, answer for its pixels and write itself back.
        const fravo::NactenaOblast n = fravo::strToOblast(text);
        if (!n)
            __builtin_trap();
        (void)n.oblast->radky().pocetPixelu();
        (void)n.oblast->toStr();
    } catch (const fravo::Chyba&) {
    }
    return 0;
}
