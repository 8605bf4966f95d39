// Finding a window's child by its object name in widget tests. A missing child ends
// the test (or the modal script it runs in) with the name in the message, instead of
// handing back a null pointer that takes the whole test program down with it.
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace fravo::test {

class ChybiPrvekOkna : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Never null: throws ChybiPrvekOkna, which the test framework reports as a failure
// of the running test.
template <class T>
T* najdi(const QObject& okno, const QString& jmeno)
{
    if (T* w = okno.findChild<T*>(jmeno))
        return w;
    const QString kde = okno.objectName().isEmpty() ? QString::fromLatin1(okno.metaObject()->className())
                                                    : okno.objectName();
    throw ChybiPrvekOkna("no " + std::string(T::staticMetaObject.className()) + " named \"" + jmeno.toStdString() +
                         "\" in " + kde.toStdString());
}

} // namespace fravo::test
