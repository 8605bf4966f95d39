// Shared by the fuzz targets: a Qt application for the codecs, and a scratch file for
// the readers that take a path, so that the whole read (decoding, line splitting,
// size caps) is what gets fuzzed.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fravo::fuzz {

// Called once from LLVMFuzzerInitialize.
void pripravQt(int* argc, char*** argv);

// Writes the input into this process's scratch file (with the given extension) and
// returns its path.
QString docasnySoubor(const uint8_t* data, size_t size, const QString& pripona);

inline QByteArray bajty(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fravo::fuzz
