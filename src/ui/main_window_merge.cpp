// "Sloučit" on the page "Úpravy barev": two open pictures (a region of each) merged
// into a new page "Slouceny"; neither source changes and nothing is recorded.
#include "ui/main_window.h"

#include "ui/sloucit_dialog.h"

#include "core/interaction.h"
#include "document/fravo_image.h"
#include "operations/merge/merge.h"

#include <QApplication>
#include <QCursor>

namespace fravo {
namespace {

// The hourglass for as long as the merge runs, also when it fails.
struct PresypaciHodiny {
    PresypaciHodiny() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PresypaciHodiny() { QApplication::restoreOverrideCursor(); }
    PresypaciHodiny(const PresypaciHodiny&) = delete;
    PresypaciHodiny& operator=(const PresypaciHodiny&) = delete;
};

} // namespace

void TFormMain::BitBtnSloucitSObrClick()
{
    if (seznamObrazku_.empty()) {
        ui_.zprava(QStringLiteral("Není načten žádný obrázek pro sloučení."));
        return;
    }
    std::vector<ZdrojSlouceni> zdroje;
    for (const Dokument& d : seznamObrazku_)
        zdroje.push_back({d.zdroj, d.doc.get()});
    TFormSloucit f(zdroje, ui_, this);
    f.exec();
    if (!f.ok())
        return;
    proved([&] {
        Bitmap bitmap;
        {
            const PresypaciHodiny hodiny;
            sloucitBitmapy(f.parametry(), f.vyrez(0).bmp, f.vyrez(0).maska, f.vyrez(1).bmp, f.vyrez(1).maska, bitmap);
        }
        auto doc = std::make_unique<TFravoImage>(ui_, std::move(bitmap), QString());
        doc->nastavUpraveno();
        const QString nazev = QStringLiteral("Slouceny");
        pridejDokument(std::move(doc), nazev, nazev);
    });
}

} // namespace fravo
