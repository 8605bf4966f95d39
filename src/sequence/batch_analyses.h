// fravo-batch --analyse: the sequence analyses without a window.
//
//     fravo-batch --analyse KIND SEQUENCE... --out DIR [--procedure FILE]
//                 [--true-colour 0xRRGGBB] [--false-colour 0xRRGGBB] [--frames F:L:S]
//
// A SEQUENCE is a folder of frames (BMP, JPG, PNG, in name order) or a video. The
// results of each go into DIR/<sequence name>/:
//     piv               piv-<i>.bmp and piv-<i>.csv for frames i and i + 1
//     he-smery          he-smery-<i>.bmp for frames i, i + 1, i + 2
//     pixel-count:P     pixel-count.bmp: --true-colour where at least P % of the
//                       processed frames have it, elsewhere --false-colour
//     track:INDEX       track-<INDEX>/<frame name>.txt: the region of obtained index
//                       INDEX of each processed frame, one line
//     shape:INDEX       the track as above, then shape.csv, shape.xlsx, shape.bmp and
//                       shape.svg: the region evaluated across the track
// with i counted from 1 and written as 10 digits. The kinds that work on processed
// frames replay --procedure on every frame first; the others read the frames as
// they are.
#pragma once

#include "core/types.h"

#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>

namespace fravo {

struct ProstrediDavky;

struct NastaveniAnalyzy {
    QString druh;     // the kind's name, "piv", "pixel-count", …
    QString parametr; // what follows its ":" (empty when none)
    QStringList sekvence;
    QString vystup;
    QString postup;   // the procedure file; empty when not given
    TColor barvaTrue = 0xFFFFFF;
    TColor barvaFalse = 0x000000;
    int prvni = -1, posledni = -1, krok = -1; // frames of videos; -1:-1:-1 is every frame
};

// Whether the command line asks for an analysis (--analyse before any "--").
bool jeAnalyza(const QStringList& argumenty);

// Reads the command line above. Throws Chyba with an English text for an unknown
// kind or option, a missing or malformed value, a kind that needs --procedure
// without it, or no sequence.
NastaveniAnalyzy ctiArgumentyAnalyzy(const QStringList& argumenty);

// The lines --help adds for the analyses.
QString napovedaAnalyz();

// The whole run; exit status as for the picture batch: 0 when every sequence was
// analysed, 1 when any failed, 2 for bad usage or an unreadable procedure.
int fravoBatchAnalyz(const QStringList& argumenty, std::ostream& out, std::ostream& err,
                     const ProstrediDavky& prostredi);

} // namespace fravo
