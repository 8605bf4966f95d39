// The 300 × 300 preview of a frame file in the sequence dialogs: the picture scaled
// to fit, keeping its proportions; a file that cannot be read shows nothing.
#pragma once

#include <QLabel>

namespace fravo {

class NahledSnimku : public QLabel {
public:
    explicit NahledSnimku(QWidget* parent = nullptr);
    void ukaz(const QString& cesta);
    const QString& cesta() const { return cesta_; }

private:
    QString cesta_;
};

} // namespace fravo
