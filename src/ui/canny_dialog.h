// The modal dialog of the Canny edge detector ("Cannyho hranový detektor"): the
// sigma of the Gaussian smoothing and the low and high thresholds of the hysteresis.
// It only collects the values; running the detector is the caller's business.
#pragma once

#include <QDialog>

class QLineEdit;

namespace fravo {

class Interaction;

class TFormCanny : public QDialog {
    Q_OBJECT

public:
    // Returns true when the user confirmed a sigma in [1, 1.4] and both thresholds in
    // [0, 255]; only then are adI, ahI and asigma overwritten. The low threshold may
    // exceed the high one.
    static bool go(double& adI, double& ahI, double& asigma, Interaction& ui, QWidget* parent = nullptr);

    // The window of go; ui belongs to the caller and must outlive the window.
    explicit TFormCanny(Interaction& ui, QWidget* parent = nullptr);

    bool OK() const { return OK_; }
    // Each value as last accepted by "OK", checked in the order sigma, low, high;
    // 0 before its first acceptance. All three are current once OK() is true.
    double dI() const { return dI_; }
    double hI() const { return hI_; }
    double sigma() const { return sigma_; }

private:
    // Takes the edit's value into hodnota, or tells why not, puts hodnota back into
    // the edit and gives it the focus.
    bool prevezmi(QLineEdit* edit, double min, double max, double& hodnota);
    void ButtonOKClick();

    Interaction& ui_;
    bool OK_ = false;
    double dI_ = 0;
    double hI_ = 0;
    double sigma_ = 0;

    // Children of the window, owned by it.
    QLineEdit* EditSigma_ = nullptr;
    QLineEdit* EditDolniIntenzita_ = nullptr;
    QLineEdit* EditHorniIntenzita_ = nullptr;
};

} // namespace fravo
