// "Aktualizace oblasti" as the main window starts it: the checks and their messages
// before the shown sequence writes the region track of the active family.
#pragma once

namespace fravo {

class TFravoImage;

// Tells the user (through doc's Interaction) when doc is not a sequence or the
// active family is the whole picture, whose region never changes from frame to
// frame; otherwise writes the track. True when the track was written completely.
bool aktualizaceOblastiVSekvenci(TFravoImage& doc);

} // namespace fravo
