/*
 * Builds the exports of one region's evaluation across a sequence and writes them. Row builders
 * turn an OblastVSekvenci into text rows: tabulkaCsv and bajtyCsv make the semicolon-separated
 * file, and listySesitu makes the workbook sheets. The zapis functions write each file and throw a
 * Chyba-derived error on failure. exportCsv and kompletniExport drive a whole export in this
 * order: vyberCil asks for the target, the file is written, then obrazekVedle writes the result
 * picture beside it. Each target is checked with jeVstupem before anything is written, and one
 * found among the inputs is refused.
 */
#include "evaluation/region_sequence_export.h"

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/file_identity.h"
#include "core/image_io.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "core/spreadsheet.h"
#include "evaluation/number_text.h"
#include "evaluation/region_sequence.h"
#include "evaluation/result_picture.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace fravo {
namespace {

// Every number in the exports goes through here, so all cells share textOriznuty's 4-decimal form.
QString cislo(double x) { return textOriznuty(x, 4); }

// The values of one frame: a, b, c, Rad, Deg of both lines and the axis, empty where
// a line is not known.
TSeznamString hodnotySnimku(const TParametryOblasti& p)
{
    TSeznamString v;
    const auto primka = [&v](bool urcena, double a, double b, double c, double rad, double deg) {
        for (double x : {a, b, c, rad, deg})
            v.push_back(urcena ? cislo(x) : QString());
    };
    primka(p.primka1Urcena(), p.a1, p.b1, p.c1, p.Rad1(), p.Deg1());
    primka(p.primka2Urcena(), p.a2, p.b2, p.c2, p.Rad2(), p.Deg2());
    primka(p.osaUrcena(), p.ao, p.bo, p.co, p.RadO(), p.DegO());
    return v;
}

// File name, Deg 1, Deg 2, Deg osa, opening.
TSeznamString specifickyRadek(const SnimekOblasti& s)
{
    const TParametryOblasti& p = s.parametry;
    // The opening is the absolute difference of the two directions; for example, Deg 1 = 30 and
    // Deg 2 = 75 give 45. It needs both lines; otherwise the field is empty.
    const bool obe = p.primka1Urcena() && p.primka2Urcena();
    return {s.stopa.soubor, p.primka1Urcena() ? cislo(p.Deg1()) : QString(),
            p.primka2Urcena() ? cislo(p.Deg2()) : QString(), p.osaUrcena() ? cislo(p.DegO()) : QString(),
            obe ? cislo(std::abs(p.Deg1() - p.Deg2())) : QString()};
}

const TSeznamString& nadpisVysledku()
{
    // Ten headings in the same order as the ten fields of hodnotyVysledku. The list is built once
    // and shared by the CSV and the "Specifický výsledek" sheet.
    static const TSeznamString n{
        QStringLiteral("Deg 1"), QStringLiteral("Rozptyl 1"), QStringLiteral("Směrodatná odchylka 1"),
        QStringLiteral("Deg 2"), QStringLiteral("Rozptyl 2"), QStringLiteral("Směrodatná odchylka 2"),
        QStringLiteral("Rozevření"), QStringLiteral("Deg osa"), QStringLiteral("Rozptyl osa"),
        QStringLiteral("Směrodatná odchylka osa")};
    return n;
}

TSeznamString hodnotyVysledku(const OblastVSekvenci& o)
{
    // Ten empty fields, so the row still fills every heading column when there is no resultant.
    if (!o.znamaVyslednice)
        return TSeznamString(10);
    return {cislo(o.DegV1()), cislo(o.rozptyl1), cislo(o.SO1()), cislo(o.DegV2()), cislo(o.rozptyl2),
            cislo(o.SO2()), cislo(std::abs(o.DegV1() - o.DegV2())), cislo(o.DegVO()), cislo(o.rozptylo),
            cislo(o.SOO())};
}

TStringGrid mrizka(const std::vector<TSeznamString>& radky, int sloupcu)
{
    // The column count is fixed at sloupcu and the row count at the number of rows. Fields beyond
    // sloupcu are dropped, and a short or empty row leaves its remaining cells as the grid makes
    // them.
    TStringGrid g(sloupcu, int(radky.size()));
    for (size_t r = 0; r < radky.size(); ++r)
        for (size_t c = 0; c < radky[r].size() && int(c) < sloupcu; ++c)
            g.cells(int(c), int(r)) = radky[r][c];
    return g;
}

bool existujeJinde(const QString& soubor)
{
    // Only checks that something exists at the path; whether that file is an input has already
    // been asked of jeVstupem.
    return QFileInfo::exists(soubor);
}

QString otazkaNahrazeni(const QString& soubor)
{
    return QStringLiteral("Soubor \"%1\" již existuje. Přejete si jej nahradit vytvářeným exportním souborem?")
        .arg(soubor);
}

QString zpravaOVstupu(const QString& soubor)
{
    return QStringLiteral("Soubor \"%1\" je vstupem vyhodnocení, export jej nepřepíše.").arg(soubor);
}

// The chosen file with the extension the content has; nothing when the user
// cancelled, declined to replace an existing file, or chose an input.
std::optional<QString> vyberCil(Interaction& ui, const QString& iniDir, const QString& maska, const QString& pripona,
                                const OblastVSekvenci& o, const TSeznamString& vstupy)
{
    // The mask serves as both the filter's name and its pattern.
    const auto vyber = ui.vyberSouborKUlozeni({{maska, maska}}, iniDir);
    if (!vyber)
        return std::nullopt;
    QString soubor = vyber->cesta;
    // The extension is added when the chosen name has a different one, compared without regard to
    // case. For example, "vysledek" becomes "vysledek.csv", "data.CSV" stays as it is, and
    // "data.txt" becomes "data.txt.csv".
    if (priponaSouboru(soubor).compare(pripona, Qt::CaseInsensitive) != 0)
        soubor += QLatin1Char('.') + pripona;
    // The input check comes before the replace question, so the user is not asked to replace a
    // file that would be refused anyway.
    if (jeVstupem(soubor, o, vstupy)) {
        ui.zprava(zpravaOVstupu(soubor));
        return std::nullopt;
    }
    // The file chooser does not ask about an existing file; the question is ours.
    if (existujeJinde(soubor) && ui.otazka(otazkaNahrazeni(soubor), false) != Interaction::Odpoved::ano)
        return std::nullopt;
    return soubor;
}

// Writes the picture beside an export, asking before it replaces a file. False when
// it was not written for a reason the user did not choose (the user was told).
bool obrazekVedle(const OblastVSekvenci& o, const Bitmap& refBMP, const QString& soubor, Interaction& ui,
                  const TSeznamString& vstupy)
{
    // The picture's name is derived from the export's name, so it needs its own input and
    // existence checks.
    const QString obrazek = cestaObrazkuVysledku(soubor);
    if (jeVstupem(obrazek, o, vstupy)) {
        ui.zprava(zpravaOVstupu(obrazek));
        return false;
    }
    // Declining the replacement returns true: it is the user's choice, and the caller still
    // reports the export as done.
    if (existujeJinde(obrazek) && ui.otazka(otazkaNahrazeni(obrazek), false) != Interaction::Odpoved::ano)
        return true;
    // Write failures are caught here rather than in the callers, so the export file that was
    // already written stays in place.
    try {
        zapisObrazekVysledku(o, refBMP, obrazek);
    } catch (const Chyba& e) {
        ui.zprava(e.zprava());
        return false;
    }
    return true;
}

} // namespace

