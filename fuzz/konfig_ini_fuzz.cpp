// Konfig.ini: any content gives values and messages, never an exception.
#include "fuzz_support.h"

#include "core/konfig_ini.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fravo::fuzz::pripravQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fravo::NactenaKonfigurace k =
        fravo::nactiKonfigIni(fravo::fuzz::docasnySoubor(data, size, QStringLiteral("ini")), QStringLiteral("/data"));
    (void)k.problemy.size();
    return 0;
}
