/*
 * Holds the tool list, the active tool and at most one tool being made. The list keeps tools under
 * shared ownership (sdileny hands out a share). aktivNastroj_ is a plain pointer into the list and
 * is updated by adding, finding, importing and deleting. Pointers identify tools by address, while
 * text matching compares toStr output. A new tool is started with zacniVyrobu and then either
 * trained and added by dokonciVyrobu or discarded by zrusVyrobu.
 */
#include "neural/tool_list.h"

#include "core/errors.h"
#include "core/interaction.h"
#include "core/text_file.h"
#include "document/fravo_image.h"
#include "neural/tool_file.h"

#include <algorithm>
#include <cassert>

namespace fravo {
namespace {

std::vector<FiltrSouboru> filtrNastroju() { return {{QStringLiteral("*.txt"), QStringLiteral("*.txt")}}; }

} // namespace

// Linear search by address, which gives -1 for a tool that is not in the list.
int SeznamNastroju::index(const TFravoPerceptronova* nastroj) const
{
    for (size_t i = 0; i < seznam_.size(); ++i)
        if (seznam_[i].get() == nastroj)
            return int(i);
    return -1;
}

void SeznamNastroju::nastavAktivNastroj(TFravoPerceptronova* nastroj)
{
    // Null is allowed and clears the active tool.
    pozadavek(nastroj == nullptr || index(nastroj) >= 0, "SeznamNastroju: the active tool must be one of the list");
    aktivNastroj_ = nastroj;
}

std::shared_ptr<const TFravoPerceptronova> SeznamNastroju::sdileny(const TFravoPerceptronova* nastroj) const
{
    const int i = index(nastroj);
    // A caller holding the share keeps the tool alive even after it is deleted from the list.
    return i < 0 ? nullptr : seznam_[size_t(i)];
}

TFravoPerceptronova* SeznamNastroju::pridej(std::unique_ptr<TFravoPerceptronova> nastroj)
{
    pozadavek(nastroj != nullptr, "SeznamNastroju::pridej: no tool");
    seznam_.push_back(std::move(nastroj));
    aktivNastroj_ = seznam_.back().get();
    return aktivNastroj_;
}

QString SeznamNastroju::nazevNovehoNastroje(const QString& zadany)
{
    // For example, ID 7 and "hrany" give "7-hrany", and an empty name gives "7".
    QString nazev = QString::number(dalsiIDNastroje());
    if (!zadany.isEmpty())
        nazev += QLatin1Char('-') + zadany;
    return nazev;
}

TFravoPerceptronova* SeznamNastroju::nastrojZTextu(const QString& text)
{
    const int predtim = pocet();
    TFravoPerceptronova* nastroj = nastrojPodleTextu(text);
    // nastrojPodleTextu also returns an existing identical tool, so only a longer list counts as
    // new. A duplicate therefore gives nullptr, although it still becomes active.
    return pocet() > predtim ? nastroj : nullptr;
}

TFravoPerceptronova* SeznamNastroju::nastrojPodleTextu(const QString& text)
{
    for (const auto& nastroj : seznam_)
        if (nastroj->toStr() == text) {
            aktivNastroj_ = nastroj.get();
            return aktivNastroj_;
        }
    auto novy = TFravoPerceptronova::strToNastroj(text);
    if (!novy)
        return nullptr;
    return pridej(std::move(novy));
}

bool SeznamNastroju::smazAktivniNastroj(Interaction& ui, std::span<const TFravoImage* const> dokumenty)
{
    if (!aktivNastroj_)
        return false;
    // Null documents are skipped. The check comes before any change, so a refusal leaves the list
    // and the active tool as they were.
    for (const TFravoImage* doc : dokumenty)
        if (doc && doc->jeNastrojVSeznamuOperaci(aktivNastroj_)) {
            ui.zprava(QStringLiteral("Nástroj je použit v postupu některého z obrázků. Proto jej nelze smazat."));
            return false;
        }
    const int i = index(aktivNastroj_);
    assert(i >= 0);
    seznam_.erase(seznam_.begin() + i);
    // After a deletion the first remaining tool becomes active, or none when the list is empty.
    aktivNastroj_ = seznam_.empty() ? nullptr : seznam_.front().get();
    return true;
}

QString SeznamNastroju::exportNastroju(const QString& cesta) const
{
    // The path actually written may differ from the chosen one, which is why it is returned.
    const QString cil = cestaExportuNastroju(cesta);
    TSeznamString radky;
    radky.reserve(seznam_.size());
    for (const auto& nastroj : seznam_)
        radky.push_back(nastroj->toStr());
    zapisTextovySoubor(cil, radky);
    return cil;
}

SeznamNastroju::VysledekImportu SeznamNastroju::importNastroju(const QString& cesta)
{
    VysledekImportu vysledek;
    // With the wrong extension, an empty result is returned without reading the file.
    if (!lzeImportovatNastroje(cesta))
        return vysledek;
    const TSeznamString radky = nactiTextovySoubor(cesta);
    // Each tool's text once, not once per line: large tools have long texts.
    TSeznamString texty;
    texty.reserve(seznam_.size() + radky.size());
    for (const auto& nastroj : seznam_)
        texty.push_back(nastroj->toStr());
    for (size_t i = 0; i < radky.size(); ++i) {
        const QString& radek = radky[i];
        const auto nalezeny = std::find(texty.begin(), texty.end(), radek);
        if (nalezeny != texty.end()) {
            // Entries of texty are parallel to seznam_, because new tools are appended to both in
            // the same order. A line repeated within the file therefore matches the tool added for
            // its first copy and is counted as found.
            aktivNastroj_ = seznam_[size_t(nalezeny - texty.begin())].get();
            ++vysledek.nalezeno;
            continue;
        }
        auto novy = TFravoPerceptronova::strToNastroj(radek);
        if (!novy) {
            ++vysledek.vynechano;
            // Skipped lines are recorded counting from 1.
            vysledek.vynechaneRadky.push_back(int32_t(i) + 1);
            continue;
        }
        // The new tool's own text is stored rather than the line, so later lines are matched
        // against the same form that toStr produces.
        texty.push_back(novy->toStr());
        pridej(std::move(novy));
        ++vysledek.pridano;
    }
    return vysledek;
}

bool SeznamNastroju::exportNastroju(Interaction& ui, const QString& vychoziAdresar) const
{
    const auto vyber = ui.vyberSouborKUlozeni(filtrNastroju(), vychoziAdresar);
    if (!vyber)
        return false;
    exportNastroju(vyber->cesta);
    return true;
}

SeznamNastroju::VysledekImportu SeznamNastroju::importNastroju(Interaction& ui, const QString& vychoziAdresar)
{
    const auto vyber = ui.vyberSouborKOtevreni(filtrNastroju(), vychoziAdresar);
    if (!vyber)
        return {};
    return importNastroju(vyber->cesta);
}

TFravoPerceptronova* SeznamNastroju::zacniVyrobu(std::unique_ptr<TFravoPerceptronova> nastroj)
{
    // Any tool already being made is discarded.
    vyrabeny_ = std::move(nastroj);
    return vyrabeny_.get();
}

bool SeznamNastroju::zrusVyrobu()
{
    // True only when there was a tool to discard.
    const bool byl = vyrabeny_ != nullptr;
    vyrabeny_.reset();
    return byl;
}

TFravoPerceptronova* SeznamNastroju::dokonciVyrobu(Interaction& ui)
{
    pozadavek(vyrabeny_ != nullptr, "SeznamNastroju::dokonciVyrobu: no tool is being made");
    // Training comes before the move, so if TrenujZeVzoru throws, vyrabeny_ still holds the tool.
    vyrabeny_->TrenujZeVzoru(ui);
    return pridej(std::move(vyrabeny_));
}

} // namespace fravo