QString poleCsv(const QString& text)
{
    // Fields without a separator, quote or line break pass unchanged. Otherwise quotes are doubled
    // and the field is wrapped: a"b becomes "a""b" and 1;2 becomes "1;2".
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString s = text;
    s.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

std::vector<TSeznamString> tabulkaCsv(const OblastVSekvenci& o)
{
    // The layout is a "Výsledek" title row, headings, values and an empty row, then "Souhrn:", its
    // headings and one row per enabled frame. Disabled frames are left out entirely here, whereas
    // the workbook sheets give them empty rows.
    std::vector<TSeznamString> t;
    t.push_back({QStringLiteral("Výsledek")});
    t.push_back(nadpisVysledku());
    t.push_back(hodnotyVysledku(o));
    t.push_back({});
    t.push_back({QStringLiteral("Souhrn:")});
    t.push_back({QStringLiteral("Snímek"), QStringLiteral("Deg 1"), QStringLiteral("Deg 2"), QStringLiteral("Deg osa"),
                 QStringLiteral("Rozevření")});
    for (const SnimekOblasti& s : o.snimky)
        if (s.povolen)
            t.push_back(specifickyRadek(s));
    return t;
}

QByteArray bajtyCsv(const OblastVSekvenci& o)
{
    // The file opens with the UTF-8 byte-order mark. Each row is quoted field by field, joined
    // with ";" and ended with CR LF, the last row included.
    QByteArray bajty("\xEF\xBB\xBF");
    for (const TSeznamString& radek : tabulkaCsv(o)) {
        QStringList pole;
        for (const QString& p : radek)
            pole.push_back(poleCsv(p));
        bajty += pole.join(QLatin1Char(';')).toUtf8();
        bajty += "\r\n";
    }
    return bajty;
}

void listySesitu(const OblastVSekvenci& o, std::vector<TStringGrid>& listy, TSeznamString& nazvy)
{
    // Both outputs are cleared first, so listy[i] and nazvy[i] stay paired.
    listy.clear();
    nazvy.clear();
    // Only enabled frames get a sheet of their own, named by the track file's name.
    for (const SnimekOblasti& s : o.snimky)
        if (s.povolen) {
            TStringGrid g;
            s.parametry.fillStringGrid(g);
            listy.push_back(std::move(g));
            nazvy.push_back(s.stopa.soubor);
        }

    std::vector<TSeznamString> souhrn{{QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("c1"),
                                       QStringLiteral("Rad 1"), QStringLiteral("Deg 1"), QStringLiteral("a2"),
                                       QStringLiteral("b2"), QStringLiteral("c2"), QStringLiteral("Rad 2"),
                                       QStringLiteral("Deg 2"), QStringLiteral("a osa"), QStringLiteral("b osa"),
                                       QStringLiteral("c osa"), QStringLiteral("Rad osa"), QStringLiteral("Deg osa")}};
    // Here a disabled frame keeps an empty row instead of being skipped, so row i + 1 of "Souhrn"
    // belongs to frame i of o.snimky.
    for (const SnimekOblasti& s : o.snimky)
        souhrn.push_back(s.povolen ? hodnotySnimku(s.parametry) : TSeznamString{});
    listy.push_back(mrizka(souhrn, 15));
    nazvy.push_back(QStringLiteral("Souhrn"));

    // Seven fields per line. The caller passes 5 decimals for the axis's a, and every other value
    // gets 4. An unknown resultant gives seven empty fields.
    const auto vysl = [&o](bool znama, double a, double b, double c, double rad, double deg, double rozptyl,
                            double so, int desetinA) {
        if (!znama)
            return TSeznamString(7);
        return TSeznamString{textOriznuty(a, desetinA), cislo(b), cislo(c), cislo(rad), cislo(deg), cislo(rozptyl),
                             cislo(so)};
    };
    const bool z = o.znamaVyslednice;
    // nadpis("1") gives "a1", "b1", "c1", "Rad 1" and so on. The leading space of " osa" keeps "a
    // osa" readable, while trimmed() drops it from "Rad osa".
    const auto nadpis = [](const QString& p) {
        return TSeznamString{QStringLiteral("a") + p, QStringLiteral("b") + p, QStringLiteral("c") + p,
                             QStringLiteral("Rad ") + p.trimmed(), QStringLiteral("Deg ") + p.trimmed(),
                             QStringLiteral("Rozptyl ") + p.trimmed(),
                             QStringLiteral("Směrodatná odchylka ") + p.trimmed()};
    };
    // The "Výsledek" sheet holds three pairs of heading and value rows, seven columns wide.
    listy.push_back(mrizka({nadpis(QStringLiteral("1")),
                            vysl(z, o.a1, o.b1, o.c1, o.RadV1(), o.DegV1(), o.rozptyl1, o.SO1(), 4),
                            nadpis(QStringLiteral("2")),
                            vysl(z, o.a2, o.b2, o.c2, o.RadV2(), o.DegV2(), o.rozptyl2, o.SO2(), 4),
                            nadpis(QStringLiteral(" osa")),
                            vysl(z, o.ao, o.bo, o.co, o.RadVO(), o.DegVO(), o.rozptylo, o.SOO(), 5)},
                           7));
    nazvy.push_back(QStringLiteral("Výsledek"));

    std::vector<TSeznamString> specificky{
        {QStringLiteral("Snímek"), QStringLiteral("Deg 1"), QStringLiteral("Deg 2"), QStringLiteral("Deg osa"),
         QStringLiteral("Rozevření")}};
    // Same row-per-frame rule as "Souhrn": disabled frames leave empty rows.
    for (const SnimekOblasti& s : o.snimky)
        specificky.push_back(s.povolen ? specifickyRadek(s) : TSeznamString{});
    listy.push_back(mrizka(specificky, 5));
    nazvy.push_back(QStringLiteral("Specifický souhrn"));

    listy.push_back(mrizka({nadpisVysledku(), hodnotyVysledku(o)}, 10));
    nazvy.push_back(QStringLiteral("Specifický výsledek"));
}

QString cestaObrazkuVysledku(const QString& soubor)
{
    const QFileInfo f(soubor);
    // Only the last extension is replaced: "out.xlsx" gives "out.bmp" and "a.b.csv" gives
    // "a.b.bmp". A name with no extension just gets ".bmp". The folder is kept.
    const QString zaklad = f.suffix().isEmpty() ? f.fileName() : f.completeBaseName();
    return f.dir().filePath(zaklad + QStringLiteral(".bmp"));
}

void zapisCsv(const OblastVSekvenci& o, const QString& soubor)
{
    zapisBajtyAtomicky(soubor, bajtyCsv(o));
}

void zapisSesit(const OblastVSekvenci& o, const QString& soubor)
{
    std::vector<TStringGrid> listy;
    TSeznamString nazvy;
    listySesitu(o, listy, nazvy);
    // exportDoExcelu reports failure only through its result, which is turned here into a
    // ChybaSouboru naming the file.
    if (!exportDoExcelu(listy, nazvy, soubor))
        throw ChybaSouboru(soubor, QStringLiteral("sešit se nepodařilo zapsat"));
}

void zapisObrazekVysledku(const OblastVSekvenci& o, const Bitmap& refBMP, const QString& soubor)
{
    // obrazekVysledku returns an empty reference as it is, so an empty picture is reported as an
    // error naming the file instead.
    if (refBMP.prazdna())
        throw ChybaSouboru(soubor, QStringLiteral("chybí obrázek sekvence, do kterého se výsledek kreslí"));
    ulozObrazek(soubor, obrazekVysledku(o, refBMP), true);
}

bool jeVstupem(const QString& cesta, const OblastVSekvenci& o, const TSeznamString& vstupy)
{
    // Files are compared by identity rather than by path text, so a different spelling of a path
    // to an input still matches. A target for which identitaSouboru gives nothing counts as not an
    // input.
    const auto cil = identitaSouboru(cesta);
    if (!cil)
        return false;
    for (const SnimekOblasti& s : o.snimky)
        if (identitaSouboru(s.stopa.cesta) == cil)
            return true;
    for (const QString& v : vstupy)
        if (identitaSouboru(v) == cil)
            return true;
    return false;
}

void exportCsv(const OblastVSekvenci& o, const Bitmap& refBMP, QString& iniDir, Interaction& ui,
               const TSeznamString& vstupy)
{
    const auto soubor = vyberCil(ui, iniDir, QStringLiteral("*.csv"), QStringLiteral("csv"), o, vstupy);
    if (!soubor)
        return;
    // The folder is remembered as soon as a target is chosen, even if writing then fails.
    iniDir = adresarSouboru(*soubor);
    try {
        zapisCsv(o, *soubor);
    } catch (const Chyba& e) {
        ui.zprava(e.zprava());
        return;
    }
    // "Export dokončen" appears only when the picture step returns true, which includes the user
    // declining to replace an existing picture.
    if (obrazekVedle(o, refBMP, *soubor, ui, vstupy))
        ui.zprava(QStringLiteral("Export dokončen"));
}

void kompletniExport(const OblastVSekvenci& o, const Bitmap& refBMP, QString& iniDir, Interaction& ui,
                     const TSeznamString& vstupy)
{
    // The CSV export writes empty result fields in this case, but the workbook is refused before
    // any dialog when the resultant is not known.
    if (!o.znamaVyslednice) {
        ui.zprava(QStringLiteral("Výslednice není známa."));
        return;
    }
    const auto soubor = vyberCil(ui, iniDir, QStringLiteral("*.xlsx"), QStringLiteral("xlsx"), o, vstupy);
    if (!soubor)
        return;
    iniDir = adresarSouboru(*soubor);
    try {
        zapisSesit(o, *soubor);
    } catch (const Chyba& e) {
        ui.zprava(e.zprava());
        return;
    }
    if (obrazekVedle(o, refBMP, *soubor, ui, vstupy))
        ui.zprava(QStringLiteral("Export dokončen."));
}

} // namespace fravo
