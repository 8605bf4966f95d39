// The modal question asked before a file (or folder) that already exists is written:
// overwrite it, keep both, or give up.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace fravo {

class TFormOvereniExistence : public QDialog {
    Q_OBJECT

public:
    // Shows the question popis. Returns whether the user chose to go on; prepisovat is
    // always written: true for "Přepsat", false for "Zachovat obojí" (the caller then
    // keeps the existing target and finds a free name itself), true when cancelled by
    // "Storno", Esc or the title bar.
    static bool go(const QString& popis, bool& prepisovat, QWidget* parent = nullptr);

    // The window of go, for callers and tests that show it themselves.
    explicit TFormOvereniExistence(const QString& popis, QWidget* parent = nullptr);

    bool ok() const { return ok_; }
    bool prepisovat() const { return prepisovat_; }

private:
    void ButtonPrepsatClick();
    void ButtonZachovatClick();
    void ButtonStornoClick();

    bool ok_ = false;
    bool prepisovat_ = true;

    // Children of the window, owned by it.
    QLabel* LabelPopis_ = nullptr;
    QPushButton* ButtonPrepsat_ = nullptr;
    QPushButton* ButtonZachovat_ = nullptr;
    QPushButton* ButtonStorno_ = nullptr;
};

} // namespace fravo
