// The page "Oblasti": the list of the document's families, arming the region design,
// deleting the active family and region-list files; and from "Režie" the copy of the
// active region into a new document.
#include "ui/main_window.h"

#include "ui/document_view.h"
#include "ui/import_report.h"
#include "ui/parametry_oblasti_window.h"

#include "core/geometry.h"
#include "core/interaction.h"
#include "core/text.h"
#include "document/fravo_image.h"
#include "regions/family.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace fravo {
namespace {

// Every region-list command on this page uses this one filter, built once on first use and kept
// for the program's life; both of its entries are "*.txt".
const std::vector<FiltrSouboru>& filtrSeznamuOblasti()
{
    static const std::vector<FiltrSouboru> filtr{{QStringLiteral("*.txt"), QStringLiteral("*.txt")}};
    return filtr;
}

} // namespace

// Each item shows a family's full name and carries that family's address as its data, which
// ComboBoxSeznamOblastiChange matches later. The family the document marks as active becomes the
// current item. With no active document the box is left empty.
void TFormMain::naplnSeznamOblasti()
{
    // The blocker keeps the box's signals silent while it is cleared and refilled, so no handler
    // connected to the box runs for each added item or for the current-index change.
    const QSignalBlocker ticho(ComboBoxSeznamOblasti_);
    ComboBoxSeznamOblasti_->clear();
    if (!aktivImage_)
        return;
    const auto& rodiny = aktivImage_->listRodin();
    for (size_t i = 0; i < rodiny.size(); ++i) {
        ComboBoxSeznamOblasti_->addItem(rodiny[i]->getCelyNazev(), QVariant::fromValue(quintptr(rodiny[i].get())));
        if (rodiny[i].get() == aktivImage_->aktivRodina())
            ComboBoxSeznamOblasti_->setCurrentIndex(int(i));
    }
}

// A negative index means no item is current; the window state is then refreshed and nothing is
// activated.
void TFormMain::ComboBoxSeznamOblastiChange(int index)
{
    if (!aktivImage_ || index < 0) {
        obnovStavOkna();
        return;
    }
    // The families are the document's; an item names one by its address.
    const auto adresa = ComboBoxSeznamOblasti_->itemData(index).value<quintptr>();
    // If no family of the active document has the stored address, nothing is activated and the
    // window state is not refreshed.
    for (const auto& rodina : aktivImage_->listRodin())
        if (quintptr(rodina.get()) == adresa) {
            proved([&] { aktivImage_->zmenaAktivniRodiny(rodina.get()); });
            return;
        }
}

void TFormMain::BitBtnNavrhnoutOblastClick()
{
    if (!aktivImage_)
        return;
    // The mode follows the checked radio button; when none of the five tested buttons is checked,
    // the default mSklonPiRad is kept.
    TCoSeMaMalovat rezim = mSklonPiRad;
    if (RadioButtonObdelnikova_->isChecked())
        rezim = mObdelnikovaO;
    else if (RadioButtonKruhova_->isChecked())
        rezim = mKruhovaO;
    else if (RadioButtonVolna_->isChecked())
        rezim = mVolnaO;
    else if (RadioButtonKrivka_->isChecked())
        rezim = mKrivkaO;
    else if (RadioButtonSklonDeg_->isChecked())
        rezim = mSklonDeg;
    // For both slope modes the slope text is cleaned through EditSklonExit before the mode is
    // switched on.
    if (rezim == mSklonDeg || rezim == mSklonPiRad)
        EditSklonExit();
    zapniRezim(rezim, true);
}

// Clicking this option disarms any drawing mode and resets the cursor in every open document's
// view, not just the shown one, so the mode armed earlier stops at once.
void TFormMain::RadioButtonVolnaClick()
{
    coSeMaMalovat_ = mNic;
    for (const Dokument& d : seznamObrazku_)
        d.pohled->unsetCursor();
}

