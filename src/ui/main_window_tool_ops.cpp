// The operations that put the active tool to work on the shown picture: the three
// buttons of the page "Nástroje" and the tool-guided choice of "Změnit velikost".
#include "ui/main_window.h"
#include "ui/main_window_layout.h"

#include "core/interaction.h"
#include "document/fravo_image.h"
#include "neural/tool_list.h"
#include "operations/tool/tool_ops.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace fravo {

// Builds the three tool buttons on stranka, each wired to its handler through a pointer to member,
// and returns them as a column with a stretch below.
QLayout* TFormMain::vytvorPouzitiNastroju(QWidget* stranka)
{
    auto* pouziti = new QVBoxLayout;
    const auto pouzij = [&](const char* jmeno, const QString& text, const QString& napoveda,
                            void (TFormMain::*handler)()) {
        QPushButton* b = rozlozeni::tlacitko(stranka, jmeno, text);
        b->setToolTip(napoveda);
        // handler is captured by value because pouzij's parameter is gone once pouzij returns,
        // while the connection lives on.
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        pouziti->addWidget(b);
    };
    pouzij("BitBtnAplikovatNastroj", QStringLiteral("Aplikovat nástroj"),
           QStringLiteral("Pravda - barva levé tlačítko; Nepravda - barva pravé tlačítko"),
           &TFormMain::BitBtnAplikovatNastrojClick);
    pouzij("BitBtnNastrojovaDetekce", QStringLiteral("Nástrojová detekce"),
           QStringLiteral("Aktivní nástroj najde v aktivní oblasti novou oblast"),
           &TFormMain::BitBtnNastrojovaDetekceClick);
    pouzij("ButtonSpojitaDetekce", QStringLiteral("Spojitá detekce"),
           QStringLiteral("Aktivní nástroj obarví aktivní oblast podle míry shody"),
           &TFormMain::ButtonSpojitaDetekceClick);
    pouziti->addStretch();
    return pouziti;
}

// The shared pointer keeps the tool alive for as long as an operation holds it; a null one means
// no tool is active.
std::shared_ptr<const TFravoPerceptronova> TFormMain::sdilenyAktivNastroj() const
{
    return nastroje_->sdileny(nastroje_->aktivNastroj());
}

void TFormMain::BitBtnAplikovatNastrojClick()
{
    const auto nastroj = sdilenyAktivNastroj();
    if (!aktivImage_ || !nastroj)
        return;
    // The left pen colour marks where the tool says true and the right pen colour marks false, as
    // the tooltip tells the user.
    const TColor pravda = barvaPeraL_;
    const TColor nepravda = barvaPeraP_;
    provedOperaci([&](TFravoImage& doc) { AplikovatNastrojUV(doc, nastroj, pravda, nepravda); });
    obnovStavOkna();
}

void TFormMain::BitBtnNastrojovaDetekceClick()
{
    const auto nastroj = sdilenyAktivNastroj();
    if (!aktivImage_ || !nastroj)
        return;
    // Unlike the other two buttons, detection runs through doOblasti and calls no obnovStavOkna
    // here.
    doOblasti([&](TFravoImage& doc) { NastrojovaDetekceUV(doc, nastroj); });
}

void TFormMain::ButtonSpojitaDetekceClick()
{
    const auto nastroj = sdilenyAktivNastroj();
    if (!aktivImage_ || !nastroj)
        return;
    provedOperaci([&](TFravoImage& doc) { SpojitaDetekceUV(doc, nastroj); });
    obnovStavOkna();
}

// Returns false with a message when no tool is active, and true once the stretch by koefX and
// koefY has been handed to provedOperaci.
bool TFormMain::zmenitVelikostNastrojove(double koefX, double koefY)
{
    const auto nastroj = sdilenyAktivNastroj();
    if (!nastroj) {
        ui_.zprava(QStringLiteral("Není vybraný žádný nástroj"));
        return false;
    }
    provedOperaci([&](TFravoImage& doc) { roztahnoutNastrojoveUV(doc, koefX, koefY, nastroj); });
    return true;
}

} // namespace fravo
