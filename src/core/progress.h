// Progress windows with cancel, as the engine sees them.
//
// Long work calls step() once per unit of work. All operations are static and take
// a pointer that may be null: a null window means progress is switched off, every
// operation then does nothing and steps report "not cancelled". The user's close of
// the window is the only cancel signal; the next step returns true.
//
// A step costs a counter update and a coarse clock read. The view (a Qt window, a
// terminal line, a test script) is refreshed, and pending events processed, at most
// about 30 times a second, and whenever a phase begins or ends.
#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

namespace fravo {

class Interaction;

// Shared by both windows: the cancel flag and the refresh throttle.
class ZakladProgressu {
public:
    virtual ~ZakladProgressu() = default;

    // The user closed the window. Safe to call from a signal handler or another thread.
    void zavri() { zavreno_.store(true, std::memory_order_relaxed); }
    bool zavreno() const { return zavreno_.load(std::memory_order_relaxed); }

    // Steps (of any kind) since the window was created.
    int64_t pocetKroku() const { return kroky_; }

    // Makes the window behave as if the user closed it during its nth step (counted
    // from creation, n ≥ 1), so that step returns true. For scripted runs and tests;
    // 0 switches it off.
    void zavriPriKroku(int64_t n) { zavritPri_ = n; }

    const QString& titulek() const { return titulek_; }
    int sirka() const { return sirka_; }

    // Milliseconds between two view refreshes during steps.
    static constexpr int64_t obnovaMs = 33;

protected:
    // Shows the window for the first time (centred, of sirka() pixels) and processes
    // pending events once.
    virtual void zobraz() = 0;
    // Brings the view up to date with the state and processes pending events.
    virtual void obnov() = 0;
    // Removes the window; called once, from ending.
    virtual void skryj() = 0;
    // A new phase began (rebeginning); by default just a refresh.
    virtual void novaFaze() { obnov(); }

    // Counts the step and refreshes the view when the last refresh is older than obnovaMs.
    void krokAObnova();
    // Counts up to n steps, stopping at a scripted close; returns how many were counted.
    int64_t kroky(int64_t n);
    void obnovHned();

    QString titulek_ = QStringLiteral("Průběh");
    int sirka_ = 166;

private:
    std::atomic<bool> zavreno_{false};
    int64_t posledniObnova_ = 0;
    int64_t kroky_ = 0;
    int64_t zavritPri_ = 0;
};

class TFormMessageProgress : public ZakladProgressu {
public:
    // Creates the window through ui into f and shows it.
    static void beginning(Interaction& ui, std::unique_ptr<TFormMessageProgress>& f, const QString& caption,
                          int countSteps, bool HiddenProgress, int width);
    // Starts a new phase in an open window.
    static void rebeginning(TFormMessageProgress* f, const QString& caption, int countSteps, bool HiddenProgress);
    // One unit of work; true when the user has closed the window.
    static bool step(TFormMessageProgress* f);
    static bool step(TFormMessageProgress* f, const QString& Caption);
    // n steps at once for workers that walk a run of pixels: returns how many of the n
    // units to do, exactly as many as n single steps would have let run before one
    // returned true (the unit whose step cancels is done), and sets zruseno.
    static int64_t steps(TFormMessageProgress* f, int64_t n, bool& zruseno);
    // Closes and destroys the window; f becomes null.
    static void ending(std::unique_ptr<TFormMessageProgress>& f);

    int maximum() const { return maximum_; }
    int pozice() const { return pozice_; }
    bool skryty() const { return skryty_; } // marquee instead of the counted gauge
    const QString& info() const { return info_; }

private:
    int maximum_ = 0;
    int pozice_ = 0;
    bool skryty_ = false;
    QString info_ = QStringLiteral("...");
};

class TFormMessageDoubleProgress : public ZakladProgressu {
public:
    static void beginning(Interaction& ui, std::unique_ptr<TFormMessageDoubleProgress>& f, const QString& caption,
                          int countUpperSteps, int width);
    static void rebeginning(TFormMessageDoubleProgress* f, const QString& caption, int countUpperSteps);
    // One outer unit: the lower gauge restarts from 0 with countLowerSteps.
    static bool UpperStep(TFormMessageDoubleProgress* f, const QString& Caption, int countLowerSteps);
    static bool LowerStep(TFormMessageDoubleProgress* f);
    static bool LowerStep(TFormMessageDoubleProgress* f, const QString& Caption);
    // n lower steps at once; returns how many of the n units to do, exactly as many
    // as n single LowerSteps would have let run, and sets zruseno.
    static int64_t LowerSteps(TFormMessageDoubleProgress* f, int64_t n, bool& zruseno);
    static void ending(std::unique_ptr<TFormMessageDoubleProgress>& f);

    int horniMaximum() const { return horniMaximum_; }
    int horniPozice() const { return horniPozice_; }
    int dolniMaximum() const { return dolniMaximum_; }
    int dolniPozice() const { return dolniPozice_; }
    const QString& horniInfo() const { return horniInfo_; }
    const QString& dolniInfo() const { return dolniInfo_; }

private:
    int horniMaximum_ = 0;
    int horniPozice_ = 0;
    int dolniMaximum_ = 0;
    int dolniPozice_ = 0;
    QString horniInfo_ = QStringLiteral("...");
    QString dolniInfo_ = QStringLiteral("...");
};

} // namespace fravo
