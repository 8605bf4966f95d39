// "He směry": the direction in which helium bubbles move, from three successive
// frames. Every bubble of the first frame is joined to the bubble of the second and
// the bubble of the third that continue it best (short, even steps, little turn):
// a red stroke to the second, a lime stroke on to the third, each ending in a dot.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"

namespace fravo {

class Interaction;
class TFravoSekvence;

// The dark blobs (R + G + B < 3 · prah) of the whole frame, found in raster order
// and grown as the bubble detection grows them; blobs of at most minimum pixels
// are dropped and each kept blob has its middle pixel first. Shows ui's window
// "Detekce bublin" meanwhile (closing it changes nothing).
TSeznamOblasti najdiBubliny(Interaction& ui, const Bitmap& snimek, int minimum, int prah);

// Up to k first points of the bubbles, nearest to (x, y) first. Of candidates at one
// squared distance the one later in the list comes first (the list being
// reordered as points are taken out of it).
TSeznamBodu nejblizsiBody(int x, int y, int k, const TSeznamOblasti& bubliny);

// The picture of one triple: snimek0 with a stroke pair from each of its bubbles.
Bitmap obrazHeSmeru(Interaction& ui, const Bitmap& snimek0, const Bitmap& snimek1, const Bitmap& snimek2);

// Frames i, i + 1, i + 2 of the sequence (unprocessed): bmpCil becomes their
// picture, which is also saved beside frame i as its name with "Result" before the
// extension, in the frame's own format. False when there is no such triple.
bool HeSmery(const TFravoSekvence& sekvence, int indexSnimku, Bitmap& bmpCil);

} // namespace fravo
