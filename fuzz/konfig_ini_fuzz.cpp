// Konfig.ini: any content gives values and messages, never an exception. The bytes
// are decoded and split in memory as the file reader does, with its size cap and
// its refusal of NUL bytes.
#include "fuzz_support.h"

#include "core/konfig_ini.h"
#include "core/text_file.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fravo::fuzz::pripravQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bajty = fravo::fuzz::bajtyTextu(data, size);
    if (bajty.isNull())
        return 0;
    const fravo::NactenaKonfigurace k =
        fravo::ctiKonfigIni(fravo::radkyZBajtu(bajty), QStringLiteral("/data/Konfig.ini"));
    (void)k.problemy.size();
    return 0;
}
