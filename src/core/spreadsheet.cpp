/*
 * Writes string grids into an .xlsx workbook through libxlsxwriter. Both exports first make the
 * sheet names valid with validSheetNames, then pass (name, grid) pairs to zapisSesit. zapisSesit
 * checks the size of every grid before it opens any file, writes into a temporary file beside the
 * target, and commits that file only after workbook_close succeeds. Size and cell errors throw,
 * and file-system failures return false. nazevBunky supplies the cell names used in error
 * messages.
 */
#include "core/spreadsheet.h"

#include "core/atomic_file.h"
#include "core/errors.h"

#include <QFile>

#include <xlsxwriter.h>

#include <memory>

namespace fravo {

namespace {

// Counted in UTF-16 units, because zkrat cuts QString units.
constexpr int GmaxZnakuNazvuListu = 31;
// Counted in code points: overVelikost compares this limit with pocetZnaku of the UTF-8 text.
constexpr qsizetype GmaxZnakuBunky = 32767;

// One worksheet to write. The grid is not owned and must outlive zapisSesit.
struct List {
    QString nazev;
    const TStringGrid* mrizka = nullptr; // null: an empty sheet
};

// At most n UTF-16 units, never splitting a surrogate pair.
QString zkrat(const QString& s, qsizetype n)
{
    if (s.size() <= n)
        return s;
    QString kratsi = s.left(n);
    // A cut that would end on the high half of a pair drops that half too, so the result can be n
    // − 1 units long. For example, 31 units ending on a high surrogate give 30.
    if (kratsi.back().isHighSurrogate())
        kratsi.chop(1);
    return kratsi;
}

// Counts code points by counting every byte that is not a UTF-8 continuation byte (10xxxxxx). For
// example, "é" is 2 bytes but counts as 1.
qsizetype pocetZnaku(const QByteArray& utf8)
{
    qsizetype n = 0;
    for (const char c : utf8)
        n += (uint8_t(c) & 0xC0) != 0x80;
    return n;
}

void overVelikost(const TStringGrid& mrizka, const QString& nazevListu)
{
    if (mrizka.rowCount() > LXW_ROW_MAX || mrizka.colCount() > LXW_COL_MAX)
        throw ChybaVelikosti(QStringLiteral("List \"%1\": tabulka %2 × %3 se do listu sešitu nevejde "
                                            "(nejvýše %4 sloupců a %5 řádků).")
                                 .arg(nazevListu)
                                 .arg(mrizka.colCount())
                                 .arg(mrizka.rowCount())
                                 .arg(LXW_COL_MAX)
                                 .arg(LXW_ROW_MAX));
    // Every cell is checked before any file exists, so a single oversized cell aborts the export
    // without touching the target.
    for (int row = 0; row < mrizka.rowCount(); ++row)
        for (int col = 0; col < mrizka.colCount(); ++col)
            // UTF-16 units are never fewer than characters, so only long texts need counting.
            if (mrizka.cells(col, row).size() > GmaxZnakuBunky
                && pocetZnaku(mrizka.cells(col, row).toUtf8()) > GmaxZnakuBunky)
                throw ChybaVelikosti(QStringLiteral("List \"%1\", buňka %2: text je delší než %3 znaků.")
                                         .arg(nazevListu, nazevBunky(row + 1, col + 1))
                                         .arg(GmaxZnakuBunky));
}

using Sesit = std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)>;

// Names must already have passed validSheetNames. Sheets are added in list order.
bool zapisSesit(const std::vector<List>& listy, const QString& nazevSouboru)
{
    for (const List& list : listy)
        if (list.mrizka)
            overVelikost(*list.mrizka, list.nazev);

    // The temporary file sits beside the target, so the final commit can replace the target in one
    // step. Failure here returns false before anything is written.
    SiblingTempFile docasny(nazevSouboru);
    if (!docasny.ok())
        return false;
    // encodeName gives the path in the local 8-bit file-name encoding that the C library expects.
    Sesit sesit(workbook_new(QFile::encodeName(docasny.path()).constData()), &lxw_workbook_free);
    if (!sesit)
        return false;

    for (const List& list : listy) {
        // The UTF-8 temporary lives until the end of the full expression, so constData stays valid
        // for the whole call.
        lxw_worksheet* worksheet = workbook_add_worksheet(sesit.get(), list.nazev.toUtf8().constData());
        // validSheetNames made every name acceptable.
        if (!worksheet)
            throw Chyba(QStringLiteral("List \"%1\" nelze do sešitu přidat.").arg(list.nazev));
        // A null grid leaves its sheet empty (the default "List1").
        if (!list.mrizka)
            continue;
        const TStringGrid& mrizka = *list.mrizka;
        for (int row = 0; row < mrizka.rowCount(); ++row) {
            for (int col = 0; col < mrizka.colCount(); ++col) {
                const QString& text = mrizka.cells(col, row);
                // Empty cells are skipped, so they stay blank instead of holding empty strings.
                if (text.isEmpty())
                    continue;
                // The casts cannot overflow because overVelikost has already bounded the row and
                // column counts.
                const lxw_error chyba = worksheet_write_string(worksheet, lxw_row_t(row), lxw_col_t(col),
                                                               text.toUtf8().constData(), nullptr);
                if (chyba != LXW_NO_ERROR)
                    throw Chyba(QStringLiteral("List \"%1\", buňka %2: %3")
                                    .arg(list.nazev, nazevBunky(row + 1, col + 1),
                                         QString::fromUtf8(lxw_strerror(chyba))));
            }
        }
    }

    // workbook_close writes the file and frees the workbook whatever the outcome.
    if (workbook_close(sesit.release()) != LXW_NO_ERROR)
        return false;
    // The target is replaced only here. If workbook_close failed, the function returned above and
    // the target was left as it was.
    return docasny.commit();
}

} // namespace

