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

// Whether every number in the text is small (at most three digits, no exponent), so
// that building the region is cheap. Regions up to the limits are legal, but a thin
// ellipse a hundred million pixels long takes seconds to trace, and the fuzzer's time
// is better spent on the parsing.
bool maleCisla(const QString& text)
{
    int cislic = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        cislic = c.isDigit() ? cislic + 1 : 0;
        if (cislic > 3)
            return false;
        const bool exponent = (c == QLatin1Char('e') || c == QLatin1Char('E')) && i > 0 && i + 1 < text.size()
                              && (text[i - 1].isDigit() || text[i - 1] == QLatin1Char('.'));
        if (exponent)
            return false;
    }
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fravo::fuzz::bajty(data, size));
    try {
        const bool oblast = fravo::overTextOblasti(text);
        if (!oblast || !maleCisla(text))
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
