// The two scope guards every procedure replay runs under: one overall progress
// window, and the workers' own windows switched off.
#pragma once

#include "core/progress.h"
#include "document/fravo_image.h"

#include <QString>

#include <memory>

namespace fravo {

// A single window of kroky steps, width 250, opened through ui when zobrazit;
// closed on leaving.
class CelkovyProgress {
public:
    CelkovyProgress(Interaction& ui, bool zobrazit, const QString& caption, int kroky)
    {
        if (zobrazit)
            TFormMessageProgress::beginning(ui, okno_, caption, kroky, false, 250);
    }
    ~CelkovyProgress() { TFormMessageProgress::ending(okno_); }
    CelkovyProgress(const CelkovyProgress&) = delete;
    CelkovyProgress& operator=(const CelkovyProgress&) = delete;

    // Null when no window is shown; the static steps of TFormMessageProgress accept that.
    TFormMessageProgress* okno() const { return okno_.get(); }

private:
    std::unique_ptr<TFormMessageProgress> okno_;
};

// zobrazDilciProgress off for the scope, then back to what it was.
class BezDilcichProgresu {
public:
    explicit BezDilcichProgresu(TFravoImage& doc)
        : doc_(doc), puvodne_(doc.zobrazDilciProgress())
    {
        doc_.nastavZobrazDilciProgress(false);
    }
    ~BezDilcichProgresu() { doc_.nastavZobrazDilciProgress(puvodne_); }
    BezDilcichProgresu(const BezDilcichProgresu&) = delete;
    BezDilcichProgresu& operator=(const BezDilcichProgresu&) = delete;

private:
    TFravoImage& doc_;
    bool puvodne_;
};

} // namespace fravo
