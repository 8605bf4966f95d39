// The exports of a region across a sequence: the CSV summary, the workbook with a
// sheet per chosen frame and the summary sheets, and the result picture beside them.
#pragma once

#include "core/lists.h"
#include "core/string_grid.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace fravo {

class Bitmap;
class Interaction;
class OblastVSekvenci;

// A CSV field: quoted, with its quotes doubled, when it holds the separator ";", a
// quote or a line break.
QString poleCsv(const QString& text);

// The CSV rows (fields not yet quoted): the resultant with its spread, then one row
// per chosen frame. Numbers are cut to 4 decimals and keep their exponent; a line
// that is not known gives empty fields, never a number.
std::vector<TSeznamString> tabulkaCsv(const OblastVSekvenci& o);
// That table as a file's bytes: UTF-8 with a byte-order mark (so spreadsheet
// programs read the Czech headings right), fields joined by ";", CR LF line ends.
QByteArray bajtyCsv(const OblastVSekvenci& o);

// The workbook's sheets and their names: one per chosen frame, "Souhrn", "Výsledek",
// "Specifický souhrn", "Specifický výsledek".
void listySesitu(const OblastVSekvenci& o, std::vector<TStringGrid>& listy, TSeznamString& nazvy);

// The result picture's name beside an export: the extension replaced by "bmp".
QString cestaObrazkuVysledku(const QString& soubor);

// Writing, each file atomically. Throw ChybaSouboru naming the file on failure.
void zapisCsv(const OblastVSekvenci& o, const QString& soubor);
void zapisSesit(const OblastVSekvenci& o, const QString& soubor);
void zapisObrazekVysledku(const OblastVSekvenci& o, const Bitmap& refBMP, const QString& soubor);

// The window's two exports: the save dialog (initial folder iniDir, which becomes the
// chosen file's folder), the question before replacing an existing file or picture,
// the file and the picture, and "Export dokončen" only when both were written (a
// message naming the file otherwise). The complete export needs the resultant.
// Neither ever writes over a file of the evaluation's input: the track files and
// vstupy (the sequence's frames), however the path reaches them.
void exportCsv(const OblastVSekvenci& o, const Bitmap& refBMP, QString& iniDir, Interaction& ui,
               const TSeznamString& vstupy = {});
void kompletniExport(const OblastVSekvenci& o, const Bitmap& refBMP, QString& iniDir, Interaction& ui,
                     const TSeznamString& vstupy = {});

// Whether cesta leads to one of the track files of o or to a file of vstupy.
bool jeVstupem(const QString& cesta, const OblastVSekvenci& o, const TSeznamString& vstupy);

} // namespace fravo
