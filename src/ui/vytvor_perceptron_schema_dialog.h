// The network dialog of a new schema: the tool dialog's network and learning controls
// over a fixed grid (the reference pattern's width × height pixels, times 3 for RGB),
// with the grid's size, a random ID and an optional name.
#pragma once

#include "ui/vytvor_perceptron_dialog.h"

namespace fravo {

class TFormVytvorPerceptronSchema : public TFormVytvorPerceptron {
    Q_OBJECT

public:
    // True when the user confirmed valid values; only then are the arguments
    // overwritten. name is the ID, followed by " - " and the typed name when one was
    // typed.
    static bool go(Interaction& ui, int32_t aSirka, int32_t aVyska, QString& name, int32_t& pocetVstupu,
                   TSeznamInt& apoctyNeuronuSkrytychVrstev, double& alambda, double& aeta,
                   int32_t& aPocetIteraciUceni, TTypVstupuPerceptronNeural& atypVstupu, QWidget* parent = nullptr);

    // The window of go; ui must outlive it. Draws the ID from the thread's generator.
    TFormVytvorPerceptronSchema(Interaction& ui, int32_t aSirka, int32_t aVyska, QWidget* parent = nullptr);

    // The ID and the typed name as go returns them.
    QString nazev() const;

private:
    QLineEdit* EditID_ = nullptr;
    QLineEdit* EditNazev_ = nullptr;
};

} // namespace fravo
