// Where the region track of a family lives: one text file per frame, written by the
// sequence's region update, read back by the evaluation of a region across a
// sequence, and deleted with the family. Every document has its own working folder
// (a sequence its frame folder, a single picture the data folder), so two sequences
// tracking the same obtained index never write into one folder.
#pragma once

#include <QString>

namespace fravo {

// "OI" followed by the obtained index in decimal, with a minus sign when negative.
QString nazevStopyOblasti(int obtainedIndex);
// The track folder of obtainedIndex inside pracovniSlozka.
QString slozkaStopyOblasti(const QString& pracovniSlozka, int obtainedIndex);
// The track file of one frame: the frame's file name without its extension, ".txt".
QString souborStopyOblasti(const QString& slozkaStopy, const QString& cestaSnimku);

} // namespace fravo
