/*
 * Maps a QFileDevice error code to a Czech reason in parentheses, ready to append to a file error
 * message. Codes with no case here, such as NoError, OpenError or UnknownError, give an empty
 * string, so the message stands alone.
 */
#include "core/file_error_text.h"

namespace fravo {

QString duvodChybySouboru(QFileDevice::FileError chyba)
{
    switch (chyba) {
    case QFileDevice::PermissionsError:
        return QStringLiteral(" (přístup odepřen)");
    case QFileDevice::ResourceError:
        return QStringLiteral(" (nedostatek místa na disku nebo jiných prostředků)");
    case QFileDevice::ReadError:
        return QStringLiteral(" (chyba při čtení)");
    case QFileDevice::WriteError:
        return QStringLiteral(" (chyba při zápisu)");
    case QFileDevice::RenameError:
        return QStringLiteral(" (dočasný soubor nelze přejmenovat)");
    case QFileDevice::TimeOutError:
        return QStringLiteral(" (vypršel čas)");
    default:
        return {};
    }
}

} // namespace fravo
