// The frame of a painting worker that shows no progress window: the region is
// prepared as for any operation (the whole-image region sizes the state's picture)
// and the document is marked changed on leaving, also by an error.
#pragma once

#include "document/fravo_image.h"

#include <memory>

namespace fravo::detail {

class QuietRun {
public:
    QuietRun(TFravoImage& doc, std::shared_ptr<TOblast>& oblast)
        : doc_(doc)
    {
        doc_.pripravOblast(oblast);
    }
    ~QuietRun() { doc_.nastavUpraveno(); }
    QuietRun(const QuietRun&) = delete;
    QuietRun& operator=(const QuietRun&) = delete;

private:
    TFravoImage& doc_;
};

} // namespace fravo::detail
