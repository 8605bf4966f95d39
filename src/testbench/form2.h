// The Tornelo window: makes random wedge-shaped point clouds, runs the boundary search
// on them, shows the points with the outline found, and runs batches that save one
// picture per run.
//
// The window owns the current case (GD, shared with the individuals of runs made on
// it) and the last run (handle), which stays inspectable after a new case replaces GD.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "genetic/boundary_global_data.h"
#include "testbench/ga_run.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fravo {

class TForm2 : public QWidget {
    Q_OBJECT

public:
    using Zprava = std::function<void(const QString&)>;

    // slozkaObrazku is where pictures are saved; empty means the user's Pictures
    // folder (its Tornelo sub-folder). zprava shows a message to the user; empty means
    // an information box. Makes the first case.
    explicit TForm2(QString slozkaObrazku = {}, Zprava zprava = {}, QWidget* parent = nullptr);
    ~TForm2() override;

    // The handlers of the buttons. A handler called from a batch shows no per-run
    // message. Each returns false when it stopped early (a message told the user why).
    bool ButtonNovyPripadClick();
    bool ButtonRunGAClick(bool zDavky = false);
    void ButtonRunXTimesClick();
    bool ButtonSaveClick();
    void ButtonTestFitnessClick();

    // Redraws the picture: the case's points and the outline chromozom selects.
    void vykresliHranice(const TSeznamBool& chromozom);

    const Bitmap& obrazek() const { return obrazek_; }
    const TGlobalData& GD() const { return *GD_; }
    // Null before the first run.
    const TorneloHandle* handle() const { return handle_.get(); }
    int32_t lastGenCount() const { return lastGenCount_; }
    // The path of the last picture saved (empty before the first).
    const QString& posledniObrazek() const { return posledniObrazek_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The integer in edit, or a message and nothing.
    std::optional<int32_t> celeCislo(const QLineEdit* edit);
    void zobrazObrazek();
    void povolOvladani(bool povolit);

    QString slozkaObrazku_;
    Zprava zprava_;

    std::shared_ptr<const TGlobalData> GD_;
    std::unique_ptr<TorneloHandle> handle_;
    int32_t lastGenCount_ = 0;
    Bitmap obrazek_;
    QString posledniObrazek_;
    bool zavreno_ = false;

    QLabel* Image = nullptr;
    QPushButton* ButtonNovyPripad = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EditPocetBodu = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditGenCount = nullptr;
    QPushButton* ButtonRunGA = nullptr;
    QPushButton* ButtonTestFitness = nullptr;
    QLabel* LabelGgenerace = nullptr;
    QLineEdit* EditnuberOfTests = nullptr;
    QPushButton* ButtonRunXTimes = nullptr;
    QPushButton* ButtonSave = nullptr;
};

} // namespace fravo
