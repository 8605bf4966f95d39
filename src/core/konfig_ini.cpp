/*
 * Reads and writes Konfig.ini. nactiKonfigIni first creates a missing file from the defaults, then
 * reads its lines and passes them to ctiKonfigIni. ctiKonfigIni takes the colour lines first and
 * then the two folder lines, so it depends only on line order. ulozKonfigIni and the fresh file
 * both build their lines through radkyKonfigurace, so both use the same layout.
 */
#include "core/konfig_ini.h"

#include "core/errors.h"
#include "core/text.h"
#include "core/text_file.h"

#include <QFileInfo>

namespace fravo {
namespace {

// Lines in file order. When sAdresaremSave is false, the save-folder line is left out, so a fresh
// file has 8 lines rather than 9.
TSeznamString radkyKonfigurace(const KonfigIni& k, bool sAdresaremSave)
{
    TSeznamString radky;
    for (const TColor barva : k.vlastniBarvy)
        radky.push_back(QString::number(barva));
    radky.push_back(k.vychoziAdresarLoad);
    if (sAdresaremSave)
        radky.push_back(k.vychoziAdresarSave);
    return radky;
}

// A swatch colour: a whole number that fits 0x00BBGGRR.
bool ctiBarvu(const QString& radek, TColor& barva)
{
    try {
        const int32_t cislo = textNaCele(radek);
        // The parsed value fits int32_t, so only negatives and values above white are rejected
        // here. For example, 16777215 passes and 16777216 fails. On failure, barva keeps its white
        // default.
        if (cislo < 0 || TColor(cislo) > GbilaBarva)
            return false;
        barva = TColor(cislo);
        return true;
    } catch (const ChybaKonverze&) {
        return false;
    }
}

} // namespace

NactenaKonfigurace nactiKonfigIni(const QString& cesta, const QString& vychoziSlozka)
{
    NactenaKonfigurace vysledek;
    if (!QFileInfo::exists(cesta)) {
        KonfigIni cerstva;
        cerstva.vychoziAdresarLoad = vychoziSlozka;
        try {
            // A write failure is not reported here. The read below then fails too and reports the
            // file as missing.
            zapisTextovySoubor(cesta, radkyKonfigurace(cerstva, false));
        } catch (const ChybaSouboru&) {
            // Reported below, when reading finds no file.
        }
    }

    TSeznamString radky;
    try {
        radky = nactiTextovySoubor(cesta);
    } catch (const ChybaSouboru& chyba) {
        // The two messages are kept apart: a missing file versus one that exists but cannot be
        // read.
        if (!QFileInfo::exists(cesta))
            vysledek.problemy.push_back(QStringLiteral("Soubor nenalezen!"));
        else
            vysledek.problemy.push_back(QStringLiteral("Chyba při práci se souborem: ") + chyba.zprava());
        return vysledek;
    }

    return ctiKonfigIni(radky, cesta);
}

NactenaKonfigurace ctiKonfigIni(const TSeznamString& radky, const QString& cesta)
{
    NactenaKonfigurace vysledek;
    KonfigIni& k = vysledek.hodnoty;
    QStringList spatne;
    size_t i = 0;
    // The loop stops at seven lines or at the end of the file, whichever comes first. spatne
    // collects 1-based line numbers, e.g. "2, 5".
    for (; i < radky.size() && i < size_t(GpocetVlastnichBarev); ++i)
        if (!ctiBarvu(radky[i], k.vlastniBarvy[i]))
            spatne.push_back(QString::number(i + 1));
    // The folder lines are reached only after all seven colour lines. A shorter file leaves both
    // folders empty. Lines after the ninth are ignored.
    if (i < radky.size())
        k.vychoziAdresarLoad = radky[i++];
    if (i < radky.size())
        k.vychoziAdresarSave = radky[i++];

    if (!spatne.isEmpty())
        vysledek.problemy.push_back(QStringLiteral("Soubor \"%1\": řádek %2 není barva (celé číslo 0 až 16777215); "
                                                   "vlastní barva zůstává bílá.")
                                        .arg(cesta, spatne.join(QStringLiteral(", "))));
    return vysledek;
}

void ulozKonfigIni(const QString& cesta, const KonfigIni& konfigurace)
{
    zapisTextovySoubor(cesta, radkyKonfigurace(konfigurace, true));
}

} // namespace fravo
