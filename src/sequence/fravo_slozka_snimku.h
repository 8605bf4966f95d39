// A sequence made of chosen frame files of a folder.
#pragma once

#include "sequence/fravo_sekvence.h"

#include <memory>

namespace fravo {

class TFravoSlozkaSnimku final : public TFravoSekvence {
public:
    // Copies the existing files of seznam (full paths, in frame order) into a new
    // working folder "~n" of the data folder and opens seznam[indexRef] as the
    // reference frame. Throws ChybaSouboru (nothing remains of the working folder).
    static std::unique_ptr<TFravoSlozkaSnimku> create(Interaction& ui, const QString& aCestaKeZdroji,
                                                      const TSeznamString& seznam, int indexRef);

    bool snimkyPripraveny() const override { return true; }

protected:
    QString puvodniSnimek(size_t i) const override;

private:
    TFravoSlozkaSnimku(Interaction& ui, const Bitmap& bmp, const QString& zdroj, const QString& slozka);
};

} // namespace fravo
