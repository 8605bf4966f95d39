// The tools known to the running program, as the main window keeps them: the owned
// list, the active tool, the counter that numbers new tools, and the tool whose
// training patterns are being clicked in. Everything here is engine work; the window
// only forwards its buttons and refreshes its controls from what this reports.
#pragma once

#include "neural/fravo_perceptronova.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

namespace fravo {

class Interaction;
class TFravoImage;

class SeznamNastroju {
public:
    SeznamNastroju() = default;
    SeznamNastroju(const SeznamNastroju&) = delete;
    SeznamNastroju& operator=(const SeznamNastroju&) = delete;

    // All tools in the order they came, owned here and shared with the records that use them.
    const std::vector<std::shared_ptr<TFravoPerceptronova>>& nastroje() const { return seznam_; }
    // The list's own handle of nastroj, for a record to share; null when it is not here.
    std::shared_ptr<const TFravoPerceptronova> sdileny(const TFravoPerceptronova* nastroj) const;
    int pocet() const { return int(seznam_.size()); }
    // Position of nastroj in the list, -1 when it is not there.
    int index(const TFravoPerceptronova* nastroj) const;

    // The selected tool, nullptr when there is none.
    TFravoPerceptronova* aktivNastroj() const { return aktivNastroj_; }
    // nastroj must be in the list (or nullptr).
    void nastavAktivNastroj(TFravoPerceptronova* nastroj);

    // Appends a tool, makes it active and returns it.
    TFravoPerceptronova* pridej(std::unique_ptr<TFravoPerceptronova> nastroj);

    // The counter that numbers new tools: 0 at start, the first dalsiIDNastroje is 1.
    int IDNastroje() const { return IDNastroje_; }
    int dalsiIDNastroje() { return ++IDNastroje_; }
    // The name of a new tool: the next number, then "-" and zadany when it is not empty.
    QString nazevNovehoNastroje(const QString& zadany);

    // A loaded tool whose text form equals text becomes active and the result is
    // nullptr. Otherwise a tool read from text is appended, made active and returned;
    // nullptr (nothing changes) when text is not a tool.
    TFravoPerceptronova* nastrojZTextu(const QString& text);
    // The same, but answering with the tool the text names whether it was loaded
    // already or has just been read (procedure replay needs the tool either way).
    TFravoPerceptronova* nastrojPodleTextu(const QString& text);

    // Deletes the active tool unless a log of one of dokumenty uses it; then ui is told
    // "Nástroj je použit v postupu některého z obrázků. Proto jej nelze smazat." and
    // nothing changes. After a deletion the first remaining tool (if any) is active.
    // False when nothing was deleted (also without an active tool).
    bool smazAktivniNastroj(Interaction& ui, std::span<const TFravoImage* const> dokumenty);

    // --- tool files
    // Writes every tool's text, one per line, in list order, to
    // cestaExportuNastroju(cesta) and returns that path. Throws ChybaSouboru.
    QString exportNastroju(const QString& cesta) const;
    struct VysledekImportu {
        int pridano = 0;   // tools added to the list
        int nalezeno = 0;  // lines naming a loaded tool (it became active)
        int vynechano = 0; // lines that are not a tool text
        TSeznamInt vynechaneRadky; // their numbers, from 1
    };
    // Reads the file through nastrojZTextu line by line; nothing happens unless
    // lzeImportovatNastroje(cesta). The whole file is read before anything changes:
    // an unreadable file throws ChybaSouboru and leaves the list as it was.
    VysledekImportu importNastroju(const QString& cesta);
    // The same with the file choosers ("*.txt", starting in vychoziAdresar); false when
    // the user cancelled.
    bool exportNastroju(Interaction& ui, const QString& vychoziAdresar) const;
    VysledekImportu importNastroju(Interaction& ui, const QString& vychoziAdresar);

    // --- the tool being made (the pattern input of the main window)
    TFravoPerceptronova* vyrabenyNastroj() const { return vyrabeny_.get(); }
    // Starts collecting patterns for nastroj; an unfinished tool is discarded.
    TFravoPerceptronova* zacniVyrobu(std::unique_ptr<TFravoPerceptronova> nastroj);
    // Discards the unfinished tool; false when there was none.
    bool zrusVyrobu();
    // Trains the tool being made on its patterns, appends it and makes it active.
    TFravoPerceptronova* dokonciVyrobu(Interaction& ui);

private:
    std::vector<std::shared_ptr<TFravoPerceptronova>> seznam_;
    TFravoPerceptronova* aktivNastroj_ = nullptr;
    int IDNastroje_ = 0;
    std::unique_ptr<TFravoPerceptronova> vyrabeny_;
};

} // namespace fravo
