#include "core/bounded_read.h"

#include <algorithm>
#include <utility>

namespace fravo {

QByteArray ctiNejvyse(QIODevice& zarizeni, qint64 limit, QByteArray zacatek)
{
    constexpr qint64 kus = qint64(1) << 20;
    QByteArray data = std::move(zacatek);
    while (data.size() <= limit) {
        // Straight into the result's tail: with its capacity reserved for a file of
        // known size, the bytes are never copied again.
        const qsizetype precteno = data.size();
        qint64 chci = std::min(kus, limit + 1 - precteno);
        if (data.capacity() > precteno)
            chci = std::min<qint64>(chci, data.capacity() - precteno);
        data.resize(precteno + qsizetype(chci));
        const qint64 n = zarizeni.read(data.data() + precteno, chci);
        data.resize(precteno + qsizetype(std::max<qint64>(n, 0)));
        if (n <= 0)
            break;
    }
    return data;
}

} // namespace fravo
