// Writing string grids into spreadsheet files (Office Open XML, .xlsx). Each grid
// becomes one worksheet; cell (column c, row r) of the grid goes to the sheet's
// cell nazevBunky(r + 1, c + 1), stored as the text the grid holds.
//
// Files are written beside the target under a temporary name and renamed into
// place, so a failed export never leaves a half-written file or destroys an old one.
#pragma once

#include "core/lists.h"
#include "core/string_grid.h"

#include <QString>

#include <vector>

namespace fravo {

// The cell name of 1-based (radek, sloupec): (1, 1) → 'A1', (10, 3) → 'C10';
// columns past Z continue as AA, AB, …, AZ, BA, … as in every spreadsheet.
QString nazevBunky(int radek, int sloupec);

// The names the worksheets get, in order: characters a sheet name cannot hold
// ([ ] : * ? / \) become "_", apostrophes at either end are dropped, an empty name
// becomes "List" + its position, names are cut to 31 characters, and a name already
// used by an earlier sheet (ignoring case) gets " (2)", " (3)", … .
TSeznamString validSheetNames(const TSeznamString& nazvy);

// A workbook with the one worksheet nazevListu holding the grid. True when the file
// was saved; false when saving failed (missing folder, no permission). Throws
// ChybaVelikosti when the grid does not fit a worksheet (1 048 576 rows, 16 384
// columns, 32 767 characters a cell); nothing is written then.
bool exportMrizkyDoExcelu(const TStringGrid& mrizka, const QString& nazevListu,
                          const QString& nazevSouboru);

// A workbook whose first worksheet is the empty "List1" (the spreadsheet
// application's default sheet), followed by one worksheet per grid named by
// nazvyListu. False, with no file touched, when there are no grids or the counts of
// grids and names differ; otherwise as exportMrizkyDoExcelu.
bool exportDoExcelu(const std::vector<TStringGrid>& mrizky, const TSeznamString& nazvyListu,
                    const QString& nazevSouboru);

} // namespace fravo
