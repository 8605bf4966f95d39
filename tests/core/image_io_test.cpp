/*
 * Tests for reading and writing picture files. Helpers build BMP files byte by byte, both plain
 * ones of 1, 4, 8, 24 and 32 bits and run-length coded ones. The reader is checked against known
 * pixels, against damaged and truncated files, against oversized headers, against endless streams
 * fed through a named pipe and against files whose extension lies about their content. The writing
 * tests check that the extension picks the format, that existing files stay unless overwriting is
 * asked for, and that a failed write leaves the old file and nothing else. The ImageFiles fixture
 * gives each test a fresh temporary folder.
 */
#include "core/image_io.h"

#include "core/colour.h"
#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fravo {
namespace {

// Appends the low 16 bits little-endian, the byte order of BMP header fields.
void pridej16(QByteArray& d, uint32_t v)
{
    d.append(char(v & 0xFF));
    d.append(char((v >> 8) & 0xFF));
}

// The low half goes first, so a 32-bit value is little-endian as well.
void pridej32(QByteArray& d, uint32_t v)
{
    pridej16(d, v & 0xFFFF);
    pridej16(d, v >> 16);
}

// A minimal uncompressed BMP: BITMAPINFOHEADER, palette for up to 8 bits, rows
// bottom-up (top-down when shoraDolu) padded to 4 bytes. hodnota gives a palette
// index for indexed pictures and a TColor otherwise.
QByteArray bmp(int width, int height, int bity, const std::vector<TColor>& paleta,
               const std::function<uint32_t(int, int)>& hodnota, bool shoraDolu = false)
{
    // Row length in bytes, rounded up to a multiple of 4: 11 pixels at 1 bit need 11 bits and give
    // 4 bytes, and 5 pixels at 24 bits need 15 bytes and give 16.
    const int radek = (width * bity + 31) / 32 * 4;
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes for
    // each palette entry.
    const int zacatekDat = 14 + 40 + 4 * int(paleta.size());
    QByteArray d("BM");
    pridej32(d, zacatekDat + radek * height);
    pridej32(d, 0);
    pridej32(d, zacatekDat);
    pridej32(d, 40);
    pridej32(d, width);
    // A negative height marks a top-down BMP; the cast keeps its two's-complement bits in the
    // field.
    pridej32(d, shoraDolu ? uint32_t(-height) : uint32_t(height));
    pridej16(d, 1);
    pridej16(d, bity);
    pridej32(d, 0); // BI_RGB
    pridej32(d, radek * height);
    pridej32(d, 2835);
    pridej32(d, 2835);
    pridej32(d, paleta.size());
    pridej32(d, 0);
    for (TColor c : paleta) {
        const SlozkyBarvy s = rozlozBarvu(c);
        // Palette entries are stored blue, green, red, then a reserved zero byte.
        d.append(char(s.B)).append(char(s.G)).append(char(s.R)).append('\0');
    }
    for (int i = 0; i < height; ++i) {
        // File rows run bottom-up unless shoraDolu is set, so file row i then holds picture row
        // height − 1 − i.
        const int y = shoraDolu ? i : height - 1 - i;
        QByteArray r(radek, '\0');
        for (int x = 0; x < width; ++x) {
            const uint32_t v = hodnota(x, y);
            if (bity <= 8) {
                const int bit = x * bity;
                // Indexed pixels are packed from the most significant bit: at 4 bits pixel 0
                // shifts by 4 into the high nibble and pixel 1 by 0 into the low one.
                r[bit / 8] = char(uint8_t(r[bit / 8]) | (v << (8 - bity - bit % 8)));
            } else {
                const SlozkyBarvy s = rozlozBarvu(v);
                // Each pixel takes 3 bytes at 24 bits and 4 at 32, where the fourth stays zero;
                // both store blue first.
                const int o = x * bity / 8;
                r[o] = char(s.B);
                r[o + 1] = char(s.G);
                r[o + 2] = char(s.R);
            }
        }
        d += r;
    }
    return d;
}

// A run-length coded BMP (RLE8, or RLE4 when rle4) of the given codes, with a
// 16-colour grey palette.
QByteArray rleBmp(int width, int height, bool rle4, const QByteArray& kody)
{
    // There are always 16 palette entries, even for RLE8, so every code written by rleKody indexes
    // one of the greys.
    const int zacatekDat = 14 + 40 + 4 * 16;
    QByteArray d("BM");
    pridej32(d, zacatekDat + kody.size());
    pridej32(d, 0);
    pridej32(d, zacatekDat);
    pridej32(d, 40);
    pridej32(d, width);
    pridej32(d, height);
    pridej16(d, 1);
    pridej16(d, rle4 ? 4 : 8);
    // Compression 1 is RLE8 and 2 is RLE4 in the BMP format.
    pridej32(d, rle4 ? 2 : 1);
    pridej32(d, kody.size());
    pridej32(d, 2835);
    pridej32(d, 2835);
    pridej32(d, 16);
    pridej32(d, 0);
    for (int i = 0; i < 16; ++i)
        d.append(char(i * 17)).append(char(i * 17)).append(char(i * 17)).append('\0');
    return d + kody;
}

// Each row a run of its own colour, a literal piece and an end of line; then the
// end-of-bitmap marker.
QByteArray rleKody(int width, int height, bool rle4)
{
    QByteArray k;
    for (int y = 0; y < height; ++y) {
        // An RLE4 run byte carries two 4-bit indices, so repeating y mod 16 in both nibbles (×
        // 0x11) keeps the whole run one colour.
        const char barva = char(rle4 ? (y % 16) * 0x11 : y % 16);
        // The run covers width − 4 pixels, and the four literal pixels bring the row to exactly
        // width.
        k.append(char(width - 4)).append(barva);
        // Escape 0 with a count of 4 starts an absolute run. Four pixels fill 2 bytes in RLE4 and
        // 4 in RLE8, both even, so no padding byte is needed.
        k.append('\0').append(char(4)); // four pixels given literally
        k += rle4 ? QByteArray("\x12\x34", 2) : QByteArray("\x01\x02\x03\x04", 4);
        // Escape 0, 0 ends the line.
        k.append('\0').append('\0');
    }
    // Escape 0, 1 ends the bitmap; the truncation test cuts just before these two bytes.
    return k.append('\0').append('\1');
}

class ImageFiles : public ::testing::Test {
protected:
    // Writes obsah into the test folder and returns the full path. A failed open is recorded, but
    // the path is still returned.
    QString zapis(const QString& jmeno, const QByteArray& obsah)
    {
        const QString cesta = dir.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }

