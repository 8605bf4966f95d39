// The modal dialog "Vytvoř interferogram": fringe density, the wedge, harmonic or
// binary fringes and the wedge's direction, with a preview of the active region
// computed by the operation's own levels. It also keeps the settings of a genetic
// fitting of fringes, which only a whole-picture region may ask for.
#pragma once

#include "core/bitmap.h"
#include "operations/interferogram/interferogram_ops.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace fravo {

class Interaction;
class OpousteniEditu;

class TFormVytvorInterferogram : public QDialog {
    Q_OBJECT

public:
    // aBitmap is the active region cut out to its bounding box, aMaska black exactly
    // at the region's points; the window keeps its own copies. aCelysnimek tells
    // whether the active family is the whole picture. Messages go to ui, which must
    // outlive the window.
    TFormVytvorInterferogram(const Bitmap& aBitmap, const Bitmap& aMaska, bool aCelysnimek, Interaction& ui,
                             QWidget* parent = nullptr);
    ~TFormVytvorInterferogram() override;

    // "OK" was pressed.
    bool ok() const { return ok_; }
    // The genetic variant was chosen: nothing is to run.
    bool ga() const { return ga_; }
    // The fringe values as they stand (the radio pairs as "OK" read them) and the
    // stored settings of the genetic variant.
    const NastaveniInterferogramuGA& nastaveni() const { return n_; }
    const ParametryInterferogramu& parametry() const { return n_.prouzky; }

    // The preview at full size as last drawn.
    const Bitmap& nahled() const { return nahled_; }
    // The preview's height for a picture of sirka × vyska: min(Round(vyska · 396 /
    // sirka), 300).
    static int vyskaNahledu(int sirka, int vyska);

    static constexpr int sirkaNahledu = 396;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* novyEdit(const char* jmeno, const QString& text);
    void EditKlinExit(QLineEdit* edit, double& pomer);
    void EditCeleExit(QLineEdit* edit, int32_t& hodnota);
    void EditMaxFitnessExit();
    void EditTypMutaceExit();
    void CheckBoxGAClick(bool zaskrtnuto);
    void ButtonNapovedaClick();
    void ButtonOKClick();
    void prekresli();
    QString textMutace() const;

    const Bitmap vychoziBMP_;
    const Bitmap maska_;
    const bool celySnimek_;
    Interaction& ui_;
    NastaveniInterferogramuGA n_;
    bool ok_ = false;
    bool ga_ = false;
    Bitmap nahled_;

    // Children of the window, owned by it.
    OpousteniEditu* opousteni_ = nullptr;
    QLabel* ImageNahled_ = nullptr;
    QSlider* TrackBarHustota_ = nullptr;
    QLineEdit* EditKlinProcOD_ = nullptr;
    QLineEdit* EditKlinProcDO_ = nullptr;
    QRadioButton* RadioButtonHarmonicky_ = nullptr;
    QRadioButton* RadioButtonVodorovne_ = nullptr;
    QCheckBox* CheckBoxGA_ = nullptr;
    QGroupBox* GroupBoxGA_ = nullptr;
    QLineEdit* EditMaxFitness_ = nullptr;
    QLineEdit* EditVelikostPopulace_ = nullptr;
    QLineEdit* EditMaxGenerace_ = nullptr;
    QLineEdit* EditPocDetiVGeneraci_ = nullptr;
    QLineEdit* EditTypMutace_ = nullptr;
    QComboBox* ComboBoxVyberRodicu_ = nullptr;
    QComboBox* ComboBoxKrizeni_ = nullptr;
    QComboBox* ComboBoxZmenaPopulace_ = nullptr;
    QPushButton* ButtonOK_ = nullptr;
};

} // namespace fravo
