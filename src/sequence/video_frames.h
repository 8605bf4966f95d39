// Frames of a video as pictures: one frame as a bitmap, or a frame range written
// as numbered BMP files into a new working folder under the data folder.
#pragma once

#include "core/bitmap.h"

#include <QString>

#include <vector>

namespace fravo {

struct RozsahSnimku {
    int prvni = 1;
    int posledni = 1;
    int krok = 1;
    friend bool operator==(const RozsahSnimku&, const RozsahSnimku&) = default;
};

// The range extraction really takes from a video of delka frames (delka ≥ 1):
// all three −1 means the whole video; first and last are clamped into 1..delka;
// a zero step, or first = last, becomes 1; a step pointing away from last has its
// sign flipped.
RozsahSnimku upravRozsah(int prvni, int posledni, int krok, int delka);

// The frame numbers of a range from prvni towards posledni, both included.
std::vector<int> cislaSnimku(const RozsahSnimku& rozsah);

// The file name of frame n: ten digits with leading zeros and ".bmp".
QString jmenoSnimku(int n);

// Creates and returns a new folder in rodic named "~" + jmeno, or "~" + jmeno + k
// for the smallest k = 1, 2, … that is free (with vzdyCislo always with k). Throws
// ChybaSouboru when it cannot be made.
QString novaPracovniSlozka(const QString& rodic, const QString& jmeno, bool vzdyCislo = false);

// Frame pos of the video, pos clamped into 1..length. Throws ChybaVidea.
Bitmap getBitmap(const QString& cestaZdroj, int pos);

// Writes the frames of the range (see upravRozsah) into a new folder of the data
// folder named after the video, in one forward pass, and returns the folder.
// Throws ChybaVidea for a video that cannot be read (then no folder remains), and
// ChybaSouboru when a frame cannot be written (the folder is removed as well).
QString getFrames(const QString& cestaZdroj, int apocFrame, int akoncFrame, int astepFrame);

} // namespace fravo
