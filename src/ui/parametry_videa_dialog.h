// "Parametry rozložení videa": the frame range and step of a video, chosen while the
// video plays in a preview decoded by the same reader extraction uses, so the frame
// numbers shown are the numbers extracted.
#pragma once

#include "sequence/video_range.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace fravo {

class VideoReader;

class TFormParametryVidea : public QDialog {
    Q_OBJECT

public:
    // False after "Storno"; the three values are written in both cases. Throws
    // ChybaVidea ("Video nelze načíst") for a video that cannot be read.
    static bool go(const QString& cesta, int& aPocFrame, int& aKoncFrame, int& adiference, QWidget* parent = nullptr);

    explicit TFormParametryVidea(const QString& cesta, QWidget* parent = nullptr);
    ~TFormParametryVidea() override;

    int PocFrame = 0;
    int KoncFrame = 0;
    int diference = 0;

    int pocetSnimku() const;
    // The frame the preview shows.
    int aktualniSnimek() const { return aktualni_; }
    bool hraje() const;

    void prepocitej();
    void nastavRezim();
    // The player's buttons.
    void play();
    void pause();
    void stop();
    void step();
    void back();

private:
    QLineEdit* edit(const char* jmeno, const QString& text, bool povolen = true);
    void ukaz(int n);

    std::unique_ptr<VideoReader> video_;
    int aktualni_ = 1;
    QTimer* casovac_ = nullptr;
    QLabel* obraz_ = nullptr;
    QLineEdit* EditCelkemFramu_ = nullptr;
    QLineEdit* EditAktFram_ = nullptr;
    QRadioButton* RadioButtonUkotvitPocatek_ = nullptr;
    QRadioButton* RadioButtonUkotvitKonec_ = nullptr;
    QLineEdit* EditHranicniSnimekOD_ = nullptr;
    QLineEdit* EditHranicniSnimekDO_ = nullptr;
    QRadioButton* RadioButtonDiference_ = nullptr;
    QLineEdit* EditDiference_ = nullptr;
    QRadioButton* RadioButtonPocetSnimku_ = nullptr;
    QLineEdit* EditPocetSnimku_ = nullptr;
    QLineEdit* EditPocatecniSnimek_ = nullptr;
    QLineEdit* EditKoncovySnimek_ = nullptr;
};

} // namespace fravo
