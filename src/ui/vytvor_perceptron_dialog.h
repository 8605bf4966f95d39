// The modal dialog that shapes a new tool ("Vícevrstvá perceptronová neuronová síť"):
// the neighbourhood and input kind (and from them the number of inputs), the hidden
// layers, λ, and the learning parameters η, the number of patterns and of iterations.
#pragma once

#include "core/lists.h"
#include "neural/input_kind.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace fravo {

class Interaction;

class TFormVytvorPerceptron : public QDialog {
    Q_OBJECT

public:
    // Returns true when the user confirmed valid values; only then are the arguments
    // overwritten. Messages about bad input go to ui.
    static bool go(Interaction& ui, int32_t& apocetVstupu, TSeznamInt& apoctyNeuronuSkrytychVrstev,
                   double& alambda, double& aeta, int32_t& apocetVzoru, int32_t& aPocetIteraciUceni,
                   TTypVstupuPerceptronNeural& atypVstupu, QWidget* parent = nullptr);

    // The window of go, for callers and tests that show it themselves. ui must outlive it.
    explicit TFormVytvorPerceptron(Interaction& ui, QWidget* parent = nullptr);

    // "OK" was pressed and every field was valid.
    bool ok() const { return ok_; }
    // The values as they stand; those read from edits are valid once ok().
    int32_t pocetVstupu() const { return pocetVstupu_; }
    const TSeznamInt& skryteVrstvy() const { return skryteVrstvy_; }
    double lambda() const { return lambda_; }
    double eta() const { return eta_; }
    int32_t pocetVzoru() const { return pocetVzoru_; }
    int32_t pocetIteraci() const { return pocetIteraci_; }
    TTypVstupuPerceptronNeural typVstupu() const;

    // The inputs for a neighbourhood text ("3x3" 9, "5x5" 25, anything else 49), times
    // 3 for RGB.
    static int32_t pocetVstupuPro(const QString& okoli, bool rgb);

protected:
    // The window for a fixed input grid of pixelu pixels (a schema's): no neighbourhood
    // and no pattern count; the inputs are pixelu, times 3 for RGB.
    TFormVytvorPerceptron(Interaction& ui, int32_t pixelu, QWidget* parent);

private:
    void sestav();
    void prepocitejPocetVstupu();
    void naplnSeznam(int vybrany);
    void ButtonPridatSVClick();
    void ButtonOdebratSVClick();
    void posunVybranou(int smer);
    void ButtonOKClick();
    // A positive whole number from edit; otherwise a message naming the field, the
    // edit takes the focus and the result is false.
    bool prevezmiKladneCele(QLineEdit* edit, const QString& pole, int32_t& hodnota);

    Interaction& ui_;
    std::optional<int32_t> pixelu_; // a fixed grid instead of a neighbourhood
    bool ok_ = false;
    int32_t pocetVstupu_ = 0;
    TSeznamInt skryteVrstvy_;
    double lambda_ = 1;
    double eta_ = 1;
    int32_t pocetVzoru_ = 10;
    int32_t pocetIteraci_ = 10000;

    // Children of the window, owned by it. ComboBoxOkoli_ and EditCelkovyPocetVzoru_
    // are null for a fixed grid.
    QComboBox* ComboBoxOkoli_ = nullptr;
    QRadioButton* RadioButtonSvetelnaIntenzita_ = nullptr;
    QRadioButton* RadioButtonRGB_ = nullptr;
    QLineEdit* EditPocetVstupu_ = nullptr;
    QListWidget* ListBoxSkryteVrstvy_ = nullptr;
    QLineEdit* EditNovaSV_ = nullptr;
    QPushButton* ButtonPridatSV_ = nullptr;
    QPushButton* ButtonOdebratSV_ = nullptr;
    QPushButton* BitBtnUp_ = nullptr;
    QPushButton* BitBtnDown_ = nullptr;
    QLineEdit* EditLambda_ = nullptr;
    QLineEdit* EditCelkovyPocetVzoru_ = nullptr;
    QLineEdit* EditEta_ = nullptr;
    QLineEdit* EditPocetIteraci_ = nullptr;
    QPushButton* ButtonOK_ = nullptr;
    QPushButton* ButtonStorno_ = nullptr;
};

} // namespace fravo
