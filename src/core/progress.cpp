/*
 * Carries out the static progress operations on windows that the Interaction creates. Every step
 * path ends in krokAObnova or kroky on the shared base. These count the step, trigger a scripted
 * close and refresh the view once obnovaMs has passed. The window classes only keep their gauge
 * positions and captions on top of that. Calls go beginning, then any rebeginning and steps, then
 * ending, which hides and destroys the window.
 */
#include "core/progress.h"

#include "core/interaction.h"

#include <algorithm>
#include <ctime>

namespace fravo {
namespace {

// The coarse clock costs a few nanoseconds and ticks every few milliseconds, which
// is all the throttle needs.
int64_t nyniMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

const QString& prazdny()
{
    // One shared empty caption, so step(f) and LowerStep(f) can pass a reference without building
    // a string on each call.
    static const QString empty;
    return empty;
}

} // namespace

void ZakladProgressu::krokAObnova()
{
    // The close comes before the throttle, so the step that reaches zavritPri_ already returns
    // true even when no refresh follows.
    if (++kroky_ == zavritPri_)
        zavri();
    const int64_t ted = nyniMs();
    if (ted - posledniObnova_ < obnovaMs)
        return;
    posledniObnova_ = ted;
    obnov();
}

int64_t ZakladProgressu::kroky(int64_t n)
{
    int64_t k = n;
    // Already closed: a single step would still run its unit and then return true, so exactly one
    // of the n units is counted.
    if (zavreno())
        k = std::min<int64_t>(n, 1);
    else if (zavritPri_ > kroky_ && zavritPri_ <= kroky_ + n)
        k = zavritPri_ - kroky_;
    kroky_ += k;
    if (kroky_ == zavritPri_)
        zavri();
    const int64_t ted = nyniMs();
    if (ted - posledniObnova_ >= obnovaMs) {
        posledniObnova_ = ted;
        obnov();
    }
    return k;
}

void ZakladProgressu::obnovHned()
{
    // Resets the throttle, so the steps right after a new phase do not refresh again at once.
    posledniObnova_ = nyniMs();
    novaFaze();
}

void TFormMessageProgress::beginning(Interaction& ui, std::unique_ptr<TFormMessageProgress>& f,
                                     const QString& caption, int countSteps, bool HiddenProgress, int width)
{
    f = ui.novyProgress();
    f->maximum_ = countSteps;
    f->pozice_ = 0;
    f->titulek_ = caption;
    f->sirka_ = width;
    f->skryty_ = HiddenProgress;
    f->zobraz();
}

void TFormMessageProgress::rebeginning(TFormMessageProgress* f, const QString& caption, int countSteps,
                                       bool HiddenProgress)
{
    if (!f)
        return;
    // Keeps maximum_ at least 1 for the new phase.
    f->maximum_ = std::max(1, countSteps);
    f->pozice_ = 0;
    f->titulek_ = caption;
    f->info_ = QStringLiteral("...");
    f->skryty_ = HiddenProgress;
    f->obnovHned();
}

bool TFormMessageProgress::step(TFormMessageProgress* f)
{
    return step(f, prazdny());
}

bool TFormMessageProgress::step(TFormMessageProgress* f, const QString& Caption)
{
    if (!f)
        return false;
    f->info_ = Caption;
    // A hidden gauge shows a marquee, so its position stays put; a counted one never passes
    // maximum_.
    if (!f->skryty_ && f->pozice_ < f->maximum_)
        ++f->pozice_;
    f->krokAObnova();
    return f->zavreno();
}

int64_t TFormMessageProgress::steps(TFormMessageProgress* f, int64_t n, bool& zruseno)
{
    zruseno = false;
    // No window or nothing to do: all n units run (0 for a negative n) and nothing is cancelled.
    if (!f || n <= 0)
        return std::max<int64_t>(n, 0);
    f->info_ = prazdny();
    const int64_t k = f->kroky(n);
    if (!f->skryty_)
        f->pozice_ = int(std::min<int64_t>(f->maximum_, int64_t(f->pozice_) + k));
    zruseno = f->zavreno();
    // A cancelled run stops after the k counted units; otherwise all n go ahead, even when the
    // gauge was capped at maximum_.
    return zruseno ? k : n;
}

void TFormMessageProgress::ending(std::unique_ptr<TFormMessageProgress>& f)
{
    if (!f)
        return;
    // skryj runs before the window is destroyed, and f is left null.
    f->skryj();
    f.reset();
}

void TFormMessageDoubleProgress::beginning(Interaction& ui, std::unique_ptr<TFormMessageDoubleProgress>& f,
                                           const QString& caption, int countUpperSteps, int width)
{
    f = ui.novyDvojityProgress();
    f->horniMaximum_ = countUpperSteps;
    f->horniPozice_ = 0;
    f->dolniPozice_ = 0;
    f->titulek_ = caption;
    f->sirka_ = width;
    f->zobraz();
}

void TFormMessageDoubleProgress::rebeginning(TFormMessageDoubleProgress* f, const QString&, int countUpperSteps)
{
    if (!f)
        return;
    f->horniMaximum_ = countUpperSteps;
    f->horniPozice_ = 0;
    f->dolniPozice_ = 0;
    f->horniInfo_ = QStringLiteral("...");
    f->dolniInfo_ = QStringLiteral("...");
    f->obnovHned();
}

bool TFormMessageDoubleProgress::UpperStep(TFormMessageDoubleProgress* f, const QString& Caption,
                                           int countLowerSteps)
{
    if (!f)
        return false;
    f->horniInfo_ = Caption;
    // Each outer step restarts the lower gauge with its own count and placeholder caption.
    f->dolniPozice_ = 0;
    f->dolniInfo_ = QStringLiteral("...");
    f->dolniMaximum_ = countLowerSteps;
    if (f->horniPozice_ < f->horniMaximum_)
        ++f->horniPozice_;
    f->krokAObnova();
    return f->zavreno();
}

bool TFormMessageDoubleProgress::LowerStep(TFormMessageDoubleProgress* f)
{
    return LowerStep(f, prazdny());
}

bool TFormMessageDoubleProgress::LowerStep(TFormMessageDoubleProgress* f, const QString& Caption)
{
    if (!f)
        return false;
    f->dolniInfo_ = Caption;
    if (f->dolniPozice_ < f->dolniMaximum_)
        ++f->dolniPozice_;
    f->krokAObnova();
    return f->zavreno();
}

int64_t TFormMessageDoubleProgress::LowerSteps(TFormMessageDoubleProgress* f, int64_t n, bool& zruseno)
{
    zruseno = false;
    if (!f || n <= 0)
        return std::max<int64_t>(n, 0);
    f->dolniInfo_ = prazdny();
    const int64_t k = f->kroky(n);
    f->dolniPozice_ = int(std::min<int64_t>(f->dolniMaximum_, int64_t(f->dolniPozice_) + k));
    zruseno = f->zavreno();
    return zruseno ? k : n;
}

void TFormMessageDoubleProgress::ending(std::unique_ptr<TFormMessageDoubleProgress>& f)
{
    if (!f)
        return;
    f->skryj();
    f.reset();
}

} // namespace fravo
