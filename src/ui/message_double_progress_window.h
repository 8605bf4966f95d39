// The Qt view of the double progress window: an upper gauge for the outer steps and
// a lower gauge for the inner steps of the current outer step.
#pragma once

#include "core/progress.h"
#include "ui/message_progress_window.h"

#include <QPointer>

class QLabel;
class QProgressBar;

namespace fravo {

// TFormMessageDoubleProgress as a Qt window: `GaugeUpper`, `LabelUpperInfo`,
// `GaugeLower`, `LabelLowerInfo` (the widgets carry these object names). The user's
// close cancels, exactly as in MessageProgressWindow.
class MessageDoubleProgressWindow final : public TFormMessageDoubleProgress {
public:
    // parent keeps the window above it; it may be null.
    explicit MessageDoubleProgressWindow(QWidget* parent = nullptr);
    ~MessageDoubleProgressWindow() override;

    // The dialog, owned by this object; null once a parent destroyed it.
    ProgressDialog* dialog() const { return dialog_; }

    static constexpr int clientWidth = 166;
    static constexpr int clientHeight = 119;

protected:
    void zobraz() override;
    void obnov() override;
    void skryj() override;

private:
    void showState();

    // Deleted by this object, unless the parent went first (QPointer then turns null).
    QPointer<ProgressDialog> dialog_;
    QProgressBar* gaugeUpper_ = nullptr;
    QLabel* labelUpperInfo_ = nullptr;
    QProgressBar* gaugeLower_ = nullptr;
    QLabel* labelLowerInfo_ = nullptr;
};

} // namespace fravo