    QByteArray precti(const QString& cesta)
    {
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
        return f.readAll();
    }

    // Red rises with x and green with y, so a shifted or flipped pixel changes the comparison. No
    // size used here exceeds 64 a side, which keeps 4·x and 4·y below 256.
    static Bitmap prechod(int width, int height)
    {
        Bitmap b(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                b.nastavPixel(x, y, slozBarvu(4 * x, 4 * y, 128));
        return b;
    }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed after
    // each test.
    QTemporaryDir dir;
};

TEST_F(ImageFiles, ReadsEveryBmpDepthPixelForPixel)
{
    const std::vector<TColor> dvoubarevna{0x000000, 0xFFFFFF};
    const std::vector<TColor> sestnact = [] {
        std::vector<TColor> p;
        for (int i = 0; i < 16; ++i)
            p.push_back(slozBarvu(i * 16, 255 - i * 16, i * 7));
        return p;
    }();
    const std::vector<TColor> stovka = [] {
        std::vector<TColor> p;
        for (int i = 0; i < 100; ++i)
            p.push_back(slozBarvu(i * 2, i, 255 - i));
        return p;
    }();
    const auto barva = [](int x, int y) { return slozBarvu(40 * x + 1, 70 * y + 2, 20 * (x + y) + 3); };

    struct Case {
        const char* nazev;
        int width, height, bity;
        std::vector<TColor> paleta;
        std::function<uint32_t(int, int)> hodnota;
        bool shoraDolu = false;
    };
    // Widths such as 11, 5 and 7 leave padding at the end of rows that the reader must skip; one
    // case is stored top-down.
    const Case cases[] = {
        {"1 bpp, 11 wide", 11, 3, 1, dvoubarevna, [](int x, int y) { return uint32_t((x + y) % 2); }},
        {"4 bpp, odd width", 5, 3, 4, sestnact, [](int x, int y) { return uint32_t((x * 3 + y * 5) % 16); }},
        {"8 bpp, padded rows", 7, 3, 8, stovka, [](int x, int y) { return uint32_t((x * 13 + y * 31) % 100); }},
        {"24 bpp, padded rows", 5, 3, 24, {}, barva},
        {"24 bpp, top-down", 5, 3, 24, {}, barva, true},
        {"32 bpp", 3, 2, 32, {}, barva},
    };
    for (const Case& c : cases) {
        // Every case reuses one file name, and opening it WriteOnly truncates the earlier
        // contents.
        const QString cesta = zapis(QStringLiteral("vzor.bmp"), bmp(c.width, c.height, c.bity, c.paleta, c.hodnota, c.shoraDolu));
        Bitmap ocekavany(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ocekavany.nastavPixel(x, y, c.paleta.empty() ? c.hodnota(x, y) : c.paleta[c.hodnota(x, y)]);
        EXPECT_EQ(nactiObrazek(cesta), ocekavany) << c.nazev;
    }
}

TEST_F(ImageFiles, BadFilesFailWithTheFileAndTheReason)
{
    const QByteArray dobry = bmp(20, 10, 24, {}, [](int x, int y) { return slozBarvu(x, y, 9); });
    const QString png = ulozObrazek(dir.filePath(QStringLiteral("zdroj.png")), prechod(40, 30), true);
    const QString jpg = dir.filePath(QStringLiteral("zdroj.jpg"));
    ulozObrazek(jpg, prechod(64, 64), true);
    // A folder that carries a picture's name, to check that a directory is reported as one.
    QDir(dir.path()).mkdir(QStringLiteral("slozka.bmp"));

    struct Case { const char* jmeno; QByteArray obsah; const char* duvod; };
    const Case cases[] = {
        {"chybi.bmp", {}, "neexistuje"},
        {"prazdny.bmp", "", "prázdný"},
        {"text.bmp", "Toto není obrázek.\r\n", "není platný obrázek BMP"},
        {"zkraceny.bmp", dobry.left(dobry.size() - 7), "zkrácený"},
        {"jen_hlavicka.bmp", dobry.left(20), "zkrácená"},
        {"zkraceny.png", precti(png).left(precti(png).size() / 2), "zkrácený"},
        {"zkraceny.jpg", precti(jpg).left(precti(jpg).size() / 2), "zkrácený"},
        // Cut inside the scan: the decoder alone would paint the rest grey and succeed.
        {"bez_konce.jpg", precti(jpg).left(precti(jpg).size() - 40), "chybí značka konce"},
        {"rozbita_hlavicka.bmp", QByteArray("BM") + QByteArray(60, '\xFF'), "není platný obrázek BMP"},
        {"rozbity.png", QByteArray("\x89PNG\r\n\x1A\n") + QByteArray(40, 'x'), "PNG"},
        {"slozka.bmp", {}, "složka"},
    };
    for (const Case& c : cases) {
        const QString jmeno = QString::fromUtf8(c.jmeno);
        const QString cesta = dir.filePath(jmeno);
        // The missing file and the folder must not be created as files.
        if (jmeno != QLatin1String("chybi.bmp") && jmeno != QLatin1String("slozka.bmp"))
            zapis(jmeno, c.obsah);
        // The loader must throw ChybaSouboru naming this path, with a message holding the expected
        // reason. Any other exception escapes the catch and fails the test.
        try {
            nactiObrazek(cesta);
            ADD_FAILURE() << c.jmeno << " was read";
        } catch (const ChybaSouboru& e) {
            EXPECT_EQ(e.cesta(), cesta) << c.jmeno;
            EXPECT_TRUE(e.zprava().contains(QString::fromUtf8(c.duvod))) << c.jmeno << ": " << e.what();
        }
    }
}

TEST_F(ImageFiles, RunLengthBmpsEndWithTheirMarkerOrAreTruncated)
{
    for (const bool rle4 : {false, true}) {
        SCOPED_TRACE(rle4 ? "RLE4" : "RLE8");
        // 12 × 6 pixels, each row an 8-pixel run followed by 4 literal pixels.
        const QByteArray cely = rleBmp(12, 6, rle4, rleKody(12, 6, rle4));
        const Bitmap b = nactiObrazek(zapis(QStringLiteral("cely.bmp"), cely));
        ASSERT_EQ(b.sirka(), 12);
        // Rows are coded bottom-up, so the last coded row, y = 5 with grey 5·17, is picture row 0.
        EXPECT_EQ(b.pixel(0, 0), slozBarvu(5 * 17, 5 * 17, 5 * 17)) << "the top row is the last one coded";
        // Pixels 8–11 are literal, and pixel 9 is the second of them, index 2, in both the RLE8
        // bytes and the RLE4 nibbles.
        EXPECT_EQ(b.pixel(9, 5), slozBarvu(2 * 17, 2 * 17, 2 * 17)) << "the second literal pixel";

        // Cut in half, or just before the marker: the decoder alone paints the rest black.
        for (const qsizetype delka : {cely.size() / 2, cely.size() - 2}) {
            try {
                nactiObrazek(zapis(QStringLiteral("pul.bmp"), cely.left(delka)));
                ADD_FAILURE() << delka << " bytes were read";
            } catch (const ChybaSouboru& e) {
                EXPECT_TRUE(e.zprava().contains(QStringLiteral("zkrácený"))) << e.what();
            }
        }
    }
}

// Feeds a named pipe from its own thread: zacatek, then zeros until the reader closes
// its end or mez bytes have gone. A reader that does not stop early thus meets an end
// instead of hanging the test, and what was sent shows how far it read.
class NekonecnyProud {
public:
    // The thread starts during construction and captures copies of the path, the start bytes and
    // the limit, so the caller's arguments may go away.
    NekonecnyProud(const QString& cesta, QByteArray zacatek, qint64 mez)
        : vlakno_([this, c = cesta.toStdString(), zacatek, mez] { posilej(c, zacatek, mez); })
    {
    }
    // Joins if odeslano was never called, so the thread never outlives the object whose counter it
    // writes.
    ~NekonecnyProud()
    {
        if (vlakno_.joinable())
            vlakno_.join();
    }
    // Waits for the writer to finish, so the count is final and read without a race. Call it at
    // most once, because joining an already joined thread throws std::system_error.
    qint64 odeslano()
    {
        vlakno_.join();
        return odeslano_;
    }

private:
    void posilej(const std::string& cesta, const QByteArray& zacatek, qint64 mez)
    {
        // A write to a pipe whose reader is gone fails with EPIPE instead of ending the test.
        sigset_t sigpipe;
        sigemptyset(&sigpipe);
        sigaddset(&sigpipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &sigpipe, nullptr);
        int fd = -1;
        // Opening a FIFO for writing blocks until a reader opens it, but with O_NONBLOCK it fails
        // instead; so it retries every 10 ms, for about 10 s at most.
        for (int pokus = 0; pokus < 1000 && fd < 0; ++pokus) {
            fd = ::open(cesta.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // No reader came: nothing is sent and the count stays 0.
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, 0);
        // With the descriptor blocking again, each write waits for the reader to drain the pipe
        // instead of failing with EAGAIN. zacatek goes first, then zeros in 64 KiB blocks.
        QByteArray data = zacatek;
        const QByteArray nuly(qsizetype(64) << 10, '\0');
        // The check comes before each write, so the total can pass mez by up to one block.
        while (odeslano_ < mez) {
            if (data.isEmpty())
                data = nuly;
            const ssize_t n = ::write(fd, data.constData(), size_t(data.size()));
            // A failed write, such as EPIPE once the reader has closed, or a zero return ends the
            // feed.
            if (n <= 0)
                break;
            odeslano_ += n;
            // After a partial write the rest of data is sent in the next round.
            data.remove(0, qsizetype(n));
        }
        ::close(fd);
    }

    qint64 odeslano_ = 0;
    std::thread vlakno_;
};

TEST_F(ImageFiles, AnEndlessStreamStopsAtItsStartOrAtTheCap)
{
    // 1000 × 1000 is a picture we hold; 70 000 × 70 000 is not.
    QByteArray velky = bmp(1, 1, 24, {}, [](int, int) { return 0u; }).left(54);
    QByteArray obri = velky;
    // Width sits in bytes 18–21 and height in 22–25, little-endian, so 0xE8, 0x03 is 1000.
    velky[18] = char(0xE8), velky[19] = char(0x03), velky[22] = char(0xE8), velky[23] = char(0x03);
    // The third byte supplies the 0x01 in 0x011170, which is 70 000.
    obri[18] = char(0x70), obri[19] = char(0x11), obri[20] = 1;
    obri[22] = char(0x70), obri[23] = char(0x11), obri[24] = 1;
    struct Pripad {
        const char* popis;
        QByteArray zacatek;
        qint64 strop; // the caller's cap
        qint64 nejvyseOdeslano;
        bool velikost; // ChybaVelikosti, else ChybaSouboru
        const char* zprava;
    };
    const qint64 mega = qint64(1) << 20;
    // Zeros fail at once as no BMP, and the giant header fails by its pixel count, both within 1
    // MiB sent. The plausible header stops only at the caller's 4 MiB cap; the 6 MiB bound leaves
    // room for what the writer sends ahead of the reader.
    const Pripad pripady[] = {
        {"zeros", {}, GmaxBajtuObrazku, mega, false, "není platný obrázek BMP"},
        {"a header with too many pixels", obri, GmaxBajtuObrazku, mega, true, "70000 × 70000"},
        // A start that could be a picture: only the cap stops it.
        {"a header that fits", velky, 4 * mega, 6 * mega, true, "přes"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const QString roura = dir.filePath(QStringLiteral("roura.bmp"));
        QFile::remove(roura);
        ASSERT_EQ(::mkfifo(roura.toLocal8Bit().constData(), 0600), 0);
        // The feed ends at 256 MiB, so a reader that ignores the cap meets an end instead of
        // hanging, and the count then exceeds every bound above.
        NekonecnyProud proud(roura, p.zacatek, qint64(256) << 20);
        try {
            nactiObrazek(roura, p.strop);
            ADD_FAILURE() << "read as a picture";
        } catch (const ChybaVelikosti& e) {
            EXPECT_TRUE(p.velikost) << e.what();
            EXPECT_TRUE(e.zprava().contains(QString::fromUtf8(p.zprava))) << e.what();
        } catch (const ChybaSouboru& e) {
            EXPECT_FALSE(p.velikost) << e.what();
            EXPECT_TRUE(e.zprava().contains(QString::fromUtf8(p.zprava))) << e.what();
        }
        // The bytes sent show how far the reader got before it stopped.
        EXPECT_LE(proud.odeslano(), p.nejvyseOdeslano);
    }
    // /dev/zero never ends and has no size: refused by its first bytes.
    EXPECT_THROW(nactiObrazek(QStringLiteral("/dev/zero")), ChybaSouboru);
}

TEST_F(ImageFiles, RefusesAPictureLargerThanTheLimitFromItsHeader)
{
    // Only the header: the size alone must stop the reader.
    QByteArray hlavicka = bmp(1, 1, 24, {}, [](int, int) { return 0u; });
    hlavicka[18] = char(0x70), hlavicka[19] = char(0x11), hlavicka[20] = 1; // width 70 000
    hlavicka[22] = char(0x70), hlavicka[23] = char(0x11), hlavicka[24] = 1; // height 70 000
    // The file ends with the header, so the refusal must come from the declared 70 000 × 70 000
    // size.
    EXPECT_THROW(nactiObrazek(zapis(QStringLiteral("obri.bmp"), hlavicka)), ChybaVelikosti);

    // A sparse 3 GiB file: refused by its size, never read into memory.
    QFile obriSoubor(zapis(QStringLiteral("obri2.bmp"), hlavicka));
    // The file now has a length of 3 GiB, and the reader must refuse it by that length.
    ASSERT_TRUE(obriSoubor.resize(qint64(3) << 30));
    EXPECT_THROW(nactiObrazek(obriSoubor.fileName()), ChybaVelikosti);
}

TEST_F(ImageFiles, ContentDecidesWhenTheExtensionLies)
{
    const Bitmap b = prechod(9, 7);
    const QString png = ulozObrazek(dir.filePath(QStringLiteral("x.png")), b, true);
    // PNG bytes under a .bmp name: the loader must go by the content, and since PNG is lossless
    // the pixels come back exactly.
    const QString bmpJmeno = zapis(QStringLiteral("ve_skutecnosti_png.bmp"), precti(png));
    EXPECT_EQ(nactiObrazek(bmpJmeno), b);
}

TEST_F(ImageFiles, WritesTheFormatOfTheExtension)
{
    const Bitmap b = prechod(31, 17);

    const QString bmpCesta = ulozObrazek(dir.filePath(QStringLiteral("a.bmp")), b, true);
    const QByteArray bmpData = precti(bmpCesta);
    EXPECT_TRUE(bmpData.startsWith("BM"));
    // Byte 28 of a BMP is the bits-per-pixel field; the writer produces 24-bit files.
    EXPECT_EQ(uint8_t(bmpData[28]), 24) << "bits per pixel";
    EXPECT_EQ(nactiObrazek(bmpCesta), b);

    // An upper-case extension still selects PNG.
    const QString pngCesta = ulozObrazek(dir.filePath(QStringLiteral("a.PNG")), b, true);
    EXPECT_TRUE(precti(pngCesta).startsWith("\x89PNG"));
    EXPECT_EQ(nactiObrazek(pngCesta), b);

    // Unknown extensions get BMP, as always.
    EXPECT_TRUE(precti(ulozObrazek(dir.filePath(QStringLiteral("a.tif")), b, true)).startsWith("BM"));

    for (const char* jmeno : {"a.jpg", "a.JPEG"}) {
        const QString jpgCesta = ulozObrazek(dir.filePath(QString::fromUtf8(jmeno)), b, true);
        // FF D8 FF begins every JPEG file.
        EXPECT_TRUE(precti(jpgCesta).startsWith("\xFF\xD8\xFF")) << jmeno;
        const Bitmap zpet = nactiObrazek(jpgCesta);
        ASSERT_EQ(zpet.sirka(), b.sirka());
        ASSERT_EQ(zpet.vyska(), b.vyska());
        // JPEG is lossy, so the largest difference in any channel of any pixel is measured instead
        // of expecting an exact match.
        int nejvetsiOdchylka = 0;
        for (int y = 0; y < b.vyska(); ++y)
            for (int x = 0; x < b.sirka(); ++x) {
                const SlozkyBarvy p = rozlozBarvu(b.pixel(x, y));
                const SlozkyBarvy q = rozlozBarvu(zpet.pixel(x, y));
                nejvetsiOdchylka = std::max({nejvetsiOdchylka, std::abs(p.R - q.R), std::abs(p.G - q.G),
                                             std::abs(p.B - q.B)});
            }
        EXPECT_LE(nejvetsiOdchylka, 12) << jmeno << ": quality 90 keeps a smooth picture close";
    }
}

TEST_F(ImageFiles, KeepsExistingFilesUnlessTold)
{
    const Bitmap b = prechod(8, 8);
    const QString a = zapis(QStringLiteral("a.jpg"), "stary");
    zapis(QStringLiteral("a_n.jpg"), "taky stary");

    // Without overwriting, a.jpg is taken and so is a_n.jpg, so _n is added again, giving
    // a_n_n.jpg. The returned path is where the picture went.
    const QString zapsano = ulozObrazek(a, b, false);
    EXPECT_EQ(zapsano, dir.filePath(QStringLiteral("a_n_n.jpg")));
    EXPECT_TRUE(precti(zapsano).startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(precti(a), "stary");
    EXPECT_EQ(precti(dir.filePath(QStringLiteral("a_n.jpg"))), "taky stary");

    // With overwriting, the same path comes back and the old bytes are replaced.
    EXPECT_EQ(ulozObrazek(a, b, true), a);
    EXPECT_TRUE(precti(a).startsWith("\xFF\xD8\xFF"));
}

TEST_F(ImageFiles, AFailedWriteLeavesTheOldFileAndNoLitter)
{
    const QString a = zapis(QStringLiteral("a.jpg"), "stary");
    // JPEG cannot hold more than 65 500 pixels in a row.
    EXPECT_THROW(ulozObrazek(a, Bitmap(70000, 1), true), ChybaSouboru);
    // An empty bitmap cannot be written either.
    EXPECT_THROW(ulozObrazek(a, Bitmap(), true), ChybaSouboru);
    // A missing parent folder makes the write fail.
    EXPECT_THROW(ulozObrazek(dir.filePath(QStringLiteral("chybi/a.bmp")), prechod(2, 2), true), ChybaSouboru);
    EXPECT_EQ(precti(a), "stary");
    // Only a.jpg is left, still holding its old bytes, so none of the three failures left a
    // temporary or partly written file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.jpg")});
}

} // namespace
} // namespace fravo
