// The modal dialog of multi-level thresholding ("Prahovat"): how many thresholds
// (1..10), the thresholds in non-decreasing order and the grey level of each of the
// classes they separate.
//
// The threshold edits sit between the level edits of the two classes they divide.
// Changing the number of thresholds rebuilds the edits and fills them by
// "Rovnoměrně" and "Středy". Messages about bad input go through the Interaction.
#pragma once

#include <QDialog>

#include <vector>

class QEvent;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace fravo {

class Interaction;

class TFormPrahovat : public QDialog {
    Q_OBJECT

public:
    // Returns true when the user confirmed thresholds and levels that read as
    // integers, the thresholds non-decreasing; only then is par overwritten with the
    // parameter text of the operation ("127;0;255;").
    static bool go(QString& par, Interaction& ui, QWidget* parent = nullptr);

    // The window of go; ui belongs to the caller and must outlive the window.
    explicit TFormPrahovat(Interaction& ui, QWidget* parent = nullptr);

    bool ok() const { return ok_; }
    // The parameter text, set by a successful "OK"; empty before.
    const QString& par() const { return par_; }
    // The number of threshold edits shown.
    int pocetPrahu() const { return int(polePrahu_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the typed count if it is 1..10 (the edits follow it); otherwise says so
    // and puts "1" into the edit, changing nothing else. False after the message.
    bool EditPocetPrahuExit();
    void nastavPocetPrahu(int n);
    void ButtonZmenitClick();
    void ButtonRovnomerneClick();
    void ButtonStredyClick();
    void ButtonOKClick();
    void obnovPoradiTabulatoru();

    Interaction& ui_;
    bool ok_ = false;
    QString par_;

    // Children of the window, owned by it. polePrahu_[j − 1] is EditPj, poleHodnot_[j]
    // is EditHj.
    QLineEdit* EditPocetPrahu_ = nullptr;
    QPushButton* ButtonZmenit_ = nullptr;
    QPushButton* ButtonRovnomerne_ = nullptr;
    QPushButton* ButtonStredy_ = nullptr;
    QPushButton* ButtonOK_ = nullptr;
    QPushButton* ButtonStorno_ = nullptr;
    QGridLayout* mrizka_ = nullptr;
    std::vector<QLineEdit*> polePrahu_;
    std::vector<QLineEdit*> poleHodnot_;
};

} // namespace fravo
