// Tool text: a forged line gives a tool or nothing, never a crash or a huge allocation.
#include "fuzz_support.h"

#include "neural/fravo_perceptronova.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fravo::fuzz::pripravQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto nastroj =
        fravo::TFravoPerceptronova::strToNastroj(QString::fromUtf8(fravo::fuzz::bajty(data, size)));
    // A tool read writes itself back as a tool that reads again.
    if (nastroj && !fravo::TFravoPerceptronova::strToNastroj(nastroj->toStr()))
        __builtin_trap();
    return 0;
}
