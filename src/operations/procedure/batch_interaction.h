// The Interaction of one fravo-batch job (one picture on one thread). Nobody sits at
// the screen: messages are kept for the job's report, and progress windows show
// nothing. The procedure's own window ("Aplikace postupu") publishes how far it is,
// so the batch can add up all jobs' progress on another thread; every window closes
// (cancels) when the batch is interrupted.
#pragma once

#include "core/interaction.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace fravo {

// How far one job is, read by the reporting thread while the job runs.
struct PostupUlohy {
    std::atomic<int> krok{0};    // the position of the job's last shown progress window
    std::atomic<int> maximum{0}; // that window's step count
};

class DavkovaInteraction final : public Interaction {
public:
    // stav must outlive the windows made here. preruseno, when given, is asked at each
    // refresh of a window (from this job's thread); true closes the window, so its
    // next step reports a cancel.
    explicit DavkovaInteraction(PostupUlohy& stav, std::function<bool()> preruseno = {});

    void zprava(const QString& text) override { zpravy_.push_back(text); }
    std::unique_ptr<TFormMessageProgress> novyProgress() override;
    std::unique_ptr<TFormMessageDoubleProgress> novyDvojityProgress() override;

    // Every message, in order.
    const QStringList& zpravy() const { return zpravy_; }

private:
    PostupUlohy& stav_;
    std::function<bool()> preruseno_;
    QStringList zpravy_;
};

} // namespace fravo
