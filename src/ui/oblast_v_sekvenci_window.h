// "Oblast v sekvenci": the stream shape of a tracked region in every frame of a
// sequence (origins, boundary sides, lines and axis), the resultant lines of the
// chosen frames with their spread, a preview, a plot of the directions against the
// frame number, and the CSV, workbook, picture and plot exports.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "evaluation/region_sequence.h"
#include "evaluation/shape_plot.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fravo {

class Interaction;

class TFormOblastVSekvenci : public QDialog {
public:
    // Reads the track in slozkaStopy (frame numbers from snimky) and opens the window
    // modally; refBMP is the background of the result picture. aIniDir is the folder
    // the exports offer, handed back changed. A track that cannot be read is reported
    // through ui and no window opens.
    static void go(const QString& slozkaStopy, const TSeznamString& snimky, QString& aIniDir, const Bitmap& refBMP,
                   Interaction& ui, QWidget* parent = nullptr);

    // vstupy: the sequence's frame files, which no export may replace.
    TFormOblastVSekvenci(OblastVSekvenci data, const Bitmap& refBMP, const QString& iniDir, Interaction& ui,
                         QWidget* parent = nullptr, TSeznamString vstupy = {});

    const OblastVSekvenci& data() const { return data_; }
    const QString& iniDir() const { return iniDir_; }
    // The preview picture before it is stretched, and its scale (preview pixels per
    // picture pixel).
    const QImage& nahled() const { return obraz_; }
    double koefMeritka() const { return koefMeritka_; }
    // What the plot shows, series by series, read back from the chart.
    std::vector<BodPrubehu> dataGrafu() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ButtonVseClick();
    void ButtonNicClick();
    void ButtonDopocitatPocClick();
    void ButtonZadatPocClick();
    void ButtonUrcitHraniciClick();
    void ButtonUrcitPrimkyClick();
    void ButtonUrcitVysledniciClick();
    void ButtonCSVexportClick();
    void ButtonExportAllClick();
    void ButtonGrafClick(bool svg);
    void ImageMouseDown(Qt::MouseButton tlacitko, QPointF poloha);
    void CheckListBoxOblastiClick();

    void obnovOkno();
    void zobrazHodnoty();
    void vykresliNahled();
    void vykresliGraf();
    void zpravaOVynechanych();
    int vybranySnimek() const;

    OblastVSekvenci data_;
    const Bitmap& refBMP_;
    Interaction& ui_;
    QString iniDir_;
    const TSeznamString vstupy_;
    double koefMeritka_ = 1;
    bool malujeSe_ = false;

    QImage obraz_;
    QListWidget* CheckListBoxOblasti_ = nullptr;
    QWidget* Image_ = nullptr;
    QComboBox* ComboBoxNahled_ = nullptr;
    QCheckBox* CheckBoxVykresliVyslednici_ = nullptr;
    QLineEdit* EditPocX_ = nullptr;
    QLineEdit* EditPocY_ = nullptr;
    QLineEdit* EditDistanceLimitOD_ = nullptr;
    QLineEdit* EditDistanceLimitDO_ = nullptr;
    QLineEdit* EditdiffDistance_ = nullptr;
    QListWidget* ListBoxHranice1_ = nullptr;
    QListWidget* ListBoxHranice2_ = nullptr;
    QLineEdit* aproximace_[15] = {};
    QLineEdit* vyslednice_[15] = {};
    QLineEdit* rozptyly_[6] = {};
    QLabel* LabelVynechane_ = nullptr;
    QChartView* graf_ = nullptr;
};

} // namespace fravo
