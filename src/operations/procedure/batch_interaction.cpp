/*
 * Gives each batch job progress windows that draw nothing. The single-bar window publishes its
 * position and step count to the job's PostupUlohy, using relaxed atomics, so a reporting thread
 * can read them while the job runs. It publishes only when its caption is the procedure replay's.
 * Both window kinds close themselves when the interrupt callback answers true.
 */
#include "operations/procedure/batch_interaction.h"

#include "core/progress.h"
#include "operations/procedure/procedure_apply.h"

namespace fravo {
namespace {

class DavkovyProgress final : public TFormMessageProgress {
public:
    DavkovyProgress(PostupUlohy& stav, const std::function<bool()>& preruseno)
        : stav_(stav), preruseno_(preruseno)
    {
    }

protected:
    void zobraz() override { obnov(); }
    void obnov() override
    {
        // Windows with any other caption are still polled for a cancel, but they do not overwrite
        // the job's published progress.
        if (titulek() == titulekAplikacePostupu()) {
            stav_.maximum.store(maximum(), std::memory_order_relaxed);
            stav_.krok.store(pozice(), std::memory_order_relaxed);
        }
        if (preruseno_ && preruseno_())
            zavri();
    }
    void skryj() override { obnov(); }

private:
    PostupUlohy& stav_;
    // Bound to the preruseno_ member of the DavkovaInteraction that made the window, so that
    // interaction must outlive every window it hands out.
    const std::function<bool()>& preruseno_;
};

class DavkovyDvojityProgress final : public TFormMessageDoubleProgress {
public:
    explicit DavkovyDvojityProgress(const std::function<bool()>& preruseno)
        : preruseno_(preruseno)
    {
    }

protected:
    void zobraz() override {}
    void obnov() override
    {
        if (preruseno_ && preruseno_())
            zavri();
    }
    void skryj() override {}

private:
    const std::function<bool()>& preruseno_;
};

} // namespace

DavkovaInteraction::DavkovaInteraction(PostupUlohy& stav, std::function<bool()> preruseno)
    : stav_(stav), preruseno_(std::move(preruseno))
{
}

std::unique_ptr<TFormMessageProgress> DavkovaInteraction::novyProgress()
{
    return std::make_unique<DavkovyProgress>(stav_, preruseno_);
}

std::unique_ptr<TFormMessageDoubleProgress> DavkovaInteraction::novyDvojityProgress()
{
    return std::make_unique<DavkovyDvojityProgress>(preruseno_);
}

} // namespace fravo
