// The Qt view of a single progress window, and the dialog frame it shares with the
// double one.
//
// The engine keeps the state and calls zobraz/obnov/skryj (see core/progress.h); the
// window only draws that state and turns the user's close into the cancel signal.
// Qt widgets live on the GUI thread, so these windows serve work run on that thread.
#pragma once

#include "core/progress.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace fravo {

// A small non-modal dialog with a "Storno" button under its controls, the program's
// Tahoma 8 pt font and a fixed client size. Every way of dismissing it (the close
// button, "Storno", Escape) calls onClose and hides it; the dialog is never destroyed
// by a close.
class ProgressDialog : public QDialog {
public:
    ProgressDialog(QWidget* parent, std::function<void()> onClose);

    // Fixes the client area at width × (height of the controls + the "Storno" row)
    // (width at least 1) and centres the window on its screen: (screen − window) / 2,
    // truncated.
    void placeCentred(int width, int height);

    // The height the "Storno" row adds below the controls.
    static constexpr int stornoRow = 33;

    // A gauge with a percentage, or (marquee) a bar running for work of unknown
    // length; a child of this dialog at the given place.
    QProgressBar* addGauge(const QString& name, const QRect& place);
    QProgressBar* addMarquee(const QString& name, const QRect& place);
    // A label showing "...", a child of this dialog.
    QLabel* addLabel(const QString& name, QPoint place);

    // Sets a control's width so that it ends 8 pixels before the client's right edge.
    void stretch(QWidget* control) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::function<void()> onClose_;
    QPushButton* storno_ = nullptr;
};

// Shows a counted gauge 0..maximum at position (a maximum below 1 shows 0 %).
void showGaugeState(QProgressBar& gauge, int maximum, int position);

// TFormMessageProgress as a Qt window: `Gauge` or the marquee `ProgressBar`, and
// `LabelInfo` below them (the widgets carry these object names).
class MessageProgressWindow final : public TFormMessageProgress {
public:
    // parent keeps the window above it; it may be null.
    explicit MessageProgressWindow(QWidget* parent = nullptr);
    ~MessageProgressWindow() override;

    // The dialog, owned by this object; null once a parent destroyed it.
    ProgressDialog* dialog() const { return dialog_; }

    static constexpr int clientWidth = 166;
    static constexpr int clientHeight = 64;

protected:
    void zobraz() override;
    void obnov() override;
    void skryj() override;

private:
    void showState();

    // Deleted by this object, unless the parent went first (QPointer then turns null).
    QPointer<ProgressDialog> dialog_;
    QProgressBar* gauge_ = nullptr;
    QProgressBar* marquee_ = nullptr;
    QLabel* labelInfo_ = nullptr;
};

} // namespace fravo
