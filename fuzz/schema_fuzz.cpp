// Schema files: a forged file gives a schema or a refusal naming a line, never a crash
// or an allocation beyond the limits. The bytes are decoded and split in memory as the
// file reader does.
#include "fuzz_support.h"

#include "core/errors.h"
#include "core/text_file.h"
#include "neural/schema.h"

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
    std::shared_ptr<const fravo::TSchema> schema;
    try {
        schema = fravo::TSchema::zTextu(fravo::radkyZBajtu(bajty));
    } catch (const fravo::ChybaTextuSchematu& e) {
        if (e.radek() < 1)
            __builtin_trap();
        return 0;
    }
    // A schema read writes itself back as a text that reads to the same schema.
    fravo::TSeznamString text;
    schema->toStringList(text);
    const auto znovu = fravo::TSchema::zTextu(text);
    fravo::TSeznamString znovuText;
    znovu->toStringList(znovuText);
    if (znovuText != text || znovu->getRefBMP() != schema->getRefBMP())
        __builtin_trap();
    return 0;
}
