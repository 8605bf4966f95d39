// The modal dialog of merging two pictures: for each source an open document and
// one of its regions (cut out of the document's current state), a weight in
// percent, and the position of the second source relative to the first, with a
// preview drawn on request.
#pragma once

#include "core/bitmap.h"
#include "operations/merge/merge.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fravo {

class Interaction;
class OpousteniEditu;
class TFravoImage;
class TOblast;

// An open document as the list of sources shows it.
struct ZdrojSlouceni {
    QString nazev; // the main window's name of the document
    TFravoImage* doc = nullptr;
};

class TFormSloucit : public QDialog {
    Q_OBJECT

public:
    // seznamObrazku and ui belong to the caller and outlive the window.
    TFormSloucit(const std::vector<ZdrojSlouceni>& seznamObrazku, Interaction& ui, QWidget* parent = nullptr);
    ~TFormSloucit() override;

    bool ok() const { return ok_; }
    const ParametrySlouceni& parametry() const { return par_; }
    // The chosen region of source i (0 or 1) cut out to its bounding box, with its mask.
    const VyrezOblasti& vyrez(int i) const { return zdroje_[size_t(i)].vyrez; }
    // The document chosen for source i, or null.
    TFravoImage* image(int i) const { return zdroje_[size_t(i)].image; }
    // The preview as last drawn.
    const Bitmap& nahled() const { return nahled_; }

    // Chooses document index of the list for source i as "Procházet" does after the
    // list window (also for tests, which cannot click a list's items offscreen
    // reliably).
    void vyberZdroj(int i, int index);

private:
    struct Zdroj {
        TFravoImage* image = nullptr;
        std::vector<std::shared_ptr<TOblast>> oblasti; // the combo's entries
        VyrezOblasti vyrez;
        QLineEdit* EditNacteny = nullptr;
        QComboBox* ComboBoxOblasti = nullptr;
        QLineEdit* EditZastoupeni = nullptr;
    };

    void ProchazetClick(int i);
    void ComboBoxOblastiChange(int i);
    void EditZastoupeniExit(int i);
    void EditPolohaExit(QLineEdit* edit, int32_t& hodnota);
    void ButtonPrekresliClick();
    void ButtonOKClick();
    int32_t& zastoupeni(int i) { return i == 0 ? par_.Zastoupeni1 : par_.Zastoupeni2; }

    const std::vector<ZdrojSlouceni>& seznamObrazku_;
    Interaction& ui_;
    ParametrySlouceni par_;
    bool ok_ = false;
    std::array<Zdroj, 2> zdroje_;
    Bitmap nahled_;

    // Children of the window, owned by it.
    OpousteniEditu* opousteni_ = nullptr;
    QCheckBox* CheckBoxVyrovnat_ = nullptr;
    QLineEdit* EditVPX_ = nullptr;
    QLineEdit* EditVPY_ = nullptr;
    QLabel* ImageNahled_ = nullptr;
    QPushButton* ButtonOK_ = nullptr;
};

} // namespace fravo
