// The Interaction of the fravo-batch tool: messages and progress on a terminal stream.
#pragma once

#include "core/interaction.h"

#include <iosfwd>
#include <memory>

namespace fravo {

// Messages are written as lines. A progress window is one line,
//     caption: 42% label                (single window; a turning |/-\ for a marquee)
//     caption: 40% upper | 12% lower    (double window)
// rewritten in place with "\r" at most five times a second, at once when a window
// opens, and ended with a newline when the window ends or changes its caption.
//
// Windows of one TerminalInteraction share its stream: a message or another window
// first ends the line in progress. The interaction serves one thread, like every
// Interaction.
class TerminalInteraction final : public Interaction {
public:
    // Writes to std::cerr.
    TerminalInteraction();
    // Writes to out, which must outlive this object and every window it creates.
    explicit TerminalInteraction(std::ostream& out);
    ~TerminalInteraction() override;

    void zprava(const QString& text) override;
    std::unique_ptr<TFormMessageProgress> novyProgress() override;
    std::unique_ptr<TFormMessageDoubleProgress> novyDvojityProgress() override;

    // From now on Ctrl+C cancels the running work: the next refresh of every terminal
    // progress window (within a few tens of milliseconds of steps) closes it, so its
    // step returns true, and windows opened later close at their first step. A second
    // Ctrl+C ends the program as usual. Process-wide; call it once from main.
    static void cancelOnInterrupt();
    // Whether Ctrl+C has arrived since cancelOnInterrupt.
    static bool interrupted();

    // Shortest time between two rewrites of a progress line.
    static constexpr int lineIntervalMs = 200;

    // The stream and its open line, shared with the windows; defined in the .cpp.
    struct Terminal;

private:
    std::shared_ptr<Terminal> terminal_;
};

} // namespace fravo
