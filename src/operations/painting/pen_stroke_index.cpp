#include "operations/painting/pen_stroke_index.h"

namespace fravo {

void PenStrokeIndex::vyprazdni()
{
    body_.clear();
    zaindexovano_ = 0;
}

void PenStrokeIndex::dozen(const TSeznamBodu& hranice)
{
    // The ends of the indexed prefix tell a list that was emptied and refilled apart
    // from one that only grew.
    const bool stejnyZacatek = zaindexovano_ == 0
                               || (hranice.size() >= zaindexovano_ && hranice.front() == prvni_
                                   && hranice[zaindexovano_ - 1] == posledni_);
    if (!stejnyZacatek)
        vyprazdni();
    for (size_t i = zaindexovano_; i < hranice.size(); ++i)
        body_.insert(klic(hranice[i]));
    zaindexovano_ = hranice.size();
    if (zaindexovano_ > 0) {
        prvni_ = hranice.front();
        posledni_ = hranice.back();
    }
}

bool PenStrokeIndex::pridej(TSeznamBodu& hranice, TBod bod)
{
    dozen(hranice);
    if (!body_.insert(klic(bod)).second)
        return false;
    hranice.push_back(bod);
    zaindexovano_ = hranice.size();
    posledni_ = bod;
    if (zaindexovano_ == 1)
        prvni_ = bod;
    return true;
}

} // namespace fravo