// Example for column 28: n = 28 gives (27 % 26) = 1, which is 'B', and n becomes 27 / 26 = 1. Then
// 0 % 26 gives 'A', so the name is "AB10" for row 10.
QString nazevBunky(int radek, int sloupec)
{
    pozadavek(radek >= 1 && sloupec >= 1, "nazevBunky: rows and columns count from 1");
    // Bijective base 26: A..Z are 1..26, there is no digit for zero.
    QString sloupecText;
    for (int n = sloupec; n > 0; n = (n - 1) / 26)
        sloupecText.prepend(QChar(u'A' + (n - 1) % 26));
    return sloupecText + QString::number(radek);
}

TSeznamString validSheetNames(const TSeznamString& nazvy)
{
    TSeznamString platne;
    platne.reserve(nazvy.size());
    // Duplicates are judged only against names already accepted, ignoring case, so "DATA" after
    // "Data" counts as taken.
    const auto obsazeno = [&platne](const QString& nazev) {
        for (const QString& p : platne)
            if (p.compare(nazev, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };

    for (const QString& nazev : nazvy) {
        QString n = nazev;
        for (const QChar zakazany : QStringView(u"[]:*?/\\"))
            n.replace(zakazany, QLatin1Char('_'));
        while (n.startsWith(QLatin1Char('\'')))
            n.remove(0, 1);
        while (n.endsWith(QLatin1Char('\'')))
            n.chop(1);
        // The number is this name's position. Should "List3" clash with an earlier name, the loop
        // below still makes it unique.
        if (n.isEmpty())
            n = QStringLiteral("List%1").arg(platne.size() + 1);
        // The cut comes before the uniqueness check, so two long names that differ only past
        // character 31 become duplicates and get a suffix.
        n = zkrat(n, GmaxZnakuNazvuListu);
        QString jedinecny = n;
        for (int k = 2; obsazeno(jedinecny); ++k) {
            const QString pripona = QStringLiteral(" (%1)").arg(k);
            // The base is shortened to make room for the suffix. A 31-unit name becomes 27 units
            // plus " (2)", giving exactly 31.
            jedinecny = zkrat(n, GmaxZnakuNazvuListu - pripona.size()) + pripona;
        }
        platne.push_back(jedinecny);
    }
    return platne;
}

bool exportMrizkyDoExcelu(const TStringGrid& mrizka, const QString& nazevListu, const QString& nazevSouboru)
{
    // One name is passed through validSheetNames so that forbidden characters and length are
    // handled here as well.
    return zapisSesit({List{validSheetNames({nazevListu}).front(), &mrizka}}, nazevSouboru);
}

bool exportDoExcelu(const std::vector<TStringGrid>& mrizky, const TSeznamString& nazvyListu,
                    const QString& nazevSouboru)
{
    // Rejected before any validation or file access, so nothing is written.
    if (mrizky.empty() || mrizky.size() != nazvyListu.size())
        return false;

    // The spreadsheet application's default first sheet, as Czech Excel names it.
    TSeznamString nazvy{QStringLiteral("List1")};
    // The default sheet takes part in validation, so a grid named "list1" becomes "list1 (2)".
    nazvy.insert(nazvy.end(), nazvyListu.begin(), nazvyListu.end());
    nazvy = validSheetNames(nazvy);

    // Grid k gets nazvy[k + 1], because index 0 belongs to the leading empty sheet.
    std::vector<List> listy{List{nazvy[0], nullptr}};
    for (size_t k = 0; k < mrizky.size(); ++k)
        listy.push_back(List{nazvy[k + 1], &mrizky[k]});
    return zapisSesit(listy, nazevSouboru);
}

} // namespace fravo
