// The modal dialog of the square-neighbourhood filter ("Nelineární filtr"): the
// neighbourhood's radius and whether each channel takes the minimum, the maximum or
// the middle of the two ("Modus").
#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;
class QRadioButton;

namespace fravo {

class Interaction;

class TFormNelinearniFiltr : public QDialog {
    Q_OBJECT

public:
    // Returns true when the user confirmed a radius that is a whole number 0 or
    // more; only then are typ (0 minimum, 1 maximum, 2 mid-range) and polomerOkoli
    // overwritten.
    static bool go(uint8_t& typ, int32_t& polomerOkoli, Interaction& ui, QWidget* parent = nullptr);

    // The window of go; ui belongs to the caller and must outlive the window.
    explicit TFormNelinearniFiltr(Interaction& ui, QWidget* parent = nullptr);

    bool OK() const { return OK_; }
    // Set by a successful "OK"; 0 and 3 before.
    uint8_t typ() const { return typ_; }
    int32_t polomerOkoli() const { return polomerOkoli_; }

private:
    void ButtonOKClick();

    Interaction& ui_;
    bool OK_ = false;
    uint8_t typ_ = 0;
    int32_t polomerOkoli_ = 3;

    // Children of the window, owned by it.
    QLineEdit* EditPolomerOkoli_ = nullptr;
    QRadioButton* RadioButtonMinimum_ = nullptr;
    QRadioButton* RadioButtonMaximum_ = nullptr;
    QRadioButton* RadioButtonModus_ = nullptr;
};

} // namespace fravo
