// Why a file could not be read or written, in Czech: the system's own texts are in
// English, and a message mixing both languages reads as a fault of the program.
#pragma once

#include <QFileDevice>
#include <QString>

namespace fravo {

// " (přístup odepřen)" and the like, with the leading space and parentheses, ready to
// append to a message; empty when the code says nothing more than the message does.
QString duvodChybySouboru(QFileDevice::FileError chyba);

} // namespace fravo
