#include "core/terminal_interaction.h"

#include "core/progress.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <type_traits>
#include <signal.h>

namespace fravo {
namespace {

// The only process-wide state here: a signal handler can do no more than set a flag,
// and the windows of every thread poll it when they refresh.
std::atomic<bool> interruptFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int)
{
    interruptFlag.store(true, std::memory_order_relaxed);
}

int percent(int maximum, int position)
{
    if (maximum <= 0)
        return 0;
    return int(int64_t(std::clamp(position, 0, maximum)) * 100 / maximum);
}

QString gauge(int maximum, int position, const QString& label)
{
    return QString::number(percent(maximum, position)) + QStringLiteral("% ") + label;
}

} // namespace

struct TerminalInteraction::Terminal {
    explicit Terminal(std::ostream& o)
        : out(o)
    {
    }

    // Ends the open line, whoever wrote it.
    void endLine()
    {
        if (!lineOwner)
            return;
        out << '\n';
        out.flush();
        lineOwner = nullptr;
        lineWidth = 0;
    }

    // Rewrites owner's line, blanking what is left of a longer previous text.
    void writeLine(const void* owner, const QString& text)
    {
        if (lineOwner != owner)
            endLine();
        QString line = text;
        if (line.size() < lineWidth)
            line += QString(lineWidth - line.size(), QLatin1Char(' '));
        out << '\r' << line.toStdString();
        out.flush();
        lineOwner = owner;
        lineWidth = text.size();
    }

    std::ostream& out;
    const void* lineOwner = nullptr;
    qsizetype lineWidth = 0;
};

namespace {

using Terminal = TerminalInteraction::Terminal;

// The throttled line of one window.
class ProgressLine {
public:
    explicit ProgressLine(std::shared_ptr<Terminal> terminal)
        : terminal_(std::move(terminal))
    {
    }

    ~ProgressLine() { end(); }

    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Whether the line is to be rewritten now: when the last write is older than
    // lineIntervalMs, when forced, and at once under a new caption (the line of the
    // old caption is then ended first).
    bool due(const QString& caption, bool force)
    {
        if (caption != caption_) {
            end();
            caption_ = caption;
            force = true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - lastWrite_ < std::chrono::milliseconds(TerminalInteraction::lineIntervalMs))
            return false;
        lastWrite_ = now;
        return true;
    }

    void write(const QString& body) { terminal_->writeLine(this, caption_ + QStringLiteral(": ") + body); }

    // Ends the line if it is still this window's.
    void end()
    {
        if (terminal_->lineOwner == this)
            terminal_->endLine();
    }

    // The next frame of the marquee spinner.
    QChar spinner() { return QLatin1Char("|/-\\"[spin_++ % 4]); }

private:
    std::shared_ptr<Terminal> terminal_;
    std::chrono::steady_clock::time_point lastWrite_{};
    QString caption_;
    unsigned spin_ = 0;
};

// One terminal line for either window; the window kind only decides what it says.
template <class Okno>
class TerminalView final : public Okno {
public:
    explicit TerminalView(std::shared_ptr<Terminal> terminal)
        : line_(std::move(terminal))
    {
    }

protected:
    void zobraz() override { refresh(true); }
    void obnov() override { refresh(false); }
    void skryj() override
    {
        refresh(true);
        line_.end();
    }

private:
    void refresh(bool force)
    {
        if (TerminalInteraction::interrupted())
            this->zavri();
        if (!line_.due(this->titulek(), force))
            return;
        line_.write(text());
    }

    QString text()
    {
        if constexpr (std::is_same_v<Okno, TFormMessageProgress>)
            return this->skryty() ? QString(line_.spinner()) + QLatin1Char(' ') + this->info()
                                  : gauge(this->maximum(), this->pozice(), this->info());
        else
            return gauge(this->horniMaximum(), this->horniPozice(), this->horniInfo()) + QStringLiteral(" | ")
                   + gauge(this->dolniMaximum(), this->dolniPozice(), this->dolniInfo());
    }

    ProgressLine line_;
};

using TerminalProgress = TerminalView<TFormMessageProgress>;
using TerminalDoubleProgress = TerminalView<TFormMessageDoubleProgress>;

} // namespace

TerminalInteraction::TerminalInteraction()
    : TerminalInteraction(std::cerr)
{
}

TerminalInteraction::TerminalInteraction(std::ostream& out)
    : terminal_(std::make_shared<Terminal>(out))
{
}

TerminalInteraction::~TerminalInteraction() = default;

void TerminalInteraction::zprava(const QString& text)
{
    terminal_->endLine();
    terminal_->out << text.toStdString() << '\n';
    terminal_->out.flush();
}

std::unique_ptr<TFormMessageProgress> TerminalInteraction::novyProgress()
{
    return std::make_unique<TerminalProgress>(terminal_);
}

std::unique_ptr<TFormMessageDoubleProgress> TerminalInteraction::novyDvojityProgress()
{
    return std::make_unique<TerminalDoubleProgress>(terminal_);
}

void TerminalInteraction::cancelOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // The handler stays for one Ctrl+C only; the next one ends the program.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
}

bool TerminalInteraction::interrupted()
{
    return interruptFlag.load(std::memory_order_relaxed);
}

} // namespace fravo
