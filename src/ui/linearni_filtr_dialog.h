// The modal dialog of the 5 × 5 linear filter ("Lineární filtr"): a grid of weights,
// a denominator every weight is divided by, and preset filters that fill both.
//
// The grid is laid out as the neighbourhood: rows dy = −2..2 from the top, columns
// dx = −2..2 from the left. Cell (dx, dy) is the edit "Edit" + dx + dy with a
// negative offset written "M" and its size ("EditM2M2" top left, "Edit00" the
// centre, "Edit1M2" one right of the centre in the top row).
#pragma once

#include "core/lists.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace fravo {

class Interaction;

class TFormLinearniFiltr : public QDialog {
    Q_OBJECT

public:
    // Returns true when the user confirmed a grid of reals with a non-zero
    // denominator; only then is matice overwritten, already divided by it.
    static bool go(TMatice& matice, Interaction& ui, QWidget* parent = nullptr);

    // The window of go; ui belongs to the caller and must outlive the window.
    explicit TFormLinearniFiltr(Interaction& ui, QWidget* parent = nullptr);

    bool ok() const { return ok_; }
    // Set by a successful "OK"; all zero before.
    const TMatice& matice() const { return matice_; }

    // The object name of the cell (dx, dy), both −2..2.
    static QString jmenoBunky(int dx, int dy);

private:
    void ButtonVynulujClick();
    void predvolba(size_t index);
    void ButtonOKClick();

    Interaction& ui_;
    bool ok_ = false;
    TMatice matice_{};

    // Children of the window, owned by it. bunky_[(dy + 2)·5 + (dx + 2)].
    std::array<QLineEdit*, 25> bunky_{};
    QLineEdit* EditJmenovatel_ = nullptr;
};

} // namespace fravo
