// The page "Nástroje": creating a tool and clicking its training patterns into the
// shown picture, choosing and deleting the active tool, and tool files. The tool
// list does the work; the window forwards the clicks and shows what comes back.
#include "ui/main_window.h"

#include "ui/document_view.h"
#include "ui/import_report.h"
#include "ui/vytvor_perceptron_dialog.h"

#include "core/interaction.h"
#include "document/fravo_image.h"
#include "neural/pattern_input.h"
#include "neural/tool_list.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace fravo {

void TFormMain::naplnSeznamNastroju()
{
    const QSignalBlocker ticho(ComboBoxSeznamNastroju_);
    ComboBoxSeznamNastroju_->clear();
    // Items stand in list order, so an item's position is its tool's.
    for (const auto& nastroj : nastroje_->nastroje())
        ComboBoxSeznamNastroju_->addItem(nastroj->Nazev());
    ComboBoxSeznamNastroju_->setCurrentIndex(nastroje_->index(nastroje_->aktivNastroj()));
}

void TFormMain::ComboBoxSeznamNastrojuChange(int index)
{
    if (index < 0 || index >= nastroje_->pocet())
        return;
    nastroje_->nastavAktivNastroj(nastroje_->nastroje()[size_t(index)].get());
}

void TFormMain::ButtonVytvorPerceptronClick()
{
    if (!aktivImage_)
        return;
    int32_t pocetVstupu = 0;
    TSeznamInt skryteVrstvy;
    double lambda = 1, eta = 1;
    int32_t pocetVzoru = 0, pocetIteraci = 0;
    TTypVstupuPerceptronNeural typVstupu = TVPNLightIntensity;
    if (!TFormVytvorPerceptron::go(ui_, pocetVstupu, skryteVrstvy, lambda, eta, pocetVzoru, pocetIteraci,
                                   typVstupu, this))
        return;

    proved([&] {
        const QString nazev = nastroje_->nazevNovehoNastroje(EditNazevNastroje_->text());
        // Huge layers throw before anything changes; a tool begun before stays then.
        auto nastroj = std::make_unique<TFravoPerceptronova>(pocetVstupu, skryteVrstvy, lambda, eta, pocetVzoru,
                                                             pocetIteraci, typVstupu, nazev);
        // A tool begun before is dropped together with the marks of its patterns.
        if (nastroje_->zrusVyrobu())
            aktivImage_->aktualizujImage();
        nastroje_->zacniVyrobu(std::move(nastroj));
        zapniRezim(mZadaniVzoru, true);
        LabelInstrukce_->setText(instrukcePravdiveVzory());
    });
}

void TFormMain::zadejVzor(Qt::MouseButton tlacitko, int32_t x, int32_t y)
{
    TFravoImage& doc = *aktivImage_;
    const VysledekZadaniVzoru vysledek = tlacitko == Qt::LeftButton
                                             ? pridejVzor(doc, *nastroje_, barvaPeraL_, barvaPeraP_, x, y)
                                             : odeberPosledniVzor(doc, *nastroje_);
    if (vysledek.instrukce)
        LabelInstrukce_->setText(*vysledek.instrukce);
    if (vysledek.nauceno)
        obnovStavOkna();
}

void TFormMain::BitBtnSmazatNastrojClick()
{
    std::vector<const TFravoImage*> dokumenty;
    dokumenty.reserve(seznamObrazku_.size());
    for (const Dokument& d : seznamObrazku_)
        dokumenty.push_back(d.doc.get());
    if (nastroje_->smazAktivniNastroj(ui_, dokumenty))
        naplnSeznamNastroju();
}

void TFormMain::ButtonExportNastrojuClick()
{
    proved([&] { nastroje_->exportNastroju(ui_, vychoziAdresarSave_); });
}

void TFormMain::ButtonImportNastrojuClick()
{
    proved([&] {
        const auto vysledek = nastroje_->importNastroju(ui_, vychoziAdresarSave_);
        if (const QString zprava = zpravaOVynechanychRadcich(vysledek.vynechaneRadky); !zprava.isEmpty())
            ui_.zprava(zprava);
    });
    obnovStavOkna();
}

} // namespace fravo
