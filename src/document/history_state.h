// One state of a document's history: the picture, the regions that exist in it and
// the record of the operation that made it.
#pragma once

#include "core/bitmap.h"

#include <memory>
#include <vector>

namespace fravo {

class TOblast;
class TFravoOperace;

struct TFravoBitmap {
    Bitmap bmp;
    // At most one region per family in normal use; regions are shared with other
    // states and with log records.
    std::vector<std::shared_ptr<TOblast>> listOblasti;
    // The creating record, owned by the document's log.
    TFravoOperace* OperaceVzniku = nullptr;

    void addOblast(std::shared_ptr<TOblast> oblast) { listOblasti.push_back(std::move(oblast)); }
};

} // namespace fravo
