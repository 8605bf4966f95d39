// An Interaction for tests. It remembers every message, hands out progress windows
// that record what the work did with them, and closes a window at an exact step to
// play the user who cancels.
//
//     test::ScriptedInteraction ui;
//     ui.zavriPriKroku(3);                  // the first window is closed in its 3rd step
//     worker(ui);
//     const auto okna = ui.progressy();
//     ASSERT_EQ(okna.size(), 1u);
//     EXPECT_TRUE(okna[0].ukoncen);         // ending ran, also on the cancel path
//     EXPECT_EQ(okna[0].kroky, 3);          // and the work stopped at once
//
// Header-only, so that any test program can include it.
#pragma once

#include "core/bitmap.h"
#include "core/interaction.h"
#include "core/progress.h"

#include <QString>
#include <QStringList>

#include <cassert>
#include <cstdint>
#include <deque>
#include <memory>
#include <ostream>
#include <optional>
#include <utility>
#include <vector>

namespace fravo::test {

// One phase of a window: from beginning, or from a rebeginning, to the next one.
struct ProgressPhase {
    QString titulek;
    int maximum = 0;     // the gauge of a single window, the upper gauge of a double one
    bool skryty = false; // a marquee instead of the gauge
    int64_t kroky = 0;   // steps of any kind taken in the phase
    friend bool operator==(const ProgressPhase&, const ProgressPhase&) = default;
};

// What one progress window went through. The phases and counts are final once the
// window is destroyed; the gauges and labels are those shown when it ended.
struct ProgressRecord {
    bool dvojity = false;
    int sirka = 0;
    std::vector<ProgressPhase> faze; // empty when the window was never shown
    bool ukoncen = false;            // ending ran (not merely the owner let it go)
    bool zavren = false;             // closed (by the script or zavri) before its end
    int64_t kroky = 0;               // all steps
    // The gauge of a single window, or the upper gauge of a double one, and its label.
    int maximum = 0;
    int pozice = 0;
    QString info;
    // The lower gauge of a double window.
    int dolniMaximum = 0;
    int dolniPozice = 0;
    QString dolniInfo;
    friend bool operator==(const ProgressRecord&, const ProgressRecord&) = default;
};

inline void PrintTo(const ProgressPhase& f, std::ostream* os)
{
    *os << "{\"" << f.titulek.toStdString() << "\", max " << f.maximum << (f.skryty ? ", marquee" : "") << ", "
        << f.kroky << " steps}";
}

inline void PrintTo(const ProgressRecord& r, std::ostream* os)
{
    *os << (r.dvojity ? "double" : "single") << " window, width " << r.sirka << ", phases [";
    for (const ProgressPhase& f : r.faze)
        PrintTo(f, os);
    *os << "], " << r.kroky << " steps, " << (r.ukoncen ? "ended" : "not ended") << (r.zavren ? ", closed" : "")
        << ", " << r.pozice << "/" << r.maximum << " \"" << r.info.toStdString() << "\"";
    if (r.dvojity)
        *os << ", lower " << r.dolniPozice << "/" << r.dolniMaximum << " \"" << r.dolniInfo.toStdString() << "\"";
}

namespace detail {

// Follows a window's phases through the view calls it receives.
//
// Refreshes during steps are throttled by the clock, so a view cannot count on
// seeing every step. A rebeginning, though, always refreshes at once, and is told
// apart from a step's refresh by what it leaves behind: no step since the last view
// call, or a changed caption or maximum, or gauges back at 0 with the labels back at
// "..." (a step writes its own caption into a label). Only a step whose caption is
// literally "..." on a gauge that cannot move would be taken for a rebeginning.
class PhaseLog {
public:
    explicit PhaseLog(std::shared_ptr<ProgressRecord> record)
        : record_(std::move(record))
    {
    }

    ProgressRecord& record() { return *record_; }

    void begin(const ProgressPhase& phase, int64_t kroky)
    {
        finishPhase(kroky);
        record_->faze.push_back(phase);
        phaseStart_ = kroky;
        seen_ = kroky;
    }

    // Called on every refresh; looksReset is the window's reading of its own gauges.
    void refresh(const ProgressPhase& phase, int64_t kroky, bool looksReset)
    {
        assert(!record_->faze.empty());
        const ProgressPhase& current = record_->faze.back();
        const bool changed =
            phase.titulek != current.titulek || phase.maximum != current.maximum || phase.skryty != current.skryty;
        if (kroky == seen_ || changed || looksReset)
            begin(phase, kroky);
        seen_ = kroky;
    }

