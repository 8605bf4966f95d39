// "Typ uložení": whether a sequence is saved as a folder of pictures or as a video.
#pragma once

#include "core/interaction.h"

#include <QDialog>

#include <optional>

class QRadioButton;

namespace fravo {

class TFormDotazNaUlozeni : public QDialog {
    Q_OBJECT

public:
    // The type chosen, or nothing after "Storno" or closing.
    static std::optional<TTypUlozeniSekvence> go(QWidget* parent = nullptr);

    explicit TFormDotazNaUlozeni(QWidget* parent = nullptr);
    TTypUlozeniSekvence typ() const;

private:
    QRadioButton* slozka_ = nullptr;
    QRadioButton* video_ = nullptr;
};

} // namespace fravo
