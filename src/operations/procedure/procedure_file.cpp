/*
 * Reads procedure files into groups of region text, tool text and a checked record, and writes a
 * document's log back in the same three-line form. Parsing stops at the first malformed group,
 * which is recorded in Postup::vada; a trailing partial group goes to neuplnaSkupina instead. The
 * seed is a running hash of every line. Each group's region is parsed lazily and only once through
 * OblastSkupiny, so threads replaying the same procedure share it.
 */
#include "operations/procedure/procedure_file.h"

#include "core/errors.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/text.h"
#include "core/text_file.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "neural/fravo_perceptronova.h"
#include "operations/procedure/operation_kinds.h"
#include "operations/procedure/tool_access.h"
#include "regions/region_text.h"

#include <QLocale>


namespace fravo {
namespace {

// Our writer never groups digits, so a single "." or "," in a number is always its
// decimal separator, whichever locale wrote it. Reading "1,5" or "1,500" under a
// dot locale would otherwise fail or, worse, give 1500.
QString sjednotOddelovac(const QString& kus)
{
    const QString t = kus.trimmed();
    const qsizetype tecka = t.indexOf(QLatin1Char('.'));
    const qsizetype carka = t.indexOf(QLatin1Char(','));
    // Only text with exactly one separator, and of one kind, is rewritten: "1.5" and "1,5"
    // qualify, while "1.2.3", "1,2.3" and a text with no separator come back as given.
    const qsizetype i = tecka >= 0 ? tecka : carka;
    if (i < 0 || (tecka >= 0 && carka >= 0) || t.indexOf(t[i], i + 1) >= 0)
        return kus;
    try {
        textNaReal(t);
    } catch (const ChybaKonverze&) {
        return kus; // not a plain number; the check below names it
    }
    // Returns the trimmed piece with its one separator swapped for the locale's, so "1.5" becomes
    // "1,5" under a comma locale.
    return t.left(i) + QLocale().decimalPoint() + t.mid(i + 1);
}

// Fills g from the record line or says what is wrong with it.
std::optional<QString> ctiZaznam(const QString& radek, SkupinaPostupu& g)
{
    TSeznamString kusy;
    rozdelText(kusy, radek, QLatin1Char(':'));
    if (kusy.empty() || kusy[0].trimmed() != QLatin1String("z"))
        return QStringLiteral("záznam operace má začínat \"z:\", je tam \"%1\"").arg(radek.left(40));
    if (kusy.size() < 2)
        return QStringLiteral("záznamu operace chybí typ operace");
    int32_t typ = 0;
    try {
        typ = textNaCele(kusy[1]);
    } catch (const ChybaKonverze&) {
        return QStringLiteral("typ operace \"%1\" není celé číslo").arg(kusy[1]);
    }
    if (!jePlatnyTypOperace(typ))
        return QStringLiteral("neznámý typ operace %1").arg(typ);
    g.typ = TTypOperace(typ);

    const PopisTypu& popis = popisTypu(g.typ);
    // A slot whose piece lies beyond the line is set to the integer 0. An empty piece leaves the
    // slot as g holds it, and any other piece replaces it. Every slot is then checked against its
    // kind. Example: "z:3:7" sets slot 0 from "7" and every later slot to 0.
    for (size_t i = 0; i < g.par.size(); ++i) {
        if (i + 2 >= kusy.size())
            g.par[i] = int32_t(0);
        else if (!kusy[i + 2].isEmpty())
            g.par[i] = jeCiselny(popis.sloty[i]) ? sjednotOddelovac(kusy[i + 2]) : kusy[i + 2];
        try {
            overSlot(g.par[i], popis.sloty[i]);
        } catch (const Chyba& e) {
            return QStringLiteral("parametr %1 operace %2: %3")
                .arg(i)
                .arg(QString::fromLatin1(popis.nazev), e.zprava());
        }
    }
    return std::nullopt;
}

} // namespace

const NactenaOblast& OblastSkupiny::oblast(const QString& text) const
{
    // call_once runs the parse for the first caller only and makes concurrent callers wait. If
    // strToOblast throws, the flag stays unset, so a later call tries again.
    std::call_once(hotovo_, [&] { oblast_ = strToOblast(text); });
    return oblast_;
}

QString Postup::popisVady() const
{
    return vada ? QStringLiteral("%1, řádek %2: %3").arg(soubor).arg(vada->radek).arg(vada->popis) : QString();
}

Postup ctiPostup(const TSeznamString& radky, const QString& soubor)
{
    Postup postup;
    postup.soubor = soubor;
    // Counts only whole groups, so 7 lines give 2.
    postup.pocetSkupin = int(radky.size() / 3);
    postup.semeno = GprazdnyOtisk;
    for (const QString& radek : radky) {
        const QByteArray utf8 = radek.toUtf8();
        // Each line, then a newline, is fed into the hash in turn, so the seed depends on the
        // lines' text and not on how the file ended its lines.
        postup.semeno = pridejKOtisku(pridejKOtisku(postup.semeno, {utf8.constData(), size_t(utf8.size())}), "\n");
    }
    // p + 2 < size keeps only whole groups; with 7 lines, p takes the values 0 and 3.
    for (size_t p = 0; p + 2 < radky.size(); p += 3) {
        SkupinaPostupu g;
        g.radek = int(p) + 1;
        g.textOblasti = radky[p];
        g.textNastroje = radky[p + 1];
        try {
            overTextOblasti(g.textOblasti);
        } catch (const Chyba& e) {
            postup.vada = Postup::Vada{g.radek, e.zprava()};
            return postup;
        }
        // A tool line that is not a tool would only show up later, as a record
        // missing its tool, or not at all.
        if (!g.textNastroje.isEmpty() && !TFravoPerceptronova::strToNastroj(g.textNastroje)) {
            postup.vada = Postup::Vada{g.radek + 1, QStringLiteral("řádek nástroje \"%1\" není platný nástroj")
                                                        .arg(g.textNastroje.left(40))};
            return postup;
        }
        if (const auto chyba = ctiZaznam(radky[p + 2], g)) {
            postup.vada = Postup::Vada{g.radek + 2, *chyba};
            return postup;
        }
        postup.skupiny.push_back(std::move(g));
    }
    if (radky.size() % 3 != 0)
        postup.neuplnaSkupina = int(radky.size() / 3 * 3) + 1;
    return postup;
}

Postup nactiPostup(const QString& cesta)
{
    return ctiPostup(nactiTextovySoubor(cesta), cesta);
}

TSeznamString radkyPostupu(const TFravoImage& doc, const PristupKNastrojum* nastroje)
{
    TSeznamString radky;
    const LogOperaci& log = doc.log();
    for (size_t i = 0; i < log.size(); ++i) {
        const TFravoOperace& op = log[i];
        // Records of type iNeni are skipped and write no group.
        if (op.typOperace == iNeni)
            continue;
        // Writing the record without its tool would save a procedure that cannot be
        // replayed, and say nothing.
        if (op.nastroj && !nastroje)
            throw Chyba(QStringLiteral("Postup nelze uložit: operace %1 používá nástroj, který nelze zapsat.")
                            .arg(QString::fromLatin1(popisTypu(op.typOperace).nazev)));
        radky.push_back(op.oblast ? op.oblast->toStr() : QString());
        radky.push_back(op.nastroj && nastroje ? nastroje->textNastroje(*op.nastroj) : QString());
        radky.push_back(op.toStr());
    }
    return radky;
}

QString jmenoSouboruPostupu(const QString& jmenoSouboru)
{
    // The comparison ignores case, so "a.TXT" stays as it is, while "a.text" becomes "a.text.txt".
    if (rozdelCestu(jmenoSouboru).pripona.toUpper() == QLatin1String("TXT"))
        return jmenoSouboru;
    return jmenoSouboru + QStringLiteral(".txt");
}

QString exportPostupu(const TFravoImage& doc, const QString& jmenoSouboru, const PristupKNastrojum* nastroje)
{
    const QString cesta = jmenoSouboruPostupu(jmenoSouboru);
    zapisTextovySoubor(cesta, radkyPostupu(doc, nastroje));
    return cesta;
}

} // namespace fravo
