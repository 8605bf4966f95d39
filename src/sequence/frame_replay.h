// A recorded procedure replayed on many frame files, each frame in its own
// document: what "Upravit podle referenčního snímku" does for a sequence.
#pragma once

#include "document/operation.h"

#include <QString>

#include <functional>
#include <vector>

namespace fravo {

class Interaction;
class TFravoImage;

struct UpravaSnimku {
    QString vstup;  // the frame file
    QString vystup; // where its processed picture goes
};

// Whether replaying a record of this type draws random numbers; a procedure with one
// is replayed on one thread, in frame order, so its results do not depend on how the
// frames fall on threads.
bool cerpaNahodu(TTypOperace typ);

// Replays zaznamy (iNeni records are skipped) on every frame and saves each result
// as its vystup, overwriting. Progress: ui's double window "Duplikace úprav", one
// upper step "Snímek i / n" per frame and one lower step "Operace c / m" per record.
//
// With vlakna > 1 (and no record that draws random numbers) frames are replayed side
// by side on that many threads; the window is still stepped in frame order on the
// calling thread, which keeps it responsive meanwhile. The files are the same bytes
// whatever the number of threads.
//
// Returns false when the user closed the window: frames finished before stay
// written, no frame is left half-written. Messages the replays gave (records left
// out) are shown once each at the end. The first error in frame order is rethrown
// after every thread stopped.
//
// poUlozeni, when given, sees each frame's document after its picture was saved
// (frame index, document); it runs on the thread that replayed the frame, so it
// must only touch what belongs to that frame.
using PoUlozeniSnimku = std::function<void(size_t, const TFravoImage&)>;
bool prehrajNaSnimcich(const std::vector<TFravoOperace>& zaznamy, const std::vector<UpravaSnimku>& snimky,
                       Interaction& ui, int vlakna, const PoUlozeniSnimku& poUlozeni = {});

} // namespace fravo
