// Reading a region track back: one text file per frame, each holding the text form of
// the region that an operation derived in that frame. Any shape is read through the
// region text reader; the evaluation works on its outline.
#pragma once

#include "core/lists.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fravo {

class TOblast;

// The region's outline in walking order: its boundary iteration, at most
// pocetBodu() + 1 points.
TSeznamBodu obrysOblasti(const TOblast& oblast);

// One frame of a track.
struct SnimekStopy {
    QString soubor;      // the track file's name, without its folder
    QString cesta;       // the track file's path
    int cisloSnimku = 0; // 1-based position of the frame in the sequence
    TSeznamBodu obrys;   // the region's outline in walking order
    // The region's bounding box, both ends inclusive.
    int32_t pocX = 0, pocY = 0, koncX = 0, koncY = 0;
};

// The frames of the track in slozka, its "*.txt" files taken in name order. A frame's
// number is the position (from 1) of the frame in snimky whose track file it is, or,
// for a file no frame of snimky names, its position in the folder.
//
// Throws Chyba with a message for a missing folder or one without a track file, and
// one naming the file for a file that cannot be read or holds no region with an
// outline (ChybaSouboru, ChybaTextuOblasti, ChybaVelikosti as the readers throw them).
std::vector<SnimekStopy> nactiStopuOblasti(const QString& slozka, const TSeznamString& snimky = {});

} // namespace fravo
