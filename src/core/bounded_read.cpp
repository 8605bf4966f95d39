#include "core/bounded_read.h"

#include <algorithm>
#include <utility>

namespace fravo {

QByteArray ctiNejvyse(QIODevice& zarizeni, qint64 limit, QByteArray zacatek)
{
    constexpr qint64 kus = qint64(64) << 10;
    QByteArray data = std::move(zacatek);
    while (data.size() <= limit) {
        const QByteArray dalsi = zarizeni.read(std::min(kus, limit + 1 - data.size()));
        if (dalsi.isEmpty())
            break;
        data += dalsi;
    }
    return data;
}

} // namespace fravo
