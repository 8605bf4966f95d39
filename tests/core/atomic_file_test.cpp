// A write that fails for a reason of the system names the reason, keeps the file it
// would have replaced and leaves no temporary file behind. Each cause is made for
// real in a child process of its own: a full disk (a write layer that fails as one
// does), a file-size limit (ulimit -f, which would kill a program that had not made
// it a failed write) and a folder without write permission (as an unprivileged user
// when the tests run as root, who may write anywhere).
#include "core/atomic_file.h"

#include "core/errors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fravo {
namespace {

struct KonecPotomka {
    bool zabit = false; // ended by a signal
    int signal = 0;
    std::string text;   // what the child sent back
};

// Runs prace in a child process; its result comes back through a pipe.
KonecPotomka vPotomkovi(const std::function<std::string()>& prace)
{
    int roura[2];
    if (::pipe(roura) != 0)
        return {true, 0, "pipe failed"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(roura[0]);
        const std::string text = prace();
        (void)!::write(roura[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(roura[1]);
    KonecPotomka k;
    char buf[512];
    for (ssize_t n; (n = ::read(roura[0], buf, sizeof buf)) > 0;)
        k.text.append(buf, size_t(n));
    ::close(roura[0]);
    int stav = 0;
    ::waitpid(pid, &stav, 0);
    k.zabit = WIFSIGNALED(stav);
    k.signal = k.zabit ? WTERMSIG(stav) : 0;
    return k;
}

std::string zapisAZpravu(const std::function<void()>& zapis)
{
    try {
        zapis();
        return "written";
    } catch (const ChybaSouboru& e) {
        return e.zprava().toStdString();
    }
}

TEST(AtomicWrite, AFailedWriteNamesItsCauseKeepsTheOldFileAndLeavesNoLitter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An unprivileged user must reach the folders below.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7755));
    const QByteArray velky(64 * 1024, 'x');

    const struct {
        const char* popis;
        std::function<void(const QString& cesta)> priprav; // in the parent, with the old file in place
        std::function<void(const QString& cesta)> zapis;   // in the child
        const char* duvod;
    } pripady[] = {
        {"the disk runs full halfway",
         [](const QString&) {},
         [&](const QString& cesta) {
             int volani = 0;
             detail::zapisBajtyAtomicky(cesta, velky, [&](int fd, const char* data, size_t size) -> ssize_t {
                 if (volani++ == 0)
                     return ::write(fd, data, size / 2);
                 errno = ENOSPC;
                 return -1;
             });
         },
         "na disku není místo"},
        {"a file-size limit smaller than the file",
         [](const QString&) {},
         [&](const QString& cesta) {
             const rlimit limit{4096, 4096};
             ::setrlimit(RLIMIT_FSIZE, &limit);
             limitVelikostiSouboruJeChybaZapisu();
             zapisBajtyAtomicky(cesta, velky);
         },
         "soubor je příliš velký"},
        {"a folder the user may not write in",
         [](const QString& cesta) {
             QFile::setPermissions(QFileInfo(cesta).path(), QFile::Permissions(0x5555));
         },
         [&](const QString& cesta) {
             if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                 throw ChybaSouboru(cesta, QStringLiteral("cannot drop root"));
             zapisBajtyAtomicky(cesta, velky);
         },
         "přístup odepřen"},
    };
    int n = 0;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        const QString slozka = dir.filePath(QStringLiteral("pripad%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(slozka));
        const QString cesta = QDir(slozka).filePath(QStringLiteral("obraz.bmp"));
        zapisBajtyAtomicky(cesta, "stary");
        c.priprav(cesta);

        const KonecPotomka k = vPotomkovi([&] { return zapisAZpravu([&] { c.zapis(cesta); }); });
        ASSERT_FALSE(k.zabit) << "signal " << k.signal;
        EXPECT_NE(k.text.find(c.duvod), std::string::npos) << k.text;
        EXPECT_NE(k.text.find(cesta.toStdString()), std::string::npos) << k.text;

        QFile::setPermissions(slozka, QFile::Permissions(0x7755));
        QFile stary(cesta);
        ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
        EXPECT_EQ(stary.readAll(), QByteArray("stary"));
        EXPECT_EQ(QDir(slozka).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("obraz.bmp")});
    }
}

} // namespace
} // namespace fravo
