/*
 * Builds a frame sequence from a hand-picked list of image files. create copies each listed file
 * that exists into a new working folder, loads the chosen reference image and passes both to the
 * TFravoSekvence base. It then points the reference index at that file's place in the folder's own
 * listing. On any failure the folder is deleted before the exception is rethrown.
 */
#include "sequence/fravo_slozka_snimku.h"

#include "core/data_folder.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "core/paths.h"
#include "sequence/video_frames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fravo {

TFravoSlozkaSnimku::TFravoSlozkaSnimku(Interaction& ui, const Bitmap& bmp, const QString& zdroj,
                                       const QString& slozka)
    : TFravoSekvence(ui, bmp, zdroj, slozka)
{
}

std::unique_ptr<TFravoSlozkaSnimku> TFravoSlozkaSnimku::create(Interaction& ui, const QString& aCestaKeZdroji,
                                                               const TSeznamString& seznam, int indexRef)
{
    // Checked before any folder exists, so a bad index leaves nothing on disk; with three files,
    // indexRef 3 throws.
    if (indexRef < 0 || size_t(indexRef) >= seznam.size())
        throw Chyba(QStringLiteral("Referenční snímek není mezi vybranými snímky."));
    const QString slozka = novaPracovniSlozka(datovaSlozka(), QString(), true);
    try {
        const QDir cil(slozka);
        for (const QString& s : seznam) {
            if (!QFileInfo::exists(s))
                continue;
            const QString kopie = cil.filePath(jmenoZCesty(s));
            // QFile::copy does not overwrite, so a leftover file of that name is removed first.
            QFile::remove(kopie);
            if (!QFile::copy(s, kopie))
                throw ChybaSouboru(s, QStringLiteral("snímek nelze zkopírovat do %1").arg(slozka));
        }
        const Bitmap ref = nactiObrazek(seznam[size_t(indexRef)]);
        std::unique_ptr<TFravoSlozkaSnimku> s(new TFravoSlozkaSnimku(ui, ref, aCestaKeZdroji, slozka));
        s->diference = -1;
        // The same frame in the working folder's own listing (a missing file shifts it).
        const QString jmeno = jmenoZCesty(seznam[size_t(indexRef)]);
        // With no matching name, indexRef_ keeps the base's value; with several matches, the last
        // one wins.
        for (size_t i = 0; i < s->seznamSouboru.size(); ++i)
            if (jmenoZCesty(s->seznamSouboru[i]) == jmeno)
                s->indexRef_ = int(i);
        return s;
    } catch (...) {
        smazSlozku(slozka);
        throw;
    }
}

QString TFravoSlozkaSnimku::puvodniSnimek(size_t i) const
{
    // Maps working frame i back to the same file name in the source folder; i must be below
    // seznamSouboru.size().
    return QDir(cestaZdroj()).filePath(jmenoZCesty(seznamSouboru[i]));
}

} // namespace fravo