    void finish(int64_t kroky, bool zavren)
    {
        finishPhase(kroky);
        record_->kroky = kroky;
        record_->zavren = zavren;
    }

private:
    void finishPhase(int64_t kroky)
    {
        if (!record_->faze.empty())
            record_->faze.back().kroky = kroky - phaseStart_;
    }

    std::shared_ptr<ProgressRecord> record_;
    int64_t phaseStart_ = 0;
    int64_t seen_ = 0;
};

inline const QString& trojtecka()
{
    static const QString text = QStringLiteral("...");
    return text;
}

} // namespace detail

class ScriptedProgress final : public TFormMessageProgress {
public:
    explicit ScriptedProgress(std::shared_ptr<ProgressRecord> record)
        : log_(std::move(record))
    {
    }
    ~ScriptedProgress() override { finish(); }

protected:
    void zobraz() override
    {
        log_.record().sirka = sirka();
        log_.begin(phase(), pocetKroku());
    }
    void obnov() override
    {
        log_.refresh(phase(), pocetKroku(), pozice() == 0 && info() == detail::trojtecka());
    }
    void skryj() override
    {
        log_.record().ukoncen = true;
        finish();
    }

private:
    ProgressPhase phase() const { return {titulek(), maximum(), skryty(), 0}; }

    void finish()
    {
        ProgressRecord& r = log_.record();
        log_.finish(pocetKroku(), zavreno());
        r.maximum = maximum();
        r.pozice = pozice();
        r.info = info();
    }

    detail::PhaseLog log_;
};

class ScriptedDoubleProgress final : public TFormMessageDoubleProgress {
public:
    explicit ScriptedDoubleProgress(std::shared_ptr<ProgressRecord> record)
        : log_(std::move(record))
    {
        log_.record().dvojity = true;
    }
    ~ScriptedDoubleProgress() override { finish(); }

protected:
    void zobraz() override
    {
        log_.record().sirka = sirka();
        log_.begin(phase(), pocetKroku());
    }
    void obnov() override
    {
        const bool reset = horniPozice() == 0 && dolniPozice() == 0 && horniInfo() == detail::trojtecka()
                           && dolniInfo() == detail::trojtecka();
        log_.refresh(phase(), pocetKroku(), reset);
    }
    void skryj() override
    {
        log_.record().ukoncen = true;
        finish();
    }

private:
    ProgressPhase phase() const { return {titulek(), horniMaximum(), false, 0}; }

    void finish()
    {
        ProgressRecord& r = log_.record();
        log_.finish(pocetKroku(), zavreno());
        r.maximum = horniMaximum();
        r.pozice = horniPozice();
        r.info = horniInfo();
        r.dolniMaximum = dolniMaximum();
        r.dolniPozice = dolniPozice();
        r.dolniInfo = dolniInfo();
    }

    detail::PhaseLog log_;
};

class ScriptedInteraction final : public Interaction {
public:
    // Every message shown, in order.
    const QStringList& zpravy() const { return zpravy_; }

    // Plans the next window not yet planned (single or double, in order of creation)
    // to be closed during its nth step (n ≥ 1, counted from its beginning), so that
    // this step returns true. n = 0 plans a window that stays open. Windows beyond
    // the plan stay open.
    void zavriPriKroku(int64_t n)
    {
        assert(n >= 0);
        plan_.push_back(n);
    }

    // Every window created so far, in order of creation, as it stands now.
    std::vector<ProgressRecord> progressy() const
    {
        std::vector<ProgressRecord> records;
        records.reserve(records_.size());
        for (const auto& r : records_)
            records.push_back(*r);
        return records;
    }

    void zprava(const QString& text) override { zpravy_.push_back(text); }

    // Every picture shown, with its title, in order.
    struct ZobrazenyObrazek {
        QString titulek;
        Bitmap obraz;
    };
    const std::vector<ZobrazenyObrazek>& obrazky() const { return obrazky_; }
    void zobrazObrazek(const QString& titulek, const Bitmap& obraz) override
    {
        obrazky_.push_back({titulek, obraz});
    }

    // The next save chooser answers with this choice; an unscripted chooser is
    // cancelled.
    void odpovedSoubor(const VybranySoubor& vyber) { soubory_.push_back(vyber); }
    // The next overwrite question answers (ok, prepisovat); an unscripted question is
    // answered as if its window were closed.
    void odpovedExistence(bool ok, bool prepisovat) { existence_.push_back({ok, prepisovat}); }
    // Every overwrite question asked, in order.
    const QStringList& otazky() const { return otazky_; }
    // The next open chooser answers with this path; an unscripted one is cancelled.
    void odpovedOtevreni(const QString& cesta) { otevreni_.push_back(VybranySoubor{cesta, 0}); }
    // The next yes/no(/cancel) question answers so; an unscripted one gets the
    // answer that changes nothing (Storno, or Ne without Storno).
    void odpovedOtazka(Odpoved odpoved) { odpovedi_.push_back(odpoved); }
    // Every yes/no question asked, in order.
    const QStringList& dotazy() const { return dotazy_; }

