// Recoverable failures: everything that comes from a file or a user's text is one of
// these, with a message that names what was wrong. A caller that breaks a public
// function's contract gets ChybaPouziti, in every build; invariants inside one unit
// stay asserts (they run in the sanitizer build).
#pragma once

#include <QString>

#include <stdexcept>

namespace fravo {

class Chyba : public std::runtime_error {
public:
    explicit Chyba(const QString& zprava)
        : std::runtime_error(zprava.toStdString()), zprava_(zprava)
    {
    }
    const QString& zprava() const { return zprava_; }

private:
    QString zprava_;
};

// A public function called against its contract: a programming mistake, reported
// instead of running on with a broken state.
class ChybaPouziti : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void pozadavek(bool splneno, const char* co)
{
    if (!splneno)
        throw ChybaPouziti(co);
}

// A text that should have been a number (or a Boolean) and was not.
class ChybaKonverze : public Chyba {
public:
    ChybaKonverze(const QString& text, const QString& ocekavano)
        : Chyba(QStringLiteral("\"%1\" není %2").arg(text, ocekavano)), text_(text)
    {
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// A file that could not be read or written; the message names the file.
class ChybaSouboru : public Chyba {
public:
    ChybaSouboru(const QString& cesta, const QString& duvod)
        : Chyba(QStringLiteral("%1: %2").arg(cesta, duvod)), cesta_(cesta)
    {
    }
    const QString& cesta() const { return cesta_; }

private:
    QString cesta_;
};

// A region text that has the right start but broken content.
class ChybaTextuOblasti : public Chyba {
public:
    using Chyba::Chyba;
};

// A picture or region too large to hold (see GmaxPixelu).
class ChybaVelikosti : public Chyba {
public:
    using Chyba::Chyba;
};

} // namespace fravo
