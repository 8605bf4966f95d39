/*
 * Tests reading and writing line lists as text files. Writing gives UTF-8 with CRLF after every
 * line. Reading takes UTF-8 with or without a byte-order mark, as well as older Windows-1250
 * files, with CRLF or LF endings. It refuses missing, oversize and binary files with ChybaSouboru.
 * A failing writeAtomically must keep the old file and leave no temporary file. zapis overwrites
 * t.txt in each test's own temporary directory.
 */
#include "core/text_file.h"

#include "core/atomic_file.h"
#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

class TextFiles : public ::testing::Test {
protected:
    QString zapis(const QByteArray& obsah)
    {
        const QString cesta = dir.filePath(QStringLiteral("t.txt"));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }

    QTemporaryDir dir;
};

TEST_F(TextFiles, WritesUtf8WithCrLfAfterEveryLineAndReadsItBack)
{
    const TSeznamString radky{QStringLiteral("Příliš žluťoučký kůň"), QString(), QStringLiteral("1.5;2.25;")};
    const QString cesta = dir.filePath(QStringLiteral("postup.txt"));
    zapisTextovySoubor(cesta, radky);

    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every line, the empty one and the last included, ends with "\r\n".
    EXPECT_EQ(f.readAll(), QByteArray("P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD "
                                      "k\xC5\xAF\xC5\x88\r\n\r\n1.5;2.25;\r\n"));
    EXPECT_EQ(nactiTextovySoubor(cesta), radky);
}

TEST_F(TextFiles, ReadsOlderWindows1250Files)
{
    const QByteArray cp1250("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1" "belsk\xE9 \xF3" "dy\r\n"
                            "\x8A\x8D\x8E\xA5\xB9\x80\r\n");
    EXPECT_EQ(nactiTextovySoubor(zapis(cp1250)),
              (TSeznamString{QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"), QStringLiteral("ŠŤŽĄą€")}));
}

TEST_F(TextFiles, SplitsLinesOnCrLfOrLf)
{
    struct Case { const char* nazev; QByteArray obsah; TSeznamString radky; };
    // An empty file gives no lines, a lone line end gives one empty line, and a final line end
    // adds no extra line.
    const Case cases[] = {
        {"empty file", "", {}},
        {"one line end", "\r\n", {QString()}},
        {"no final line end", "a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"LF only, empty line kept", "a\n\nb\n", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBFx\r\n", {QStringLiteral("x")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nactiTextovySoubor(zapis(c.obsah)), c.radky) << c.nazev;
}

TEST_F(TextFiles, RefusesMissingHugeAndBinaryFiles)
{
    EXPECT_THROW(nactiTextovySoubor(dir.filePath(QStringLiteral("chybi.txt"))), ChybaSouboru);

    const QString deset = zapis("0123456789");
    // The second argument is a byte limit: the 10-byte file is read at a limit of 10 and refused
    // at 9.
    EXPECT_EQ(nactiTextovySoubor(deset, 10).size(), 1u);
    EXPECT_THROW(nactiTextovySoubor(deset, 9), ChybaSouboru);

    try {
        // Bytes with NULs, like the start of a BMP, must be refused with a message containing
        // "není textový".
        nactiTextovySoubor(zapis(QByteArray("BM\0\0\x10", 5)));
        ADD_FAILURE() << "a binary file was read as text";
    } catch (const ChybaSouboru& e) {
        EXPECT_TRUE(e.zprava().contains(QStringLiteral("není textový"))) << e.what();
    }
}

TEST_F(TextFiles, AFailedWriteKeepsTheOldFileAndLeavesNoLitter)
{
    const QString cesta = zapis("stary\r\n");
    // Writing into a missing directory throws instead of creating that directory.
    EXPECT_THROW(zapisTextovySoubor(dir.filePath(QStringLiteral("chybi/t.txt")), {QStringLiteral("x")}),
                 ChybaSouboru);

    // A writer that fails halfway, as an encoder or a full disk would.
    EXPECT_THROW(writeAtomically(cesta,
                                 [&](QIODevice& soubor) {
                                     soubor.write("polovina");
                                     throw ChybaSouboru(cesta, QStringLiteral("disk je plný"));
                                 }),
                 ChybaSouboru);
    // After the writer throws, the old content is intact and t.txt is the only file in the
    // directory.
    EXPECT_EQ(nactiTextovySoubor(cesta), TSeznamString{QStringLiteral("stary")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("t.txt")});

    // A successful write afterwards replaces the old content.
    zapisTextovySoubor(cesta, {QStringLiteral("novy")});
    EXPECT_EQ(nactiTextovySoubor(cesta), TSeznamString{QStringLiteral("novy")});
}

} // namespace
} // namespace fravo
