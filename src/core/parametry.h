// The 16 parameter slots of one recorded operation. A slot is empty or holds a
// 32-bit integer, a double, a Boolean or a text; the conversions below are the only
// way operations read them back, so replay sees the same values the recording had.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <variant>

namespace fravo {

class Parametr {
public:
    using Hodnota = std::variant<std::monostate, int32_t, double, bool, QString>;

    Parametr() = default;
    Parametr(int32_t v) : h_(v) {}
    Parametr(double v) : h_(v) {}
    Parametr(bool v) : h_(v) {}
    Parametr(const QString& v) : h_(v) {}
    Parametr(const char*) = delete; // say QStringLiteral: an ASCII pointer is almost always a mistake here

    bool jePrazdny() const { return std::holds_alternative<std::monostate>(h_); }
    const Hodnota& hodnota() const { return h_; }

    // Integers as they are; reals rounded half away from zero; Booleans 1 or 0;
    // texts read in the user's locale. Empty gives 0. Throws ChybaKonverze.
    int32_t naCele() const;
    // Texts read in the user's locale. Empty gives 0. Throws ChybaKonverze.
    double naRealne() const;
    // Numbers: not zero; texts "True"/"False" (any case) or a number. Empty gives false.
    bool naBool() const;
    // Numbers in decimal in the user's locale, Booleans "True"/"False", empty "".
    QString naText() const;

    friend bool operator==(const Parametr&, const Parametr&) = default;

private:
    Hodnota h_;
};

using TParametry = std::array<Parametr, 16>;

} // namespace fravo
