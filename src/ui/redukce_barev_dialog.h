// The modal dialog of the colour reduction ("Redukce barev"): how many shades to
// keep in each channel, 1..256, optionally the same for all three.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QEvent;
class QLineEdit;
class QPushButton;

namespace fravo {

class TFormRedukceBarev : public QDialog {
    Q_OBJECT

public:
    // Returns true when the user confirmed ("OK" or Enter); only then are R, G and B
    // overwritten. Esc, "Storno" and the title bar give up.
    static bool go(int& R, int& G, int& B, QWidget* parent = nullptr);

    // The window of go, for callers and tests that show it themselves.
    explicit TFormRedukceBarev(QWidget* parent = nullptr);

    bool ok() const { return ok_; }
    // Shades per channel as last taken from the edits, 1..256; 256 at first.
    int R() const { return pocty_[0]; }
    int G() const { return pocty_[1]; }
    int B() const { return pocty_[2]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Channels 0 = R, 1 = G, 2 = B. Leaving an edit takes its whole number, limited to
    // 1..256; a text that is no number gets the current count back.
    void EditExit(int kanal);
    void CheckBoxVyrovnatClick(bool zaskrtnuto);
    void ButtonOKClick();

    bool ok_ = false;
    std::array<int, 3> pocty_{256, 256, 256};
    // The edit the user last typed in, -1 before any.
    int posledniEdit_ = -1;

    // Children of the window, owned by it.
    std::array<QLineEdit*, 3> Edit_{};
    QCheckBox* CheckBoxVyrovnat_ = nullptr;
    QPushButton* ButtonOK_ = nullptr;
    QPushButton* ButtonStorno_ = nullptr;
};

} // namespace fravo
