#include "core/bounded_read.h"

#include "support/memory_limit.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include <string>

namespace fravo {
namespace {

QByteArray vzorek(qint64 n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qint64 i = 0; i < n; ++i)
        b[i] = char((i * 131 + i / 251) & 0xFF);
    return b;
}

TEST(CappedRead, ReadsEverythingUpToTheLimitAndOneByteMore)
{
    struct Pripad {
        qint64 velikost, limit;
        qsizetype zacatek; // bytes already read before the call
    };
    const qint64 kus = GkusCteni;
    const Pripad pripady[] = {
        {0, 10, 0},          {10, 10, 0},         {11, 10, 0},         {5 * kus + 7, 1 << 30, 0},
        {3 * kus, 3 * kus, 0}, {3 * kus + 1, 3 * kus, 0}, {4 * kus, 2 * kus + 3, 0}, {4 * kus, 0, 0},
        {2 * kus + 9, 1 << 30, 1000}, {2 * kus + 9, kus, 1000},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.velikost) + " bytes, limit " + std::to_string(p.limit) + ", " +
                     std::to_string(p.zacatek) + " read before");
        const QByteArray obsah = vzorek(p.velikost);
        QBuffer zdroj;
        zdroj.setData(obsah);
        ASSERT_TRUE(zdroj.open(QIODevice::ReadOnly));
        const QByteArray zacatek = zdroj.read(p.zacatek);
        const QByteArray data = ctiNejvyse(zdroj, p.limit, zacatek);
        EXPECT_EQ(data, obsah.left(std::min(p.velikost, p.limit + 1)));
        EXPECT_LE(data.capacity(), std::max<qint64>(p.limit + 1, zacatek.capacity()));
    }
}

TEST(CappedRead, AnEndlessDeviceCostsTheLimitNotTwiceIt)
{
    // /dev/zero never ends; the read stops one byte past the limit, in a buffer no
    // larger than that, where growing by appending would reserve up to twice the limit.
    const qint64 limit = (qint64(3) << 20) + 5;
    QFile nuly(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(nuly.open(QIODevice::ReadOnly));
    const QByteArray data = ctiNejvyse(nuly, limit);
    EXPECT_EQ(data.size(), limit + 1);
    EXPECT_EQ(data.capacity(), limit + 1);
    EXPECT_EQ(data.count('\0'), limit + 1);

#ifdef FRAVO_ADRESNI_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory defeats an address-space limit";
#else
    // The whole process, copies made while the buffer grows included: a 256 MB limit
    // must fit in 256 MB plus 96 MB of slack for the allocator's own leftovers.
    const qint64 velky = qint64(256) << 20;
    const int stav = test::spustSMeziPameti(velky + (int64_t(96) << 20), [&] {
        QFile zdroj(QStringLiteral("/dev/zero"));
        if (!zdroj.open(QIODevice::ReadOnly))
            return 3;
        return ctiNejvyse(zdroj, velky).size() == velky + 1 ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(stav)) << "killed by signal " << WTERMSIG(stav);
    EXPECT_EQ(WEXITSTATUS(stav), 0) << "1: wrong size, 2: out of memory, 3: no /dev/zero";
#endif
}

} // namespace
} // namespace fravo
