#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace fravo::fuzz {

void pripravQt(int* argc, char*** argv)
{
    // Image plugins are found through the application. Never destroyed: libFuzzer
    // ends with exit(), and Qt's own statics may already be gone by then.
    static QCoreApplication* const app = new QCoreApplication(*argc, *argv);
    (void)app;
}

QString docasnySoubor(const uint8_t* data, size_t size, const QString& pripona)
{
    const QString cesta = QDir::temp().filePath(QStringLiteral("fravo-fuzz-%1.%2").arg(::getpid()).arg(pripona));
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    return cesta;
}

} // namespace fravo::fuzz
