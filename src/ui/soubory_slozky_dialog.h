// "Soubory složky": which frames of a folder make the sequence, and which of them is
// the reference frame.
#pragma once

#include "core/lists.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace fravo {

class NahledSnimku;

class TFormSouborySlozky : public QDialog {
    Q_OBJECT

public:
    // False without a message when the folder holds no frame or the user cancelled;
    // otherwise obrVeSlozce holds the checked frames in frame order and indexRef the
    // reference frame's position among them.
    static bool go(const QString& cestaKeSlozce, TSeznamString& obrVeSlozce, int& indexRef, QWidget* parent = nullptr);

    explicit TFormSouborySlozky(QWidget* parent = nullptr);
    // Lists the folder's frames, all checked, the first one the reference; false
    // when there is none.
    bool initialize(const QString& cestaKeSlozce);
    // The checked frames and the reference's position among them.
    TSeznamString vybrane(int& indexRef) const;

    QListWidget* seznam() const { return seznam_; }
    QComboBox* reference() const { return reference_; }

private:
    void polozkaZmenena(QListWidgetItem* polozka);
    void referenceZmenena(int index);

    QListWidget* seznam_ = nullptr;
    QComboBox* reference_ = nullptr;
    NahledSnimku* nahled_ = nullptr;
};

} // namespace fravo
