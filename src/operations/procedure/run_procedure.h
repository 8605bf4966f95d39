// Replaying recorded operations on a document: one record (runProcedure), or the
// whole log of another document (AplikacePostupuJinehoSnimku).
#pragma once

#include <QString>

namespace fravo {

class TFravoImage;
class TFravoOperace;

enum class VysledekPrehrani {
    provedeno,     // recorded in doc and run
    nezaznamenano, // nothing to do: the iNeni head, an undo at the first state, a redo at the last
    vynechano,     // cannot be replayed here; doc's interaction was told why
};

// Records a copy of operace in doc (TFravoImage::zaznamenejOperaciPostupu) and runs
// the worker of its type with the copy's region and slots, or, for iZpet and iVpred,
// makes the previous or next state current; then finishes the operation.
// iUpravitPodlePostupu is recorded and nothing more.
//
// Before anything is recorded, a record is left out with a message (through
// doc.ui(), starting with kde, e.g. the file and line it came from) when it has no
// region (other than an undo or redo), when its type needs a tool or a schema it
// does not carry (schemas never survive a file), or when this program cannot replay
// its type yet. operace itself is not changed.
//
// Errors propagate: those zaznamenejOperaciPostupu throws leave doc as it was, those
// of a worker leave the state recorded so far, finished like any other operation.
VysledekPrehrani runProcedure(TFravoImage& doc, const TFravoOperace& operace, const QString& kde = {});

// Replays zdroj's log, from its head, on doc. zdroj may be doc itself: only the
// records present at the start are replayed. With doc.zobrazDilciProgress one
// window "Aplikace postupu jiného snímku." of one step per record is shown and
// polled for cancel; the workers show none of their own. Returns false when the
// user cancelled. zobrazDilciProgress is restored and the window closed also when
// an error propagates; the records replayed before it stay.
bool AplikacePostupuJinehoSnimku(TFravoImage& doc, const TFravoImage& zdroj);

} // namespace fravo
