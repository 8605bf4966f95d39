// The modal dialog of the per-channel gain ("Změna RGB intenzit"): which channels
// change and by what factor, whether and how the intensity is kept, with a preview
// of the active region drawn by the same rule the operation runs.
//
// Edits take percent. A factor edit is writable only while its channel is checked;
// leaving it takes the typed value, or tells the user through the Interaction why
// not and puts the current factor back.
#pragma once

#include "core/bitmap.h"
#include "operations/colour/rgb_gain.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fravo {

class Interaction;

class TFormZmenaRGBIntenzit : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog over the preview bmp, whose pixels with a black maska pixel
    // belong to the region (both of the region's bounding box size). Returns true when
    // the user confirmed with at least one factor other than 1; only then is vysledek
    // overwritten, with the factors of unchecked channels set to 1. Messages about bad
    // input go to ui.
    static bool go(const Bitmap& bmp, const Bitmap& maska, Interaction& ui, ParametryZmenyRGB& vysledek,
                   QWidget* parent = nullptr);

    // The window of go, for callers and tests that show it themselves. bmp, maska and
    // ui belong to the caller and must outlive the window.
    TFormZmenaRGBIntenzit(const Bitmap& bmp, const Bitmap& maska, Interaction& ui, QWidget* parent = nullptr);

    // The values as they stand: factors as last accepted from the edits, flags as
    // "OK" copied them from the check boxes.
    const ParametryZmenyRGB& parametry() const { return par_; }
    double kR() const { return par_.kR; }
    double kG() const { return par_.kG; }
    double kB() const { return par_.kB; }
    bool zR() const { return par_.zR; }
    bool zG() const { return par_.zG; }
    bool zB() const { return par_.zB; }
    bool zI() const { return par_.zI; }
    bool zK() const { return par_.zK; }
    // "OK" was pressed with a factor other than 1: the operation is to be run.
    bool OK() const { return OK_; }

    // The picture of the preview at full size, as last drawn ("Překresli"); bmp itself
    // until then.
    const Bitmap& nahled() const { return nahled_; }

    // The preview's size: bmp scaled by s = max(height / 150, width / 127), rounded.
    static QSize velikostNahledu(int sirka, int vyska);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Channels 0 = R, 1 = G, 2 = B.
    void CheckBoxKanalClick(int kanal, bool zaskrtnuto);
    void EditExit(int kanal);
    void ButtonOKClick();
    void ButtonPrekresliClick();
    // Takes over the factor edit last typed in, as leaving it would.
    void prevezmiRozepsanyEdit();
    void ukazNahled();
    double& faktor(int kanal);

    const Bitmap& bmp_;
    const Bitmap& maska_;
    Interaction& ui_;
    ParametryZmenyRGB par_;
    bool OK_ = false;
    // The user's last choice of "Zachování intenzity", restored when a channel is
    // unchecked after all three had been.
    bool posledniZI_ = false;
    // The factor edit the user last typed in, -1 before any.
    int posledniEdit_ = -1;
    Bitmap nahled_;

    // Children of the window, owned by it.
    std::array<QCheckBox*, 3> CheckBoxKanal_{};
    std::array<QLineEdit*, 3> EditK_{};
    QCheckBox* CheckBoxZachovaniIntenzity_ = nullptr;
    QRadioButton* RadioButtonZachKontrastem_ = nullptr;
    QRadioButton* RadioButtonZachJasem_ = nullptr;
    QLabel* Image_ = nullptr;
    QPushButton* ButtonOK_ = nullptr;
    QPushButton* ButtonStorno_ = nullptr;
    QPushButton* ButtonPrekresli_ = nullptr;
};

} // namespace fravo
