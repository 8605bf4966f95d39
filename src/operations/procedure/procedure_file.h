// Procedure files: one group of three lines per recorded operation, in log order
// from the head (the head itself left out, undo and redo records kept):
//     1. the record's region in the region text form, or an empty line;
//     2. the record's tool in the tool text form, or an empty line;
//     3. the record's text form, "z:<type>:" and the 16 slots each ended by ":".
// Reals in the slots follow the user's locale; a file may come from a system with
// the other decimal separator (see ctiPostup). Schemas are not written.
#pragma once

#include "core/enums.h"
#include "core/lists.h"
#include "core/parametry.h"
#include "regions/region_text.h"

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace fravo {

class TFravoImage;
class PristupKNastrojum;

// A group's region, built from its text by the first replay that needs it and from
// then on shared by every document that replays the group: replaying only reads the
// record's region (a document takes a copy of it), so threads may share it. Reading
// the file only checks the text, so a procedure that is refused never fills a region.
class OblastSkupiny {
public:
    // The region of text (empty when the text holds none). Throws what strToOblast
    // throws; a later call then tries again.
    const NactenaOblast& oblast(const QString& text) const;

private:
    mutable std::once_flag hotovo_;
    mutable NactenaOblast oblast_;
};

// One group as read from the file. Tools stay text: each job builds its own, since a
// tool is not only read while it is applied.
struct SkupinaPostupu {
    int radek = 0;        // the file line (from 1) the group starts on
    QString textOblasti;  // empty: the record has no region
    QString textNastroje; // empty: the record has no tool
    TTypOperace typ = iNeni;
    TParametry par;
    std::shared_ptr<OblastSkupiny> sdilenaOblast = std::make_shared<OblastSkupiny>();

    const NactenaOblast& oblast() const { return sdilenaOblast->oblast(textOblasti); }
};

// A procedure file read once, then replayed on any number of documents. Nothing in
// it changes after reading, so threads may share it.
struct Postup {
    QString soubor;
    // Whole groups of three lines in the file, well-formed or not.
    int pocetSkupin = 0;
    // The well-formed groups before the first malformed one.
    std::vector<SkupinaPostupu> skupiny;

    // The first malformed group: the line at fault and what was wrong with it.
    struct Vada {
        int radek = 0;
        QString popis;
    };
    std::optional<Vada> vada;
    // The line a final group of fewer than three lines starts on (a file cut short
    // loses its last operation); such a group is not replayed.
    std::optional<int> neuplnaSkupina;
    // Where a batch job's random draws start from, with the picture's path: the
    // file's lines (their text, whatever the line ends), or what --seed gave.
    uint64_t semeno = 0;

    // "<soubor>, řádek <n>: <popis>" for the vada.
    QString popisVady() const;
};

// Reads the lines of a procedure file. Groups start at lines 0, 3, 6, …; a final
// group of fewer than three lines is ignored. In the record line, piece 0 must be
// "z" and piece 1 a valid type; piece i + 2 is slot i as text (an empty piece an
// empty slot), and slots beyond the pieces of a short line hold the integer 0.
// The slots the type's replay reads are checked as its description says (a bad
// number, a list item that is not a number, a filter matrix without 25 elements);
// numbers written with either "." or "," as the decimal separator are rewritten
// with the user's separator, so a file from a system with the other locale replays
// unchanged. A region line that is broken region text (ChybaTextuOblasti,
// ChybaVelikosti, by overTextOblasti: checked, not built) is a fault; one that is no region text at all gives a group
// without a region. A tool line must be empty or a tool text. Reading stops at the
// first fault, which lands in Postup::vada.
Postup ctiPostup(const TSeznamString& radky, const QString& soubor);

// The file's lines (UTF-8 or Windows-1250, CR LF or LF) through ctiPostup. Throws
// ChybaSouboru when the file cannot be read.
Postup nactiPostup(const QString& cesta);

// The lines exportPostupu writes for doc's log. nastroje gives the tools' text form;
// without it, a record that uses a tool throws Chyba.
TSeznamString radkyPostupu(const TFravoImage& doc, const PristupKNastrojum* nastroje);

// Writes doc's log as a procedure file, replacing an existing one, and returns the
// path written: ".txt" is appended unless the extension already is TXT in any case.
// Throws ChybaSouboru when the file cannot be written.
QString exportPostupu(const TFravoImage& doc, const QString& jmenoSouboru, const PristupKNastrojum* nastroje);

// jmenoSouboru as exportPostupu names the file.
QString jmenoSouboruPostupu(const QString& jmenoSouboru);

} // namespace fravo
