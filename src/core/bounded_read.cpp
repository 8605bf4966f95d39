#include "core/bounded_read.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace fravo {

QByteArray ctiNejvyse(QIODevice& zarizeni, qint64 limit, QByteArray zacatek)
{
    QByteArray data = std::move(zacatek);
    const qint64 strop = std::clamp<qint64>(limit, 0, std::numeric_limits<qint64>::max() - 1) + 1;
    while (data.size() < strop) {
        // Appending would let Qt double the buffer, so a read that stops at the limit
        // could hold twice the limit. The buffer grows here by doubling what it holds
        // (at least a piece), but never past the limit plus the one byte that says
        // "too large"; the device reads straight into it.
        if (data.capacity() - data.size() < std::min(GkusCteni, strop - data.size()))
            data.reserve(std::min(strop, std::max(data.size() + GkusCteni, 2 * data.size())));
        const qint64 drive = data.size();
        const qint64 kolik = std::min({GkusCteni, strop - drive, data.capacity() - drive});
        data.resize(drive + kolik);
        const qint64 precteno = zarizeni.read(data.data() + drive, kolik);
        data.resize(drive + std::max<qint64>(precteno, 0));
        if (precteno <= 0)
            break;
    }
    return data;
}

} // namespace fravo
