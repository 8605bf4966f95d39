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

namespace fravo {

class TFormMessageProgress;
class TFormMessageDoubleProgress;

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
};

} // namespace fravo