void TFormMain::BitBtnSmazatAktivniOblastClick()
{
    if (!aktivImage_)
        return;
    proved([&] {
        // Only the two refusals reported by the document give a message; any other result deletes
        // silently. The window state is refreshed afterwards whatever the result.
        switch (aktivImage_->zrusAktivniRodinu()) {
        case TFravoImage::zrusenoCelySnimek:
            ui_.zprava(QStringLiteral("Oblast celého snímku nelze smazat."));
            break;
        case TFravoImage::zrusenoPouzita:
            ui_.zprava(QStringLiteral("Oblast je použitá v záznamu práce, nelze ji smazat."));
            break;
        default:
            break;
        }
    });
    obnovStavOkna();
}

void TFormMain::ButtonExportKonkretniOblastiClick()
{
    if (!aktivImage_)
        return;
    const auto vyber = ui_.vyberSouborKUlozeni(filtrSeznamuOblasti(), vychoziAdresarSave_);
    // With no file chosen nothing is exported.
    if (vyber)
        proved([&] { aktivImage_->exportAktualniOblasti(vyber->cesta); });
}

void TFormMain::ButtonExportOblastiClick()
{
    if (!aktivImage_)
        return;
    const auto vyber = ui_.vyberSouborKUlozeni(filtrSeznamuOblasti(), vychoziAdresarSave_);
    if (vyber)
        proved([&] { aktivImage_->exportSeznamuOblasti(vyber->cesta); });
}

void TFormMain::ButtonImportOblastiClick()
{
    if (!aktivImage_)
        return;
    const auto vyber = ui_.vyberSouborKOtevreni(filtrSeznamuOblasti(), vychoziAdresarSave_);
    if (vyber)
        proved([&] {
            const auto vysledek = aktivImage_->importSeznamuOblasti(vyber->cesta);
            // The skipped lines are reported in one message; nothing is shown when the text built
            // from them is empty.
            if (const QString zprava = zpravaOVynechanychRadcich(vysledek.vynechaneRadky); !zprava.isEmpty())
                ui_.zprava(zprava);
        });
    obnovStavOkna();
}

void TFormMain::BitBtnParametryOblastiClick()
{
    if (!aktivImage_)
        return;
    const std::shared_ptr<TOblast> oblast = aktivImage_->getAktivniOblast();
    // The dialog works on the active region itself; without one the button does nothing.
    if (!oblast)
        return;
    TFormParametryOblasti::go(*oblast, vychoziAdresarSave_, ui_, this);
}

void TFormMain::ButtonOtevritVNovemOkneClick()
{
    if (!aktivImage_)
        return;
    // The new title is the current tab's text plus "X", and further X's are added while an open
    // document already has that source; e.g. tab "a.bmp" with "a.bmpX" open gives "a.bmpXX". The
    // title serves as both source and label.
    QString titulek = PageControlImages_->tabText(PageControlImages_->currentIndex()) + QLatin1Char('X');
    const auto obsazeny = [&] {
        return std::any_of(seznamObrazku_.begin(), seznamObrazku_.end(),
                           [&](const Dokument& d) { return d.zdroj == titulek; });
    };
    while (obsazeny())
        titulek += QLatin1Char('X');

    proved([&] {
        Bitmap kopie;
        // If the region cannot be copied no document is added; otherwise the new one is marked by
        // nastavUpraveno before it becomes a page.
        if (!aktivImage_->zkopirujOblastDoBMP(kopie))
            return;
        auto doc = std::make_unique<TFravoImage>(ui_, kopie, QString());
        doc->nastavUpraveno();
        pridejDokument(std::move(doc), titulek, titulek);
    });
}

void TFormMain::Button1Click()
{
    ui_.zprava(realNaText(uhelMeziUseckami(0, 0, 10, 10, 11, 11)));
}

void TFormMain::EditSklonExit()
{
    // Replaces the slope text with ocistiRealneCislo's result; BitBtnNavrhnoutOblastClick also
    // calls it before arming a slope mode.
    EditSklon_->setText(ocistiRealneCislo(EditSklon_->text()));
}

} // namespace fravo
