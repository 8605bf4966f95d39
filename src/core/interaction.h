// How the engine talks to the person at the screen. Everything the program shows in
// a window while an operation runs (message boxes, progress windows) reaches the
// engine through this interface: the Qt UI implements it with real windows, tests
// with scripted answers, the command-line tool with terminal output.
//
// An Interaction is used from the thread that owns the documents it serves; it is
// not shared between documents processed side by side.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace fravo {

class Bitmap;
class TFormMessageProgress;
class TFormMessageDoubleProgress;

// One entry of a file chooser's type list: what the user reads and the masks it matches.
struct FiltrSouboru {
    QString popis; // e.g. "*.bmp"
    QString maska; // e.g. "*.bmp *.BMP"
};

struct VybranySoubor {
    QString cesta;
    int filtr = 0; // index of the filter entry the user had chosen
};

// How a sequence is saved: a folder of pictures or one video file.
enum class TTypUlozeniSekvence { TUSSlozkaObrazku, TUSAVI };

class Interaction {
public:
    virtual ~Interaction() = default;

    // A modal information box with an OK button.
    virtual void zprava(const QString& text) = 0;

    // A new single progress window, not yet shown (TFormMessageProgress::beginning
    // shows it). Never null.
    virtual std::unique_ptr<TFormMessageProgress> novyProgress() = 0;

    // A new double progress window, not yet shown. Never null.
    virtual std::unique_ptr<TFormMessageDoubleProgress> novyDvojityProgress() = 0;

    // A save-file chooser; nothing when the user cancelled. Without a person at the
    // screen there is nobody to choose: the default answers "cancelled".
    virtual std::optional<VybranySoubor> vyberSouborKUlozeni(const std::vector<FiltrSouboru>& filtry,
                                                              const QString& pocatecniSlozka)
    {
        return std::nullopt;
    }

    // An open-file chooser; nothing when the user cancelled (the default).
    virtual std::optional<VybranySoubor> vyberSouborKOtevreni(const std::vector<FiltrSouboru>& filtry,
                                                               const QString& pocatecniSlozka)
    {
        return std::nullopt;
    }

    // A question with the buttons Ano and Ne, and Storno when sStornem. Without a
    // person at the screen the default gives the answer that changes nothing: Storno
    // where it is offered, otherwise Ne.
    enum class Odpoved { ano, ne, storno };
    virtual Odpoved otazka(const QString& text, bool sStornem) { return sStornem ? Odpoved::storno : Odpoved::ne; }

    // The question what to do with a target that exists already: true to go on, with
    // prepisovat true to replace it and false to keep both; false to abandon (prepisovat
    // is then true). The default answers as if the window were closed.
    virtual bool overeniExistence(const QString& popis, bool& prepisovat)
    {
        prepisovat = true;
        return false;
    }

    // Shows a picture in a modal window titled titulek (a schema's verdicts). Without
    // a screen there is nothing to show: the default does nothing.
    virtual void zobrazObrazek(const QString& titulek, const Bitmap& obraz) {}

    // --- sequences. Every default below answers as a closed window would.

    // A folder chooser; nothing when cancelled.
    virtual std::optional<QString> vyberSlozky(const QString& titulek, const QString& pocatecniSlozka)
    {
        return std::nullopt;
    }

    // A whole or real number within [min, max]; the typed value is clamped. Nothing
    // when cancelled.
    virtual std::optional<double> dotazNaCislo(const QString& popis, bool celeCislo, double min, double max)
    {
        return std::nullopt;
    }

    // "Typ uložení": a folder of pictures or a video; nothing when cancelled.
    virtual std::optional<TTypUlozeniSekvence> typUlozeniSekvence() { return std::nullopt; }

    // "Výběr referenčního snímku" over the frame files, indexRef pre-selected: the
    // position chosen, or nothing when cancelled.
    virtual std::optional<int> vyberReferencnihoSnimku(const std::vector<QString>& snimky, int indexRef)
    {
        return std::nullopt;
    }

    // Called about 30 times a second while the engine waits for its worker threads,
    // so that windows stay responsive (repaint, a click on a progress window's close).
    virtual void zpracujUdalosti() {}
};

} // namespace fravo
