#include "core/atomic_file.h"

#include "core/errors.h"
#include "core/file_error_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fravo {
namespace {

// Why the system refused, in Czech like the rest of the message: the system's own
// texts are English, and a message mixing both languages reads as our fault.
QString duvod(int chyba)
{
    switch (chyba) {
    case ENOSPC:
        return QStringLiteral("na disku není místo");
    case EDQUOT:
        return QStringLiteral("překročena kvóta disku");
    case EFBIG:
        return QStringLiteral("soubor je příliš velký");
    case EACCES:
    case EPERM:
        return QStringLiteral("přístup odepřen");
    case EROFS:
        return QStringLiteral("disk je jen pro čtení");
    case ENOENT:
        return QStringLiteral("složka neexistuje");
    case EIO:
        return QStringLiteral("chyba vstupu a výstupu");
    default:
        return QStringLiteral("chyba systému %1").arg(chyba);
    }
}

} // namespace

void writeAtomically(const QString& cesta, const std::function<void(QIODevice&)>& zapis)
{
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze vytvořit") + duvodChybySouboru(soubor.error()));
    zapis(soubor);
    if (!soubor.commit())
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze zapsat") + duvodChybySouboru(soubor.error()));
}

void zapisBajtyAtomicky(const QString& cesta, const QByteArray& bajty, Trvanlivost trvanlivost)
{
    detail::zapisBajtyAtomicky(
        cesta, bajty, [](int fd, const char* data, size_t size) { return ::write(fd, data, size); }, trvanlivost);
}

DiskyDavky::~DiskyDavky()
{
    for (const Disk& d : disky_)
        ::close(d.fd);
}

void DiskyDavky::pridej(const QString& slozka)
{
    const int fd = ::open(QFile::encodeName(slozka).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // a folder that cannot be opened holds no result to wait for
    struct stat st {};
    if (::fstat(fd, &st) != 0
        || std::any_of(disky_.begin(), disky_.end(), [&](const Disk& d) { return d.zarizeni == st.st_dev; })) {
        ::close(fd);
        return;
    }
    disky_.push_back({st.st_dev, fd, slozka});
}

std::vector<DiskyDavky::Chyba> DiskyDavky::synchronizuj()
{
    std::vector<Chyba> chyby;
    for (const Disk& d : disky_)
        // One call for the whole file system, data and names: it also reports the
        // write errors the system met in the background since the folder was opened.
        if (::syncfs(d.fd) != 0)
            chyby.push_back({uint64_t(d.zarizeni), d.slozka, duvod(errno)});
    return chyby;
}

void limitVelikostiSouboruJeChybaZapisu()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void detail::zapisBajtyAtomicky(const QString& cesta, const QByteArray& bajty, const ZapisFd& zapis,
                                Trvanlivost trvanlivost)
{
    SiblingTempFile docasny(cesta);
    if (!docasny.ok())
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze vytvořit (%1)").arg(duvod(errno)));
    const int fd = ::open(QFile::encodeName(docasny.path()).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze vytvořit (%1)").arg(duvod(errno)));
    const char* p = bajty.constData();
    qsizetype zbyva = bajty.size();
    int chyba = 0;
    while (zbyva > 0 && chyba == 0) {
        const ssize_t n = zapis(fd, p, size_t(zbyva));
        if (n < 0 && errno != EINTR)
            chyba = errno;
        else if (n > 0)
            p += n, zbyva -= n;
    }
    if (chyba == 0 && trvanlivost == Trvanlivost::hned && ::fsync(fd) != 0)
        chyba = errno;
    if (::close(fd) != 0 && chyba == 0)
        chyba = errno;
    if (chyba != 0)
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze zapsat (%1)").arg(duvod(chyba)));
    if (!docasny.commit())
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze zapsat (%1)").arg(duvod(errno)));
}

SiblingTempFile::SiblingTempFile(const QString& cil)
    : cil_(cil)
{
    const QFileInfo info(cil);
    // Hidden and marked, so that a crash leaves a file nobody mistakes for the result.
    docasny_.setFileTemplate(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                             + QStringLiteral(".XXXXXX.tmp"));
    ok_ = docasny_.open();
    // The writer opens the file again by name; our handle is not needed.
    docasny_.close();
}

bool SiblingTempFile::commit()
{
    if (!ok_)
        return false;
    const QString docasnaCesta = docasny_.fileName();
    const QFile::Permissions prava = QFileInfo::exists(cil_)
                                         ? QFile::permissions(cil_)
                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                               | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(docasnaCesta, prava);
    // rename(2) replaces an existing target atomically; QFile::rename would refuse it.
    if (std::rename(QFile::encodeName(docasnaCesta).constData(), QFile::encodeName(cil_).constData()) != 0)
        return false;
    docasny_.setAutoRemove(false);
    return true;
}

} // namespace fravo
