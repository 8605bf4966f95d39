// The modal dialog of the helium bubble detection ("Zadej..."): the darkness
// threshold and the kind of region the detected bubbles become.
#pragma once

#include "core/enums.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace fravo {

class TFormHeliumBubbles : public QDialog {
    Q_OBJECT

public:
    using Zpravy = std::function<void(const QString&)>;

    // Returns true on OK with an integer threshold; aMnozstvi receives it (0 when none
    // was ever accepted) and aTypOblasti the chosen kind, in every case.
    static bool go(int32_t& aMnozstvi, TTypBublinoveOblasti& aTypOblasti, QWidget* parent = nullptr);

    // The window of go. zpravy shows the message of a bad threshold; by default an
    // information box.
    explicit TFormHeliumBubbles(QWidget* parent = nullptr, Zpravy zpravy = {});

    bool ok() const { return ok_; }
    int32_t mnozstvi() const { return mnozstvi_; }
    TTypBublinoveOblasti typOblasti() const;

private:
    void ButtonOKClick();
    void aktualizujJednotlive();

    bool ok_ = false;
    int32_t mnozstvi_ = 0;
    Zpravy zpravy_;

    // Children of the window, owned by it.
    QLineEdit* EditMnozstvi_ = nullptr;
    QRadioButton* RadioButtonBubliny_ = nullptr;
    QRadioButton* RadioButtonReprezentanti_ = nullptr;
    QRadioButton* RadioButtonKonvexni_ = nullptr;
    QRadioButton* RadioButtonKonkavni_ = nullptr;
    QCheckBox* CheckBoxJednotliveBubliny_ = nullptr;
};

} // namespace fravo
