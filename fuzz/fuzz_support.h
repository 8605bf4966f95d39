// Shared by the fuzz targets: a Qt application for the codecs, a scratch file for the
// readers that take only a path, and the text file reader's checks for the targets
// that read their lines in memory.
#pragma once

#include "core/text_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fravo::fuzz {

// Called once from LLVMFuzzerInitialize.
void pripravQt(int* argc, char*** argv);

// Writes the input into this process's scratch file (with the given extension) and
// returns its path.
QString docasnySoubor(const uint8_t* data, size_t size, const QString& pripona);

// The input as the text file reader would take it: a null view when that reader
// refuses the file (larger than its cap, or NUL bytes in it).
inline QByteArrayView bajtyTextu(const uint8_t* data, size_t size)
{
    const QByteArrayView b(reinterpret_cast<const char*>(data), qsizetype(size));
    if (qint64(size) > GmaxBajtuTextu || b.contains('\0'))
        return {};
    return b.isNull() ? QByteArrayView("", 0) : b;
}

// Whether every number in the text is small (at most three digits, no exponent), so
// that building its regions is cheap. Regions up to the limits are legal, but a thin
// ellipse a hundred million pixels long takes seconds to trace (a free form as long to
// fill), and the fuzzer's time is better spent on the parsing.
inline bool maleCisla(const QString& text)
{
    int cislic = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        cislic = c.isDigit() ? cislic + 1 : 0;
        if (cislic > 3)
            return false;
        const bool exponent = (c == QLatin1Char('e') || c == QLatin1Char('E')) && i > 0 && i + 1 < text.size()
                              && (text[i - 1].isDigit() || text[i - 1] == QLatin1Char('.'));
        if (exponent)
            return false;
    }
    return true;
}

inline QByteArray bajty(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fravo::fuzz
