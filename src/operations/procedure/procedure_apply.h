// Replaying a procedure read from a file on one document: what "Import a aplikace
// postupu" does after the file is chosen, and what fravo-batch does per picture.
#pragma once

#include "operations/procedure/run_procedure.h"

#include <QString>

namespace fravo {

class TFravoImage;
class TFormMessageProgress;
class PristupKNastrojum;
struct Postup;
struct SkupinaPostupu;

// The caption of the window a procedure file's replay shows.
inline QString titulekAplikacePostupu()
{
    return QStringLiteral("Aplikace postupu");
}

// Replays one group on doc: the region read back from its text into a temporary
// family, the tool from its line through nastroje (none without nastroje, or when
// the line builds no tool), then runProcedure of a temporary record. doc keeps only
// its own copies. Messages start with the file and the group's record line.
VysledekPrehrani prehrajSkupinu(TFravoImage& doc, const Postup& postup, const SkupinaPostupu& skupina,
                                PristupKNastrojum* nastroje);

// Replays postup's groups on doc in order with the workers' own progress windows
// switched off (doc.zobrazDilciProgress restored afterwards). Before each group
// progress (null: none) takes one step labelled "k/total"; a cancel there ends the
// replay and gives false. An error while replaying a group stops the replay as
// ChybaSouboru naming the file, the line and the cause; the groups replayed before
// it stay in doc. A procedure with a malformed group throws so after replaying the
// groups before it.
bool aplikujPostup(TFravoImage& doc, const Postup& postup, PristupKNastrojum* nastroje,
                   TFormMessageProgress* progress);

} // namespace fravo
