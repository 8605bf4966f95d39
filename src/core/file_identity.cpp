/*
 * Reads device and inode with POSIX stat on the locally encoded path; an empty path or a failed
 * stat yields nothing.
 */
#include "core/file_identity.h"

#include <QFile>

#include <sys/stat.h>

namespace fravo {

std::optional<IdentitaSouboru> identitaSouboru(const QString& cesta)
{
    struct stat s {};
    if (cesta.isEmpty() || ::stat(QFile::encodeName(cesta).constData(), &s) != 0)
        return std::nullopt;
    return IdentitaSouboru{uint64_t(s.st_dev), uint64_t(s.st_ino)};
}

} // namespace fravo
