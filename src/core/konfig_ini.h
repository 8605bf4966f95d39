// Konfig.ini: what the main window keeps between runs. It is not INI syntax but nine
// plain lines, one value each:
//   1-7  the colours of the seven custom swatches, as decimal TColor integers
//   8    the folder offered by open dialogs
//   9    the folder offered by save dialogs
// Written as UTF-8 with CR LF; older files in Windows-1250 still read (text_file.h).
#pragma once

#include "core/lists.h"
#include "core/types.h"

#include <QString>
#include <QStringList>

#include <array>

namespace fravo {

inline constexpr int GpocetVlastnichBarev = 7;
inline constexpr TColor GbilaBarva = 0xFFFFFF;

struct KonfigIni {
    std::array<TColor, GpocetVlastnichBarev> vlastniBarvy{GbilaBarva, GbilaBarva, GbilaBarva, GbilaBarva,
                                                           GbilaBarva, GbilaBarva, GbilaBarva};
    QString vychoziAdresarLoad;
    QString vychoziAdresarSave;
    friend bool operator==(const KonfigIni&, const KonfigIni&) = default;
};

struct NactenaKonfigurace {
    // Whatever could be read; the rest keeps the defaults above.
    KonfigIni hodnoty;
    // Messages for the user, at most one per kind of trouble; empty when all was well.
    QStringList problemy;
};

// Reads the file at cesta. A missing file is first created with seven white colours
// and vychoziSlozka as line 8 (no line 9, so the save folder stays empty until the
// next ulozKonfigIni). Reading stops quietly at the end of a short file. A colour line
// that is not a whole number in 0..0xFFFFFF leaves that swatch white; all such lines
// are reported together in one message. A file that cannot be created or read gives
// one message and the defaults. Never throws.
NactenaKonfigurace nactiKonfigIni(const QString& cesta, const QString& vychoziSlozka);

// The values in the lines of a file read as above; cesta only names the file in
// the message. Never throws.
NactenaKonfigurace ctiKonfigIni(const TSeznamString& radky, const QString& cesta);

// Rewrites the file with all nine lines (atomically). Throws ChybaSouboru.
void ulozKonfigIni(const QString& cesta, const KonfigIni& konfigurace);

} // namespace fravo
