// "Parametry oblasti": evaluates the stream shape of one region (origin, both boundary
// sides, their fitted lines and the axis), shows it over the region's outline,
// exports the table to a workbook and stores the result in the region or makes the
// region forget it.
#pragma once

#include "core/lists.h"
#include "evaluation/region_parameters.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace fravo {

class Interaction;
class TOblast;

// The region's outline in walking order: its boundary iteration, at most
// pocetBodu() + 1 points.
void bodyHraniceOblasti(const TOblast& oblast, TSeznamBodu& body);

class TFormParametryOblasti : public QDialog {
public:
    // Opens the window modally for oblast. aIniDir is the folder the export offers,
    // handed back changed also after Storno. OK stores the parameters in the region
    // (setParametry), "Zapomenout" makes it drop them, Storno changes nothing.
    static void go(const TOblast& oblast, QString& aIniDir, Interaction& ui, QWidget* parent = nullptr);

    TFormParametryOblasti(const TOblast& oblast, const TParametryOblasti& vychozi, const QString& iniDir,
                          Interaction& ui, QWidget* parent = nullptr);

    enum Vysledek : uint8_t { ulozit = 0, zrusit = 1, zapomenout = 2 };
    Vysledek ok() const { return ok_; }
    const TParametryOblasti& parametry() const { return parametry_; }
    const QString& iniDir() const { return iniDir_; }
    // The preview picture before it is stretched, and its scale.
    const QImage& nahled() const { return obraz_; }
    double koefMeritka() const { return koefMeritka_; }

private:
    void ButtonOKClick();
    void ButtonStornoClick();
    void ButtonZapomenoutClick();
    void ButtonExportAllClick();
    void ButtonDopocitatPocClick();
    void ButtonZadatPocClick();
    void ButtonPuvodniPocClick();
    void ButtonUrcitHraniciClick();
    void ButtonPuvodniHraniceClick();
    void ButtonUrcitPrimkyClick();
    void ButtonPuvodniPrimkyClick();
    void ImageMouseDown(Qt::MouseButton tlacitko, QPointF poloha);

    void obnovOkno();
    void zobrazHodnoty();
    void vykresliOblast();
    void vykresliPrimku(QPainter& p, QColor barva, int sirka, double a, double b, double c) const;
    void vykresliBod(int32_t x, int32_t y, QColor barva);
    void vykresliStrany();
    void urciHraniceZPoli();
    void kompletniExport();

    const TOblast& oblast_;
    Interaction& ui_;
    TParametryOblasti parametry_;
    const TParametryOblasti defParam_;
    TSeznamBodu hranice_;
    double koefMeritka_ = 1;
    bool malujeSe_ = false;
    Vysledek ok_ = zrusit;
    QString iniDir_;

    QImage obraz_;
    QWidget* Image_ = nullptr;
    QLineEdit* EditPocX_ = nullptr;
    QLineEdit* EditPocY_ = nullptr;
    QLineEdit* EditMaxDistance_ = nullptr;
    QLineEdit* EditDistanceLimitOD_ = nullptr;
    QLineEdit* EditDistanceLimitDO_ = nullptr;
    QLineEdit* EditdiffDistance_ = nullptr;
    QListWidget* ListBoxHranice1_ = nullptr;
    QListWidget* ListBoxHranice2_ = nullptr;
    QLineEdit* aproximace_[15] = {};
    QPushButton* ButtonOK_ = nullptr;
};

} // namespace fravo
