// The text form of schemas and schema files: what is written, what reads back, and
// the texts that are refused before any schema exists.
#include "core/errors.h"
#include "core/text_file.h"
#include "neural/schema.h"
#include "neural/schema_file.h"
#include "support/schema_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fravo {
namespace {

using test::textNastroje;
using test::textSchematu;

Bitmap reference3x2()
{
    Bitmap b(3, 2);
    b.nastavPixel(0, 0, 0x000000);
    b.nastavPixel(1, 0, 0xFFFFFF);
    b.nastavPixel(2, 0, 0x0000FF);
    b.nastavPixel(0, 1, 0x123456);
    b.nastavPixel(1, 1, 0x00FF00);
    b.nastavPixel(2, 1, 0xFF0000);
    return b;
}

TEST(SchemaText, WritesFourHeaderLinesAndOneLinePerColumnAndReadsBackTheSame)
{
    const auto schema = TSchema::zTextu(textSchematu(QStringLiteral("7 - kola"), reference3x2(), 0.25, -0.5));
    TSeznamString sl{QStringLiteral("před")};
    schema->toStringList(sl);
    ASSERT_EQ(sl.size(), 1u + 4 + 3);
    EXPECT_EQ(sl[1], QStringLiteral("7 - kola"));
    EXPECT_EQ(sl[2], QStringLiteral("20"));
    EXPECT_EQ(sl[3], QStringLiteral("0"));
    EXPECT_EQ(sl[4], schema->getNastroj().toStr());
    // Column by column, each colour a decimal 0x00BBGGRR followed by ";".
    EXPECT_EQ(sl[5], QStringLiteral("0;1193046;"));
    EXPECT_EQ(sl[6], QStringLiteral("16777215;65280;"));
    EXPECT_EQ(sl[7], QStringLiteral("255;16711680;"));

    const auto znovu = TSchema::zTextu(TSeznamString(sl.begin() + 1, sl.end()));
    EXPECT_EQ(znovu->getname(), QStringLiteral("7 - kola"));
    EXPECT_EQ(znovu->getPatternStrana(), 20);
    EXPECT_EQ(znovu->gettypVstupu(), TVPNLightIntensity);
    EXPECT_EQ(znovu->getRefBMP(), reference3x2());
    EXPECT_EQ(znovu->getNastroj().toStr(), schema->getNastroj().toStr());
}

TEST(SchemaText, OnlyZeroOnTheThirdLineMeansLightIntensity)
{
    for (const char* radek : {"1", "2", "x", "00"}) {
        SCOPED_TRACE(radek);
        TSeznamString sl = textSchematu(QStringLiteral("s"), reference3x2(), 1);
        sl[2] = QLatin1String(radek);
        sl[3] = textNastroje(QStringLiteral("s"), 3 * 400, 1, 0, 1);
        const auto schema = TSchema::zTextu(sl);
        EXPECT_EQ(schema->gettypVstupu(), TVPNRGB);
        TSeznamString zapsany;
        schema->toStringList(zapsany);
        EXPECT_EQ(zapsany[2], QStringLiteral("1"));
    }
}

TEST(SchemaText, RefusesMalformedTextsNamingTheLine)
{
    struct Pripad {
        const char* popis;
        void (*uprav)(TSeznamString&);
        int radek;
    };
    const Pripad pripady[] = {
        {"header only", [](TSeznamString& sl) { sl.resize(4); }, 5},
        {"two lines", [](TSeznamString& sl) { sl.resize(2); }, 3},
        {"side not a number", [](TSeznamString& sl) { sl[1] = QStringLiteral("dvacet"); }, 2},
        {"side zero", [](TSeznamString& sl) { sl[1] = QStringLiteral("0"); }, 2},
        {"side beyond the limit", [](TSeznamString& sl) { sl[1] = QString::number(GmaxStranaPatternu + 1); }, 2},
        {"not a tool text", [](TSeznamString& sl) { sl[3] = QStringLiteral("x:p:0:"); }, 4},
        {"tool text cut short", [](TSeznamString& sl) { sl[3].chop(10); }, 4},
        {"tool inputs not the grid's", [](TSeznamString& sl) { sl[3] = textNastroje(QStringLiteral("t"), 9, 1); }, 4},
        {"RGB grid with a light tool", [](TSeznamString& sl) { sl[2] = QStringLiteral("1"); }, 4},
        {"smaller grid than the tool", [](TSeznamString& sl) { sl[1] = QStringLiteral("19"); }, 4},
        {"column shorter", [](TSeznamString& sl) { sl[6] = QStringLiteral("1;"); }, 7},
        {"column longer", [](TSeznamString& sl) { sl[5] += QStringLiteral("5;"); }, 6},
        {"column without colours", [](TSeznamString& sl) { sl[4] = QStringLiteral("12"); }, 5},
        {"colour not a number", [](TSeznamString& sl) { sl[5] = QStringLiteral("1;zelena;"); }, 6},
        {"empty colour", [](TSeznamString& sl) { sl[6] = QStringLiteral(";5;"); }, 7},
        {"negative colour", [](TSeznamString& sl) { sl[4] = QStringLiteral("-1;0;"); }, 5},
        {"colour beyond 24 bits", [](TSeznamString& sl) { sl[4] = QStringLiteral("16777216;0;"); }, 5},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        TSeznamString sl = textSchematu(QStringLiteral("s"), reference3x2(), 1);
        p.uprav(sl);
        try {
            TSchema::zTextu(sl);
            ADD_FAILURE() << "read";
        } catch (const ChybaTextuSchematu& e) {
            EXPECT_EQ(e.radek(), p.radek) << e.zprava().toStdString();
        }
    }
}

// Saving writes UTF-8 lines ended by CR LF, and reading accepts both that file and an older
// single-byte one; file errors come as ChybaSouboru carrying the path and, for bad content, the
// line number in a Czech message.
TEST(SchemaFile, SavesWithCrLfAndRefusesABadFileNamingFileAndLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cesta = dir.filePath(QStringLiteral("schéma.txt"));
    const auto schema = TSchema::zTextu(textSchematu(QStringLiteral("kruhy ů"), reference3x2(), 1));
    ulozSchema(*schema, cesta);
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    f.close();
    // Name, side 20, kind 0, then the tool text, which begins with n.
    EXPECT_TRUE(bajty.startsWith(QStringLiteral("kruhy ů\r\n20\r\n0\r\nn").toUtf8()));
    EXPECT_TRUE(bajty.endsWith("255;16711680;\r\n"));
    const auto znovu = nactiSchema(cesta);
    EXPECT_EQ(znovu->getname(), QStringLiteral("kruhy ů"));
    EXPECT_EQ(znovu->getRefBMP(), reference3x2());

    // An older file in Windows-1250 reads with its Czech name.
    QByteArray stary = bajty;
    // Only the name's bytes change, so any difference in the name read back comes from decoding
    // alone.
    stary.replace(QStringLiteral("kruhy ů").toUtf8(), QByteArray("kruhy \xF9"));
    const QString cestaStara = dir.filePath(QStringLiteral("stary.txt"));
    f.setFileName(cestaStara);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stary);
    f.close();
    EXPECT_EQ(nactiSchema(cestaStara)->getname(), QStringLiteral("kruhy ů"));

    TSeznamString radky = textSchematu(QStringLiteral("s"), reference3x2(), 1);
    radky[5] = QStringLiteral("1;");
    const QString spatna = dir.filePath(QStringLiteral("spatna.txt"));
    zapisTextovySoubor(spatna, radky);
    try {
        nactiSchema(spatna);
        ADD_FAILURE() << "read";
    } catch (const ChybaSouboru& e) {
        EXPECT_EQ(e.cesta(), spatna);
        EXPECT_TRUE(e.zprava().contains(QStringLiteral("řádek 6"))) << e.zprava().toStdString();
    }
    // A file that does not exist raises the same error type as a malformed one.
    EXPECT_THROW(nactiSchema(dir.filePath(QStringLiteral("neni.txt"))), ChybaSouboru);
}

} // namespace
} // namespace fravo
