// Procedure files: the whole read and check as fravo-batch does it, from the file's
// bytes (encoding, line ends) to the checked groups; in memory, to run fast.
#include "fuzz_support.h"

#include "core/errors.h"
#include "core/text_file.h"
#include "operations/procedure/procedure_file.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fravo::fuzz::pripravQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const fravo::Postup postup =
            fravo::ctiPostup(fravo::radkyZBajtu(fravo::fuzz::bajty(data, size)), QStringLiteral("fuzz.txt"));
        (void)postup.popisVady();
    } catch (const fravo::Chyba&) {
    }
    return 0;
}
