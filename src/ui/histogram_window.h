// The histogram window ("Histogram"): the counts of the active region's
// intensities as bars, grey or per component, and what the bar under the mouse
// stands for. It draws from the counts it is given, once, so it opens as quickly
// for a large picture as for a small one.
#pragma once

#include "operations/threshold/histogram_chart.h"

#include <QDialog>

class QEvent;
class QFrame;
class QLabel;

namespace fravo {

class TFormHistogram : public QDialog {
    Q_OBJECT

public:
    // Shows the counts modally; returns when the user closes the window.
    static void go(const HistogramOblasti& histogram, QWidget* parent = nullptr);

    // The window of go, with its own copy of the counts.
    explicit TFormHistogram(const HistogramOblasti& histogram, QWidget* parent = nullptr);

    const GrafHistogramu& graf() const { return graf_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The labels (and with components the panel's colour) for the mouse at (x, y)
    // of the chart.
    void ImageHistogramMouseMove(int x, int y);
    void ImageHistogramMouseLeave();

    GrafHistogramu graf_;

    // Children of the window, owned by it.
    QLabel* ImageHistogram_ = nullptr;
    QLabel* LabelIntenzita_ = nullptr;
    QLabel* LabelCelkovyPocet_ = nullptr;
    QLabel* LabelAktualniPocet_ = nullptr;
    QFrame* PanelSlozka_ = nullptr;
};

} // namespace fravo
