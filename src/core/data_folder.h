// The per-user data folder of Fravo: Konfig.ini and the working sub-folders of
// sequences and videos live there.
//
// The folder is $XDG_DATA_HOME/Fravo (usually ~/.local/share/Fravo). When the
// environment variable FRAVO_DATA_DIR is set and not empty, it names the data folder
// instead; tests and scripted runs use it to keep to a folder of their own.
//
// Nothing here changes the process's current folder: documents work on several
// threads, so every working path is built from the data folder explicitly.
#pragma once

#include <QString>

namespace fravo {

// The data folder, created (with missing parents) when it does not exist. A failure
// to create it is not reported; the first file operation inside it fails instead.
QString datovaSlozka();

// datovaSlozka() + "/Konfig.ini".
QString cestaKonfigurace();

// The sub-folder holding one lock file per running copy of the program
// (see instances.h). The cleanup never touches it.
QString slozkaInstanci(const QString& datova);

// Deletes every file directly in cesta, then removes the folder. Sub-folders are not
// entered, so a folder that still holds one stays. Failures are skipped silently;
// an empty path does nothing.
void smazSlozku(const QString& cesta);

// smazSlozku for every sub-folder directly in the data folder, except the instance
// folder; files directly in it (Konfig.ini) are kept. Symbolic links to folders are
// left alone: the cleanup never deletes anything outside the data folder. Call it
// only when pocetInstanci() says this is the only running copy.
void vycistiDatovouSlozku(const QString& datova = datovaSlozka());

} // namespace fravo
