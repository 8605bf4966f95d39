#include "core/atomic_file.h"

#include "core/errors.h"
#include "core/file_error_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace fravo {

void writeAtomically(const QString& cesta, const std::function<void(QIODevice&)>& zapis)
{
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze vytvořit") + duvodChybySouboru(soubor.error()));
    zapis(soubor);
    if (!soubor.commit())
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze zapsat") + duvodChybySouboru(soubor.error()));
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
