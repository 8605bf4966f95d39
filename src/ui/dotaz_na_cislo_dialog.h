// The modal question for one number within bounds ("Zadání hodnoty").
//
// The typed text is cleaned whenever the edit is left and again when "OK" is
// pressed, so that Enter pressed inside the edit confirms exactly what was typed.
// The edit keeps the cleaned text even when it lies outside the bounds; the value
// handed back is the clamped one. Bad input never fails: it becomes a number.
#pragma once

#include <QDialog>

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fravo {

class TFormDotazNaCislo : public QDialog {
    Q_OBJECT

public:
    // Asks for a number, with acaption as the prompt above the edit. Returns true when
    // the user confirmed; only then is aCislo overwritten, with the typed value clamped
    // to [amin, amax]. With aceleCislo only whole numbers are accepted and both bounds
    // are first truncated toward zero.
    static bool go(double& aCislo, bool aceleCislo, double amin, double amax, const QString& acaption,
                   QWidget* parent = nullptr);

    // The window of go, for callers and tests that show it themselves.
    TFormDotazNaCislo(bool aceleCislo, double amin, double amax, const QString& acaption,
                      QWidget* parent = nullptr);

    // The user confirmed ("OK" or Enter); false after "Storno", Esc or the title bar.
    bool ok() const { return ok_; }
    // The clamped value of the edit as of the last time it was left; 0 before that.
    double cislo() const { return cislo_; }
    bool celeCislo() const { return celeCislo_; }
    double minv() const { return minv_; }
    double maxv() const { return maxv_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Cleans the edit's text and takes its clamped value into cislo.
    void EditCisloExit();
    void ButtonOKClick();
    void ButtonStornoClick();

    bool ok_ = false;
    bool celeCislo_ = false;
    double cislo_ = 0;
    double minv_ = 0;
    double maxv_ = 0;

    // Children of the window, owned by it.
    QLabel* LabelInfo_ = nullptr;
    QLineEdit* EditCislo_ = nullptr;
    QPushButton* ButtonOK_ = nullptr;
    QPushButton* ButtonStorno_ = nullptr;
};

} // namespace fravo
