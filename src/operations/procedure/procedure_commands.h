// The main window's "Export postupu" and "Import a aplikace postupu" for its active
// document, with their file choosers and messages going through doc.ui(). The main
// window passes its default save folder and its tool list's access.
#pragma once

#include <QString>

namespace fravo {

class TFravoImage;
class PristupKNastrojum;

// Asks for a file ("*.txt", starting in vychoziAdresarSave), names it as
// exportPostupu will (".txt" added when the extension is not TXT), and when that
// file exists asks whether to replace it ("Soubor "…" už existuje."): replace, or
// keep it and add "_n" until the name is free, or give up. Then writes doc's log.
// Returns the path written; empty when the user gave up or writing failed (the
// user is then told why).
QString exportPostupuPrikaz(const TFravoImage& doc, const QString& vychoziAdresarSave,
                            const PristupKNastrojum* nastroje);

// Asks for a procedure file ("*.txt", starting in vychoziAdresarSave), reads it and
// replays it on doc with one window "Aplikace postupu" of one step per group,
// polled for cancel, and no windows of the workers. A file that cannot be read, a
// malformed group or an error while replaying a group ends the command with a
// message naming the file and line; the groups replayed before stay. Tools named in
// the file come from nastroje (may be null: then records have no tool). Returns true
// after a complete run, when the main window refreshes itself.
bool importAAplikacePostupu(TFravoImage& doc, const QString& vychoziAdresarSave, PristupKNastrojum* nastroje);

} // namespace fravo
