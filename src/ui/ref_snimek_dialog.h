// "Výběr referenčního snímku": one radio button per frame and a preview.
#pragma once

#include "core/lists.h"

#include <QDialog>

#include <optional>
#include <vector>

class QRadioButton;

namespace fravo {

class NahledSnimku;

class TFormRefSnimek : public QDialog {
    Q_OBJECT

public:
    // The chosen position when the user confirmed a frame other than indexRef.
    static std::optional<int> go(const TSeznamString& aobrVeSlozce, int indexRef, QWidget* parent = nullptr);

    TFormRefSnimek(const TSeznamString& aobrVeSlozce, int indexRef, QWidget* parent = nullptr);
    int vyber() const { return vyber_; }
    const std::vector<QRadioButton*>& tlacitka() const { return tlacitka_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void vyber(int i);

    TSeznamString snimky_;
    std::vector<QRadioButton*> tlacitka_;
    NahledSnimku* nahled_ = nullptr;
    int vyber_ = -1;
};

} // namespace fravo
