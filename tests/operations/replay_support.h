// Replaying one record on a document the way a procedure replay does: the record
// copied onto the document's own region of the same obtained index, then the type's
// worker from the replay table.
#pragma once

#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/replay_table.h"
#include "regions/region.h"

#include <gtest/gtest.h>

#include <memory>

namespace fravo::test {

inline void prehraj(TFravoImage& doc, const TFravoOperace& op, const TParametry& sloty)
{
    const Prehravac prehravac = prehravacOperace(op.typOperace);
    ASSERT_NE(prehravac, nullptr);
    std::shared_ptr<TOblast> protejsek;
    for (const auto& o : doc.aktivBitmap().listOblasti)
        if (o->getObtainedIndex() == op.oblast->getObtainedIndex())
            protejsek = o;
    ASSERT_TRUE(protejsek);
    TFravoOperace* kopie =
        doc.zaznamenejOperaci(std::make_unique<TFravoOperace>(protejsek, nullptr, op.typOperace, sloty));
    std::shared_ptr<TOblast> oblast = kopie->oblast;
    prehravac(doc, oblast, *kopie);
    doc.dokonciOperaci();
}

} // namespace fravo::test
