// The default locale switched for the life of an object, so that a failing assertion
// cannot leave the next test running under another locale.
//
//     const test::Lokalizace l{QLocale(QLocale::Czech)};
//     ...                                 // text written with a decimal comma
//     l.nastav(QLocale::c());             // and now with a dot, until l goes
#pragma once

#include <QLocale>

namespace fravo::test {

class Lokalizace {
public:
    explicit Lokalizace(const QLocale& lokalizace) { QLocale::setDefault(lokalizace); }
    ~Lokalizace() { QLocale::setDefault(puvodni_); }
    Lokalizace(const Lokalizace&) = delete;
    Lokalizace& operator=(const Lokalizace&) = delete;

    void nastav(const QLocale& lokalizace) const { QLocale::setDefault(lokalizace); }

private:
    const QLocale puvodni_;
};

} // namespace fravo::test
