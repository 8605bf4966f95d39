// The dialog of the edge detection in successive cuts ("Detekce v postupných
// řezech"): the detection kind with an explanation of each, its parameter, the step
// between cuts and the flow direction in degrees and in multiples of π. It only
// collects the values; the caller runs the detection.
#pragma once

#include "core/enums.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace fravo {

class Interaction;

class TFormDetekceZmenaUroven : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog modally; on "OK" copies its values into the four arguments and
    // returns true, otherwise leaves them alone. The explanations are shown through ui.
    static bool go(TTypDetekceVRezu& atypDetekce, double& astep, double& aparametr, double& auhel, Interaction& ui,
                   QWidget* parent = nullptr);

    explicit TFormDetekceZmenaUroven(Interaction& ui, QWidget* parent = nullptr);

    bool ok() const { return ok_; }
    TTypDetekceVRezu typDetekce() const { return typDetekce_; }
    double step() const { return step_; }
    // Never negative; for the ratio at most 100.
    double parametr() const { return parametr_; }
    // Radians.
    double uhel() const { return uhel_; }

private:
    // The leaving rules: the text cleaned into a number, and the angle's other unit
    // derived from the one just left.
    void opustEdit(QLineEdit* e);
    void ButtonOKClick();

    Interaction& ui_;
    bool ok_ = false;
    TTypDetekceVRezu typDetekce_ = tdvrZmena;
    double step_ = 0;
    double parametr_ = 0;
    double uhel_ = 0;

    // Children of the dialog, owned by it.
    QRadioButton* RadioButtonZmena_ = nullptr;
    QRadioButton* RadioButtonUroven_ = nullptr;
    QRadioButton* RadioButtonPomer_ = nullptr;
    QRadioButton* RadioButtonPata_ = nullptr;
    QLineEdit* EditParametr_ = nullptr;
    QLineEdit* EditStep_ = nullptr;
    QLineEdit* EditUhelStupne_ = nullptr;
    QLineEdit* EditUhelRadiany_ = nullptr;
};

} // namespace fravo
