// The program's line-oriented text files (procedures, region lists, tools, schemas,
// region tracks). Written as UTF-8 with CR LF after every line; read as UTF-8, or as
// Windows-1250 when the bytes are not valid UTF-8 (files written by older versions).
#pragma once

#include "core/lists.h"

#include <QString>

namespace fravo {

inline constexpr qint64 GmaxBajtuTextu = qint64(64) << 20;

// Writes the lines, each followed by CR LF, replacing cesta atomically.
// Throws ChybaSouboru when the file cannot be written; the old file then stays.
void zapisTextovySoubor(const QString& cesta, const TSeznamString& radky);

// The lines of the file without their line ends (CR LF or LF); a final line end
// adds no empty line, and a UTF-8 byte-order mark is skipped. Throws ChybaSouboru
// for a missing or unreadable file, one larger than maxBajtu, or one that is not
// text (contains NUL bytes).
TSeznamString nactiTextovySoubor(const QString& cesta, qint64 maxBajtu = GmaxBajtuTextu);

// The lines of text held in memory, decoded and split as nactiTextovySoubor does.
TSeznamString radkyZBajtu(QByteArrayView bajty);

// Decodes 8-bit Windows-1250 text; bytes the code page leaves undefined become U+FFFD.
QString zWindows1250(QByteArrayView bajty);

} // namespace fravo
