// The cut window ("Vyhodnocení řezu"): the colour profile along the active region's
// outline as a picture of N × 256 pixels, one column per outline pixel, with check
// boxes for the intensity and the three channels, a read-out of the pixel under the
// mouse and the exports of the picture and of the numbers. The graph scrolls when the
// outline is longer than the screen is wide. Nothing in the document changes.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "operations/cuts/cut_profile.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QScrollArea;

namespace fravo {

class Interaction;
class TFravoImage;

// When the document has an active region of its own (not the whole image), shows the
// cut window over its outline in the current state; otherwise nothing. iniDir is the
// folder the exports start in and receives the folder last chosen.
void RezPoHraniciObl(const TFravoImage& doc, QString& iniDir, Interaction& ui, QWidget* parent = nullptr);

class TFormRez : public QDialog {
    Q_OBJECT

public:
    // Shows the window modally over abmp (not kept past the call) and the outline,
    // then hands back the export folder. vstup is the file the picture came from,
    // which the exports never replace.
    static void go(const Bitmap& abmp, const TSeznamBodu& aSeznamBodu, QString& aIniDir, Interaction& ui,
                   const QString& vstup = {}, QWidget* parent = nullptr);

    TFormRez(const Bitmap& abmp, TSeznamBodu aSeznamBodu, QString aIniDir, Interaction& ui, QString vstup,
             QWidget* parent = nullptr);

    const QString& iniDir() const { return iniDir_; }
    // The graph as drawn now.
    const Bitmap& graf() const { return graf_; }

    // The smallest width of the window.
    static constexpr int minimalniSirka = 588;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nakresli();
    // The read-out for outline pixel x, or "..." everywhere when x is off the graph.
    void ukaz(int x);

    const Bitmap& bmp_;
    TSeznamBodu seznamBodu_;
    QString iniDir_;
    Interaction& ui_;
    QString vstup_;
    Bitmap graf_;

    // Children of the window, owned by it.
    QScrollArea* ScrollBoxRez_ = nullptr;
    QLabel* ImageRez_ = nullptr;
    QCheckBox* CheckBoxI_ = nullptr;
    QCheckBox* CheckBoxR_ = nullptr;
    QCheckBox* CheckBoxG_ = nullptr;
    QCheckBox* CheckBoxB_ = nullptr;
    QLabel* LabelI_ = nullptr;
    QLabel* LabelR_ = nullptr;
    QLabel* LabelG_ = nullptr;
    QLabel* LabelB_ = nullptr;
    QLabel* LabelX_ = nullptr;
    QLabel* LabelY_ = nullptr;
    QLabel* LabelIndexBodu_ = nullptr;
};

} // namespace fravo
