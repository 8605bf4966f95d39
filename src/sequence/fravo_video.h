// A sequence made of a frame range of a video.
#pragma once

#include "sequence/fravo_sekvence.h"

#include <memory>

namespace fravo {

class TFravoVideo final : public TFravoSekvence {
public:
    // Extracts the frames apocFrame, apocFrame + astepFrame, … akoncFrame (as
    // getFrames clamps them) into a working folder. The reference frame is the
    // extracted frame nearest to the middle round((first + last) / 2), and indexRef
    // its position in the frame list. diference := astepFrame. Throws ChybaVidea for
    // an unreadable video and leaves no folder behind.
    static std::unique_ptr<TFravoVideo> create(Interaction& ui, const QString& aCesta, int apocFrame,
                                               int akoncFrame, int astepFrame);

    bool snimkyPripraveny() const override { return true; }

private:
    TFravoVideo(Interaction& ui, const Bitmap& bmp, const QString& zdroj, const QString& slozka);
};

} // namespace fravo
