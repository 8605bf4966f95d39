#include "core/instances.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fravo {

namespace {

// Whether fd still is the file at cesta: a cleaner in another copy may have removed
// the name between our open() and flock(), leaving us a lock nobody can see.
bool jeToTentyzSoubor(int fd, const QByteArray& cesta)
{
    struct stat otevreny {};
    struct stat naDisku {};
    return ::fstat(fd, &otevreny) == 0 && ::stat(cesta.constData(), &naDisku) == 0
           && otevreny.st_dev == naDisku.st_dev && otevreny.st_ino == naDisku.st_ino;
}

enum class Zamek { drzen, obsazen, chyba };

// Opens cesta (creating it) and takes its lock without waiting. On success fd holds it.
Zamek zamkni(const QByteArray& cesta, int& fd)
{
    // A cleaner holds a stale file's lock only for a moment, so a vanished name is
    // retried a few times before giving up on it.
    for (int pokus = 0; pokus < 8; ++pokus) {
        fd = ::open(cesta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return Zamek::chyba;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int chyba = errno;
            ::close(fd);
            fd = -1;
            return chyba == EWOULDBLOCK ? Zamek::obsazen : Zamek::chyba;
        }
        if (jeToTentyzSoubor(fd, cesta))
            return Zamek::drzen;
        ::close(fd);
        fd = -1;
    }
    return Zamek::chyba;
}

} // namespace

RegistraceInstance::RegistraceInstance(const QString& datova)
{
    const QString slozka = slozkaInstanci(datova);
    QDir().mkpath(slozka);
    const QString pid = QString::number(QCoreApplication::applicationPid());

    // One copy normally registers once; a second registration in the same process
    // (tests, a second main window) takes the next free name instead of waiting for
    // a lock that it holds itself.
    for (int n = 1; n <= 64; ++n) {
        const QString cesta = slozka + QLatin1Char('/') + pid
                              + (n == 1 ? QString() : QStringLiteral("-%1").arg(n))
                              + QStringLiteral(".lock");
        int fd = -1;
        const Zamek zamek = zamkni(QFile::encodeName(cesta), fd);
        if (zamek == Zamek::chyba)
            return;
        if (zamek == Zamek::drzen) {
            fd_ = fd;
            cesta_ = cesta;
            return;
        }
    }
}

RegistraceInstance::~RegistraceInstance()
{
    if (fd_ < 0)
        return;
    // The name goes first, while the lock still says the file is alive.
    ::unlink(QFile::encodeName(cesta_).constData());
    ::close(fd_);
}

int pocetInstanci(const QString& datova)
{
    const QDir slozka(slozkaInstanci(datova));
    const QFileInfoList soubory =
        slozka.entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
    int pocet = 0;
    for (const QFileInfo& soubor : soubory) {
        const QByteArray cesta = QFile::encodeName(soubor.filePath());
        const int fd = ::open(cesta.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Nobody holds it: its copy has ended without removing it.
            if (jeToTentyzSoubor(fd, cesta))
                ::unlink(cesta.constData());
        } else if (errno == EWOULDBLOCK) {
            ++pocet;
        }
        ::close(fd);
    }
    return std::max(1, pocet);
}

} // namespace fravo
