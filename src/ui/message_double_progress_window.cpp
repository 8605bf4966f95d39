/*
 * Builds the double progress dialog and mirrors the engine's state into it: the constructor places
 * two gauge-and-label pairs, zobraz sizes, centres and shows the dialog, obnov redraws it and
 * skryj hides it. The dialog's close calls zavri. Once a parent has destroyed the dialog, zobraz
 * and obnov call zavri instead of drawing.
 */
#include "ui/message_double_progress_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace fravo {

MessageDoubleProgressWindow::MessageDoubleProgressWindow(QWidget* parent)
    : dialog_(new ProgressDialog(parent, [this] { zavri(); }))
{
    gaugeUpper_ = dialog_->addGauge(QStringLiteral("GaugeUpper"), QRect(8, 8, 150, 30));
    labelUpperInfo_ = dialog_->addLabel(QStringLiteral("LabelUpperInfo"), QPoint(8, 44));
    gaugeLower_ = dialog_->addGauge(QStringLiteral("GaugeLower"), QRect(8, 63, 150, 30));
    labelLowerInfo_ = dialog_->addLabel(QStringLiteral("LabelLowerInfo"), QPoint(8, 99));
    dialog_->resize(clientWidth, clientHeight);
}

MessageDoubleProgressWindow::~MessageDoubleProgressWindow()
{
    // If the parent destroyed the dialog first, data() is null and the delete does nothing.
    delete dialog_.data();
}

void MessageDoubleProgressWindow::zobraz()
{
    if (!dialog_) {
        zavri();
        return;
    }
    dialog_->placeCentred(sirka(), clientHeight);
    // Each control is widened to the width given by sirka(), ending 8 pixels short of the right
    // edge.
    for (QWidget* control : {static_cast<QWidget*>(gaugeUpper_), static_cast<QWidget*>(labelUpperInfo_),
                             static_cast<QWidget*>(gaugeLower_), static_cast<QWidget*>(labelLowerInfo_)})
        dialog_->stretch(control);
    showState();
    dialog_->show();
    // processEvents lets the window paint and take the user's close while the work runs on the GUI
    // thread.
    QCoreApplication::processEvents();
}

void MessageDoubleProgressWindow::obnov()
{
    if (!dialog_) {
        zavri();
        return;
    }
    showState();
    QCoreApplication::processEvents();
}

void MessageDoubleProgressWindow::skryj()
{
    if (dialog_)
        dialog_->hide();
}

void MessageDoubleProgressWindow::showState()
{
    dialog_->setWindowTitle(titulek());
    showGaugeState(*gaugeUpper_, horniMaximum(), horniPozice());
    labelUpperInfo_->setText(horniInfo());
    showGaugeState(*gaugeLower_, dolniMaximum(), dolniPozice());
    labelLowerInfo_->setText(dolniInfo());
}

} // namespace fravo
