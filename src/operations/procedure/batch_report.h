// fravo-batch's report on stderr: on a terminal one progress bar rewritten in
// place, otherwise one plain line per finished picture; failures and the messages
// of each picture's replay as lines naming the picture.
#pragma once

#include "operations/procedure/batch.h"

#include <iosfwd>

namespace fravo {

class TerminalHlaseniDavky final : public HlaseniDavky {
public:
    // out must outlive this object.
    TerminalHlaseniDavky(std::ostream& out, bool terminal);

    void konecUlohy(const UlohaDavky& uloha, const VysledekUlohy& vysledek) override;
    void prubeh(size_t hotovo, size_t celkem, double podil) override;
    void chybaDisku(const QString& slozka, const QString& duvod) override;

    // An input that gave no job.
    void chybaVstupu(const ChybaVstupu& chyba);
    // Ends the bar line and writes the summary.
    void konec(size_t uspesnych, size_t neuspesnych);

private:
    void smazRadek();
    void radek(const QString& text);

    std::ostream& out_;
    bool terminal_;
    bool rozepsano_ = false; // a bar stands on the current line
    size_t hotovo_ = 0;
    size_t celkem_ = 0;
};

} // namespace fravo
