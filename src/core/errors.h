// Recoverable failures. Programming mistakes assert; everything that comes from a
// file or a user's text is one of these, with a message that names what was wrong.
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