    // Sequences: the next folder chooser, number question, storage type question and
    // reference frame choice answer so; unscripted ones are cancelled.
    void odpovedSlozka(const QString& cesta) { slozky_.push_back(cesta); }
    void odpovedCislo(double cislo) { cisla_.push_back(cislo); }
    void odpovedTypUlozeni(TTypUlozeniSekvence typ) { typy_.push_back(typ); }
    void odpovedRefSnimek(int index) { refSnimky_.push_back(index); }
    // The prompts of the number questions asked, in order.
    const QStringList& dotazyNaCislo() const { return dotazyNaCislo_; }

    std::optional<QString> vyberSlozky(const QString&, const QString&) override { return dalsi(slozky_); }
    std::optional<double> dotazNaCislo(const QString& popis, bool, double, double) override
    {
        dotazyNaCislo_.push_back(popis);
        return dalsi(cisla_);
    }
    std::optional<TTypUlozeniSekvence> typUlozeniSekvence() override { return dalsi(typy_); }
    std::optional<int> vyberReferencnihoSnimku(const std::vector<QString>&, int) override
    {
        return dalsi(refSnimky_);
    }

    std::optional<VybranySoubor> vyberSouborKOtevreni(const std::vector<FiltrSouboru>&, const QString&) override
    {
        if (otevreni_.empty())
            return std::nullopt;
        const VybranySoubor v = otevreni_.front();
        otevreni_.pop_front();
        return v;
    }

    Odpoved otazka(const QString& text, bool sStornem) override
    {
        dotazy_.push_back(text);
        if (odpovedi_.empty())
            return sStornem ? Odpoved::storno : Odpoved::ne;
        const Odpoved o = odpovedi_.front();
        odpovedi_.pop_front();
        return (o == Odpoved::storno && !sStornem) ? Odpoved::ne : o;
    }

    std::optional<VybranySoubor> vyberSouborKUlozeni(const std::vector<FiltrSouboru>&, const QString&) override
    {
        if (soubory_.empty())
            return std::nullopt;
        const VybranySoubor v = soubory_.front();
        soubory_.pop_front();
        return v;
    }

    bool overeniExistence(const QString& popis, bool& prepisovat) override
    {
        otazky_.push_back(popis);
        if (existence_.empty()) {
            prepisovat = true;
            return false;
        }
        const auto [ok, p] = existence_.front();
        existence_.pop_front();
        prepisovat = p;
        return ok;
    }

    std::unique_ptr<TFormMessageProgress> novyProgress() override
    {
        auto window = std::make_unique<ScriptedProgress>(newRecord());
        window->zavriPriKroku(nextPlannedClose());
        return window;
    }

    std::unique_ptr<TFormMessageDoubleProgress> novyDvojityProgress() override
    {
        auto window = std::make_unique<ScriptedDoubleProgress>(newRecord());
        window->zavriPriKroku(nextPlannedClose());
        return window;
    }

private:
    template<class T>
    static std::optional<T> dalsi(std::deque<T>& fronta)
    {
        if (fronta.empty())
            return std::nullopt;
        T v = fronta.front();
        fronta.pop_front();
        return v;
    }

    std::shared_ptr<ProgressRecord> newRecord()
    {
        records_.push_back(std::make_shared<ProgressRecord>());
        return records_.back();
    }

    int64_t nextPlannedClose()
    {
        if (plan_.empty())
            return 0;
        const int64_t n = plan_.front();
        plan_.pop_front();
        return n;
    }

    QStringList zpravy_;
    std::vector<ZobrazenyObrazek> obrazky_;
    QStringList otazky_;
    QStringList dotazy_;
    std::deque<VybranySoubor> soubory_;
    std::deque<VybranySoubor> otevreni_;
    std::deque<Odpoved> odpovedi_;
    std::deque<std::pair<bool, bool>> existence_;
    std::deque<int64_t> plan_;
    std::deque<QString> slozky_;
    std::deque<double> cisla_;
    std::deque<TTypUlozeniSekvence> typy_;
    std::deque<int> refSnimky_;
    QStringList dotazyNaCislo_;
    // Shared with the windows, so a record outlives the window it describes.
    std::vector<std::shared_ptr<ProgressRecord>> records_;
};

} // namespace fravo::test
