// Region lists: "Import seznamu oblastí" into a small document; broken lines are
// counted and skipped, the rest become regions of the picture. The bytes are decoded
// and split in memory as the file reader does; lists with large numbers are left out
// as for region text.
#include "fuzz_support.h"

#include "core/errors.h"
#include "core/silent_interaction.h"
#include "core/text_file.h"
#include "document/fravo_image.h"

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
    const fravo::TSeznamString radky = fravo::radkyZBajtu(bajty);
    for (const QString& radek : radky)
        if (!fravo::fuzz::maleCisla(radek))
            return 0;
    fravo::SilentInteraction ui;
    try {
        fravo::TFravoImage doc(ui, fravo::Bitmap(16, 12), QStringLiteral("fuzz.bmp"));
        doc.importSeznamuOblasti(radky);
    } catch (const fravo::Chyba&) {
    }
    return 0;
}
