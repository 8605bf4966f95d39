// The modal dialog of conditional thresholding ("Podmíněné prahování"): two
// thresholds, the grey values of the dark and the bright class, and which class the
// undecided pixels between the thresholds join when they touch it.
#pragma once

#include "operations/threshold/threshold_text.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace fravo {

class Interaction;

class TFormPodmPrah : public QDialog {
    Q_OBJECT

public:
    // Returns true when the user confirmed four integers; only then are the
    // arguments overwritten. P1 ≤ P2 always holds: thresholds typed the other way
    // round are swapped together with their values. podminena1 is true when the
    // undecided pixels join the class of P1 (the first radio button).
    static bool go(int32_t& P1, int32_t& P2, int32_t& H1, int32_t& H2, bool& podminena1, Interaction& ui,
                   QWidget* parent = nullptr);

    // The window of go; ui belongs to the caller and must outlive the window.
    explicit TFormPodmPrah(Interaction& ui, QWidget* parent = nullptr);

    bool ok() const { return ok_; }
    // As taken by the last successful "OK"; 85, 170, 0, 255 before.
    const ParametryPodmPrahu& parametry() const { return par_; }
    bool podminena1() const { return podminena1_; }

private:
    void ButtonRovnomerneClick();
    void ButtonOKClick();

    Interaction& ui_;
    bool ok_ = false;
    ParametryPodmPrahu par_;
    bool podminena1_ = true;

    // Children of the window, owned by it.
    QLineEdit* EditP1_ = nullptr;
    QLineEdit* EditP2_ = nullptr;
    QLineEdit* EditH1_ = nullptr;
    QLineEdit* EditH2_ = nullptr;
    QRadioButton* RadioButtonZarovnat1_ = nullptr;
    QRadioButton* RadioButtonZarovnat2_ = nullptr;
};

} // namespace fravo
