#include "core/text_file.h"

#include "core/atomic_file.h"
#include "core/bounded_read.h"
#include "core/errors.h"
#include "core/file_error_text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace fravo {

namespace {

// Windows-1250 for 0x80..0xFF; the lower half is ASCII.
constexpr std::array<char16_t, 128> Gwindows1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

QString dekoduj(QByteArrayView bajty)
{
    if (bajty.startsWith("\xEF\xBB\xBF"))
        bajty = bajty.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bajty);
    // Czech text in Windows-1250 is practically never valid UTF-8 (its accented
    // letters are lone bytes above 0x7F), so any UTF-8 error means the older encoding.
    if (utf8.hasError())
        return zWindows1250(bajty);
    return text;
}

} // namespace

QString zWindows1250(QByteArrayView bajty)
{
    QString text(bajty.size(), Qt::Uninitialized);
    QChar* cil = text.data();
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        const auto b = static_cast<unsigned char>(bajty[i]);
        cil[i] = b < 0x80 ? QChar(b) : QChar(Gwindows1250[b - 0x80]);
    }
    return text;
}

void zapisTextovySoubor(const QString& cesta, const TSeznamString& radky)
{
    QByteArray obsah;
    for (const QString& radek : radky) {
        obsah += radek.toUtf8();
        obsah += "\r\n";
    }
    zapisBajtyAtomicky(cesta, obsah);
}

TSeznamString nactiTextovySoubor(const QString& cesta, qint64 maxBajtu)
{
    QFile soubor(cesta);
    if (!QFileInfo::exists(cesta))
        throw ChybaSouboru(cesta, QStringLiteral("soubor neexistuje"));
    if (!soubor.open(QIODevice::ReadOnly))
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze otevřít") + duvodChybySouboru(soubor.error()));

    // Reading one byte past the limit catches files whose size the system does not
    // report in advance (pipes, /proc) as well as plain large files; in pieces, so
    // that a small file does not claim the whole limit.
    const QByteArray bajty = ctiNejvyse(soubor, maxBajtu);
    if (soubor.error() != QFileDevice::NoError)
        throw ChybaSouboru(cesta, QStringLiteral("soubor nelze přečíst") + duvodChybySouboru(soubor.error()));
    if (bajty.size() > maxBajtu)
        throw ChybaSouboru(cesta, QStringLiteral("soubor je větší než %1 bajtů").arg(maxBajtu));
    if (bajty.contains('\0'))
        throw ChybaSouboru(cesta, QStringLiteral("soubor není textový (obsahuje nulové bajty)"));

    return radkyZBajtu(bajty);
}

TSeznamString radkyZBajtu(QByteArrayView bajty)
{
    const QString text = dekoduj(bajty);
    TSeznamString radky;
    qsizetype zacatek = 0;
    while (zacatek < text.size()) {
        qsizetype konec = text.indexOf(QLatin1Char('\n'), zacatek);
        if (konec < 0)
            konec = text.size();
        qsizetype delka = konec - zacatek;
        if (delka > 0 && text[konec - 1] == QLatin1Char('\r'))
            --delka;
        radky.push_back(text.mid(zacatek, delka));
        zacatek = konec + 1;
    }
    return radky;
}

} // namespace fravo
