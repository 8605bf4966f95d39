// fravo-batch with videos and frame sets: the options that reach beyond single
// pictures, taken off the command line before the picture batch reads the rest.
//
//     --frames FIRST:LAST:STEP   frames of every video input (default: all)
//     --avi                      each video's or folder's processed frames as DIR/<name>.avi
//     --repeat N                 with --avi, every frame N times (default 2)
//     --shard K/N                only inputs K, K + N, K + 2N, … (1 ≤ K ≤ N) in the order given
//
// A video input (any input file that is not a BMP, JPG or PNG picture) becomes one
// job per frame, written as DIR/<video name>/<10-digit frame number>.<format>.
#pragma once

#include <QStringList>

#include <iosfwd>
#include <optional>

namespace fravo {

struct ProstrediDavky;

struct NastaveniSekvenci {
    int prvni = -1, posledni = -1, krok = -1; // -1:-1:-1 is every frame
    bool avi = false;
    int opakovani = 2;
    int shard = 1, shardu = 1;
};

// Removes the options above from argumenty and returns them. Throws Chyba with an
// English text for a malformed value.
NastaveniSekvenci vyjmiVolbySekvenci(QStringList& argumenty);

// The inputs of shard k of n: positions k, k + n, … (1-based) of vstupy.
QStringList vstupyShardu(const QStringList& vstupy, int k, int n);

// Whether fravo-batch takes the input file as a video (not a picture by extension).
bool jeVideoVstup(const QString& cesta);

// The whole fravo-batch program (fravoBatch with videos, AVI output and shards).
int fravoBatchSekvenci(const QStringList& argumenty, std::ostream& out, std::ostream& err,
                       const ProstrediDavky& prostredi);

} // namespace fravo
