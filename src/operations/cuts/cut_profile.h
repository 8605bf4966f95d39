// The colour profile along a region's outline, as the cut window shows and exports
// it: the outline's pixels, the N × 256 graph of their channels, the read-out of one
// pixel, and the two exports (the graph as a picture, the numbers as CSV). Nothing
// here changes the document or records anything.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"

#include <QString>

#include <optional>

namespace fravo {

class Interaction;
class TFravoImage;

// The active region's outline pixels in the order of its outline iterator, or
// nothing when no region is active or the whole-image family is.
std::optional<TSeznamBodu> hraniceAktivniOblasti(const TFravoImage& doc);

// Which curves the graph draws.
struct KrivkyRezu {
    bool I = true;
    bool R = true;
    bool G = true;
    bool B = true;
};

// One outline pixel as the read-out shows it. A pixel off the picture reads black.
struct BodRezu {
    int32_t index = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t I = 0; // trunc((R + G + B) / 3)
    int32_t R = 0;
    int32_t G = 0;
    int32_t B = 0;
};
BodRezu bodRezu(const Bitmap& bmp, const TSeznamBodu& body, size_t index);

inline constexpr int GvyskaGrafuRezu = 256;

// A black picture of body.size() × 256 pixels; in column d the value v of pixel d
// stands in row 255 − v. The chosen channels add red $0000FF, green $00FF00 and blue
// $FF0000 into their pixel (equal channels share it: R = G gives yellow, all three
// white); the intensity is then drawn white over whatever its pixel held. An empty
// outline gives an empty picture.
Bitmap grafRezu(const Bitmap& bmp, const TSeznamBodu& body, KrivkyRezu krivky);

// The profile as lines of CSV: a header, then "index;X;Y;I;R;G;B" per outline pixel.
TSeznamString profilRezuCSV(const Bitmap& bmp, const TSeznamBodu& body);

// The export dialogs: a file chosen in iniDir (which becomes the chosen file's
// folder, also when the export goes no further), the question before an existing file
// is replaced (keeping both writes under a free "_n" name), the refusal of the file
// the document was opened from (vstup), the write through a temporary name, and the
// closing message. Errors of the write are told through ui. True when a file was
// written.
bool exportGrafuRezu(Interaction& ui, const Bitmap& graf, QString& iniDir, const QString& vstup);
bool exportProfiluRezu(Interaction& ui, const Bitmap& bmp, const TSeznamBodu& body, QString& iniDir,
                       const QString& vstup);

} // namespace fravo
