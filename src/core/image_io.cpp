#include "core/image_io.h"

#include "core/atomic_file.h"
#include "core/bmp_writer.h"
#include "core/bounded_read.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/file_error_text.h"
#include "core/paths.h"
#include "core/png_writer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fravo {

namespace {

uint32_t le16(const QByteArray& d, qsizetype i)
{
    return uint32_t(uint8_t(d[i])) | uint32_t(uint8_t(d[i + 1])) << 8;
}

uint32_t le32(const QByteArray& d, qsizetype i)
{
    return le16(d, i) | le16(d, i + 2) << 16;
}

uint32_t be32(const QByteArray& d, qsizetype i)
{
    return uint32_t(uint8_t(d[i])) << 24 | uint32_t(uint8_t(d[i + 1])) << 16
           | uint32_t(uint8_t(d[i + 2])) << 8 | uint32_t(uint8_t(d[i + 3]));
}

QByteArray formatDlePripony(const QString& cesta)
{
    const QString pripona = priponaSouboru(cesta).toUpper();
    if (pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG"))
        return "jpeg";
    if (pripona == QLatin1String("PNG"))
        return "png";
    return "bmp";
}

// The format whose signature the data starts with; empty when none matches.
QByteArray formatObsahu(const QByteArray& data)
{
    if (data.startsWith("BM"))
        return "bmp";
    if (data.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    return {};
}

// The bytes read before the start is checked. A file no longer than this is read
// whole first, so a short file's errors stay those of its decoder.
constexpr qint64 GzacatekObrazku = qint64(64) << 10;

[[noreturn]] void prilisVelky(const QString& cesta, int64_t width, int64_t height)
{
    throw ChybaVelikosti(QStringLiteral("%1: obrázek %2 × %3 pixelů je příliš velký (nejvýše %4 pixelů)")
                             .arg(cesta)
                             .arg(width)
                             .arg(height)
                             .arg(GmaxPixelu));
}

// Qt's decoders fill what they can from a cut-off file and report success, so a
// truncated picture would arrive as a silently half-black or grey one. These checks
// read the file's structure to find where its data must end, and throw when it
// ends sooner.

// A run-length coded BMP (RLE8, RLE4) has no size known in advance: its codes are
// walked to the end-of-bitmap marker, which must come before the data runs out.
void overRle(const QString& cesta, const QByteArray& d, uint32_t zacatekDat, bool rle4)
{
    const auto zkraceny = [&] {
        throw ChybaSouboru(cesta, QStringLiteral("soubor BMP je zkrácený (obrazová data RLE končí bez značky konce)"));
    };
    qsizetype p = zacatekDat;
    while (true) {
        if (p + 2 > d.size())
            zkraceny();
        const uint8_t pocet = uint8_t(d[p]);
        const uint8_t kod = uint8_t(d[p + 1]);
        p += 2;
        if (pocet > 0 || kod == 0)
            continue; // a run, or the end of a line
        if (kod == 1)
            return; // end of bitmap
        if (kod == 2) {
            p += 2; // a move by the next two bytes
            continue;
        }
        // kod pixels given literally, padded to a whole number of 16-bit words
        const qsizetype bajty = rle4 ? (kod + 1) / 2 : kod;
        p += (bajty + 1) / 2 * 2;
    }
}

struct HlavickaBmp {
    uint32_t zacatekDat = 0;
    int64_t width = 0;
    int64_t height = 0; // without its sign
    uint32_t bity = 0;
    uint32_t komprese = 0;
};

// The header's fields, refused when cut short or declaring more pixels than we hold.
HlavickaBmp hlavickaBmp(const QString& cesta, const QByteArray& d)
{
    if (d.size() < 26)
        throw ChybaSouboru(cesta, QStringLiteral("hlavička BMP je zkrácená"));
    const uint32_t zacatekDat = le32(d, 10);
    const uint32_t velikostHlavicky = le32(d, 14);
    int64_t width = 0;
    int64_t height = 0;
    uint32_t bity = 0;
    uint32_t komprese = 0;
    if (velikostHlavicky == 12) {
        width = le16(d, 18);
        height = int16_t(le16(d, 20));
        bity = le16(d, 24);
    } else {
        if (d.size() < 34)
            throw ChybaSouboru(cesta, QStringLiteral("hlavička BMP je zkrácená"));
        width = int32_t(le32(d, 18));
        height = int32_t(le32(d, 22));
        bity = le16(d, 28);
        komprese = le32(d, 30);
    }
    height = std::abs(height);
    // Qt refuses such sizes with a vague message of its own; ours says what is wrong.
    if (width * height > GmaxPixelu)
        prilisVelky(cesta, width, height);
    return {zacatekDat, width, height, bity, komprese};
}

void overBmp(const QString& cesta, const QByteArray& d)
{
    const auto [zacatekDat, width, height, bity, komprese] = hlavickaBmp(cesta, d);
    if (komprese == 1 || komprese == 2) {
        overRle(cesta, d, zacatekDat, komprese == 2);
        return;
    }
    // Only uncompressed rows have a size known in advance (BI_RGB, BI_BITFIELDS,
    // BI_ALPHABITFIELDS); the decoder itself rejects nonsense headers.
    const bool nekomprimovany = komprese == 0 || komprese == 3 || komprese == 6;
    if (!nekomprimovany || width <= 0 || bity == 0 || bity > 64)
        return;
    const int64_t radek = (width * bity + 31) / 32 * 4;
    const int64_t konecDat = int64_t(zacatekDat) + radek * height;
    if (d.size() < konecDat)
        throw ChybaSouboru(cesta, QStringLiteral("soubor BMP je zkrácený (má %1 bajtů, obrazová data končí až na %2)")
                                      .arg(d.size())
                                      .arg(konecDat));
}

void overJpeg(const QString& cesta, const QByteArray& d)
{
    // The entropy-coded data cannot contain FF D9 or FF DA (every FF in it is
    // stuffed), so the last start-of-scan must be followed by an end-of-image.
    // Thumbnails inside EXIF end before the main picture's scans begin.
    qsizetype posledniSken = -1;
    qsizetype konecObrazu = -1;
    const char* zacatek = d.constData();
    const char* konec = zacatek + d.size() - 1; // a marker needs one byte after the FF
    for (const char* p = zacatek; p < konec; ++p) {
        p = static_cast<const char*>(std::memchr(p, 0xFF, size_t(konec - p)));
        if (!p)
            break;
        if (uint8_t(p[1]) == 0xDA)
            posledniSken = p - zacatek;
        else if (uint8_t(p[1]) == 0xD9)
            konecObrazu = p - zacatek;
    }
    if (posledniSken < 0)
        throw ChybaSouboru(cesta, QStringLiteral("soubor JPEG je zkrácený nebo poškozený (chybí obrazová data)"));
    if (konecObrazu < posledniSken)
        throw ChybaSouboru(cesta, QStringLiteral("soubor JPEG je zkrácený (chybí značka konce obrázku)"));
}

void overPng(const QString& cesta, const QByteArray& d)
{
    qsizetype pozice = 8;
    while (pozice + 8 <= d.size()) {
        const int64_t delka = be32(d, pozice);
        const QByteArrayView typ(d.constData() + pozice + 4, 4);
        pozice += 12 + delka;
        if (pozice > d.size())
            break;
        if (typ == "IEND")
            return;
    }
    throw ChybaSouboru(cesta, QStringLiteral("soubor PNG je zkrácený nebo poškozený (chybí blok IEND)"));
}

void overCelistvost(const QString& cesta, const QByteArray& data, const QByteArray& format)
{
    if (format == "bmp" && data.startsWith("BM"))
        overBmp(cesta, data);
    else if (format == "jpeg" && data.startsWith("\xFF\xD8"))
        overJpeg(cesta, data);
    else if (format == "png" && data.startsWith("\x89PNG"))
        overPng(cesta, data);
}

[[noreturn]] void neniObrazek(const QString& cesta, const QByteArray& format)
{
    throw ChybaSouboru(cesta, QStringLiteral("soubor není platný obrázek %1").arg(QString::fromLatin1(format).toUpper()));
}

// Pictures bigger than we hold are refused by their header's size, before the pixels.
void overVelikost(const QString& cesta, QImageReader& reader)
{
    reader.setAutoTransform(false);
    // Qt's own guard (256 MB) is below our largest picture; ours is checked here.
    reader.setAllocationLimit(int(GmaxPixelu * 4 / (1024 * 1024)) + 1);
    const QSize velikost = reader.size();
    if (velikost.isValid() && int64_t(velikost.width()) * velikost.height() > GmaxPixelu)
        prilisVelky(cesta, velikost.width(), velikost.height());
}

// What the first bytes of a file already tell, so that an endless stream or a huge
// file which cannot be a picture is not read to the cap first: every decoder demands
// its signature at the very start, and a header may declare too many pixels.
void overZacatek(const QString& cesta, const QByteArray& zacatek)
{
    const QByteArray format = formatObsahu(zacatek);
    if (format.isEmpty())
        neniObrazek(cesta, formatDlePripony(cesta));
    if (format == "bmp")
        hlavickaBmp(cesta, zacatek);
    QBuffer buffer;
    buffer.setData(zacatek);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    overVelikost(cesta, reader);
}

QImage dekoduj(const QString& cesta, const QByteArray& data)
{
    const QByteArray obsah = formatObsahu(data);
    const QByteArray format = obsah.isEmpty() ? formatDlePripony(cesta) : obsah;
    overCelistvost(cesta, data, format);

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    overVelikost(cesta, reader);
    QImage obraz;
    if (!reader.read(&obraz) || obraz.isNull())
        neniObrazek(cesta, format);
    return obraz;
}

} // namespace

Bitmap obrazekZDat(const QByteArray& data, const QString& jmeno)
{
    if (data.isEmpty())
        throw ChybaSouboru(jmeno, QStringLiteral("soubor je prázdný"));
    return Bitmap::zQImage(dekoduj(jmeno, data));
}

Bitmap nactiObrazek(const QString& cesta, qint64 nejvetsiSoubor)
{
    const QFileInfo info(cesta);
    if (!info.exists())
        throw ChybaSouboru(cesta, QStringLiteral("soubor neexistuje"));
    if (info.isDir())
        throw ChybaSouboru(cesta, QStringLiteral("je to složka, ne soubor"));

    const auto prilisVelkySoubor = [&](qint64 velikost, bool aspon) {
        throw ChybaVelikosti(QStringLiteral("%1: soubor má %2%3 bajtů, na obrázek je příliš velký (nejvýše %4 bajtů)")
                                 .arg(cesta)
                                 .arg(aspon ? QStringLiteral("přes ") : QString())
                                 .arg(velikost)
                                 .arg(nejvetsiSoubor));
    };
    if (info.size() > nejvetsiSoubor)
        prilisVelkySoubor(info.size(), false);

    QImage obraz;
    {
        QFile soubor(cesta);
        // Unbuffered: the bytes go from the system straight into data.
        if (!soubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw ChybaSouboru(cesta, QStringLiteral("soubor nelze otevřít") + duvodChybySouboru(soubor.error()));
        // A pipe, a device or a file that grows reports no size in advance (/dev/zero
        // would fill the memory): the limit holds while reading too. A start that no
        // picture has ends the read there.
        QByteArray data;
        if (info.isFile())
            data.reserve(qsizetype(info.size()) + 1); // within nejvetsiSoubor, checked above
        data = ctiNejvyse(soubor, std::min(GzacatekObrazku, nejvetsiSoubor), std::move(data));
        if (data.size() > GzacatekObrazku) {
            overZacatek(cesta, data);
            data = ctiNejvyse(soubor, nejvetsiSoubor, std::move(data));
        }
        if (soubor.error() != QFileDevice::NoError)
            throw ChybaSouboru(cesta, QStringLiteral("soubor nelze přečíst") + duvodChybySouboru(soubor.error()));
        if (data.size() > nejvetsiSoubor)
            prilisVelkySoubor(nejvetsiSoubor, true);
        if (data.isEmpty())
            throw ChybaSouboru(cesta, QStringLiteral("soubor je prázdný"));
        obraz = dekoduj(cesta, data);
    } // the file's bytes go before the bitmap copy is made
    return Bitmap::zQImage(obraz);
}

QString ulozObrazek(const QString& cesta, const Bitmap& bitmap, bool prepisovat, Trvanlivost trvanlivost)
{
    const QString cil = prepisovat ? cesta : volnaCesta(cesta);
    if (bitmap.prazdna())
        throw ChybaSouboru(cil, QStringLiteral("prázdný obrázek nelze uložit"));
    const QByteArray format = formatDlePripony(cil);
    // Encoded in memory first: a writer that meets a failing device reports only that
    // it failed ("Unknown error"), a plain write of the bytes gets the system's reason.
    QByteArray bajty;
    if (format == "png") {
        bajty = zakodujPng(bitmap);
    } else if (format == "bmp") {
        bajty = zakodujBmp(bitmap);
    } else {
        QBuffer buffer(&bajty);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (format == "jpeg")
            writer.setQuality(90);
        if (!writer.write(bitmap.naQImage()))
            throw ChybaSouboru(cil, QStringLiteral("obrázek nelze zapsat"));
    }
    zapisBajtyAtomicky(cil, bajty, trvanlivost);
    return cil;
}

} // namespace fravo
