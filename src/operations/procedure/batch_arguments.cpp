/*
 * Reads fravo-batch's command line into NastaveniDavky. Options come as "--name value" or
 * "--name=value". Every argument that is not an option is free: the first is the procedure file
 * and the rest are inputs. Any misuse throws Chyba with a message naming the argument; --help or
 * -h returns nullopt, and napovedaDavky supplies the usage text to show.
 */
#include "operations/procedure/batch_arguments.h"

#include "core/errors.h"

namespace fravo {
namespace {

// The value of an option given as "--name=value" or as the next argument.
QString hodnotaVolby(const QStringList& argumenty, qsizetype& i, const QString& nazev)
{
    // Callers reach this only after jeVolba matched, so a longer argument is "--name=value". The
    // name and '=' are skipped: for "--jobs=4", mid(7) gives "4", and "--out=" gives an empty
    // value. Otherwise the next argument is taken whatever it looks like, and i is advanced so the
    // loop does not read it again.
    const QString& arg = argumenty[i];
    if (arg.size() > nazev.size())
        return arg.mid(nazev.size() + 1);
    if (i + 1 >= argumenty.size())
        throw Chyba(QStringLiteral("%1 potřebuje hodnotu").arg(nazev));
    return argumenty[++i];
}

bool jeVolba(const QString& arg, const QString& nazev)
{
    // Needs an exact name or a following '=', so "--output" is not taken for --out and falls
    // through to the unknown-option error.
    return arg == nazev || arg.startsWith(nazev + QLatin1Char('='));
}

} // namespace

std::optional<NastaveniDavky> ctiArgumentyDavky(const QStringList& argumenty)
{
    NastaveniDavky n;
    QStringList volne;
    bool out = false;
    bool konecVoleb = false;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& arg = argumenty[i];
        // After "--", and for a lone "-", the argument is free even though it starts with '-'. Any
        // other dash argument must be a known option.
        if (konecVoleb || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            volne.push_back(arg);
        } else if (arg == QLatin1String("--")) {
            konecVoleb = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // Help wins over anything still unread: later arguments are not checked. Earlier
            // errors have already thrown.
            return std::nullopt;
        } else if (jeVolba(arg, QStringLiteral("--out"))) {
            // Only --out refuses a repeat; a repeated --jobs, --format or --seed keeps its last
            // value.
            if (out)
                throw Chyba(QStringLiteral("--out je zadáno dvakrát"));
            out = true;
            n.vystup = hodnotaVolby(argumenty, i, QStringLiteral("--out"));
            if (n.vystup.isEmpty())
                throw Chyba(QStringLiteral("--out potřebuje složku"));
        } else if (jeVolba(arg, QStringLiteral("--jobs"))) {
            const QString h = hodnotaVolby(argumenty, i, QStringLiteral("--jobs"));
            bool ok = false;
            n.vlakna = h.toInt(&ok);
            if (!ok || n.vlakna < 1)
                throw Chyba(QStringLiteral("--jobs potřebuje celé číslo od 1, ne \"%1\"").arg(h));
        } else if (jeVolba(arg, QStringLiteral("--format"))) {
            // The value is lowercased before the check, so "PNG" is accepted and stored as "png".
            n.format = hodnotaVolby(argumenty, i, QStringLiteral("--format")).toLower();
            if (n.format != QLatin1String("bmp") && n.format != QLatin1String("jpg")
                && n.format != QLatin1String("png"))
                throw Chyba(QStringLiteral("--format musí být bmp, jpg nebo png, ne \"%1\"").arg(n.format));
        } else if (jeVolba(arg, QStringLiteral("--seed"))) {
            const QString h = hodnotaVolby(argumenty, i, QStringLiteral("--seed"));
            bool ok = false;
            n.semeno = h.toULongLong(&ok);
            if (!ok)
                throw Chyba(QStringLiteral("--seed potřebuje celé číslo od 0, ne \"%1\"").arg(h));
        } else {
            throw Chyba(QStringLiteral("neznámá volba \"%1\"").arg(arg));
        }
    }
    // The checks run in this order, so a call with no free arguments reports the missing procedure
    // rather than the missing inputs or --out.
    if (volne.isEmpty())
        throw Chyba(QStringLiteral("chybí soubor s postupem"));
    if (volne.size() < 2)
        throw Chyba(QStringLiteral("chybí vstupní obrázek nebo složka"));
    if (!out)
        throw Chyba(QStringLiteral("chybí výstupní složka (--out SLOŽKA)"));
    // takeFirst removes the procedure from volne, so only the inputs are left to copy.
    n.postup = volne.takeFirst();
    n.vstupy = volne;
    return n;
}

QString napovedaDavky()
{
    return QStringLiteral(
        "Použití: fravo-batch POSTUP.txt VSTUP... --out SLOŽKA [--jobs N] [--format bmp|jpg|png]\n"
        "                     [--seed N]\n"
        "\n"
        "Přehraje soubor postupu (uložený ve Fravu příkazem \"Export postupu\") na každém\n"
        "obrázku a výsledky uloží do SLOŽKY.\n"
        "\n"
        "  POSTUP.txt      postup; čte se jednou a vadný řádek zastaví vše dřív, než se\n"
        "                  sáhne na jediný obrázek\n"
        "  VSTUP           obrázek (BMP, JPG nebo PNG) nebo složka, z níž se berou soubory\n"
        "                  BMP, JPG a PNG podle jména\n"
        "  --out SLOŽKA    výstupní složka, chybějící se vytvoří; každý výsledek se uloží\n"
        "                  jako SLOŽKA/<jméno obrázku>.<formát> a nahradí soubor toho jména;\n"
        "                  vstupy se stejným jménem dostanou v zadaném pořadí \"_n\"\n"
        "  --jobs N        kolik obrázků se zpracovává souběžně (výchozí: jeden na jádro);\n"
        "                  zapsané soubory jsou pro každé N stejné\n"
        "  --format F      bmp (výchozí), jpg nebo png\n"
        "  --seed N        odkud začínají náhodná čísla operací, které je tahají\n"
        "                  (genetické obrysy bublin), spolu s cestou každého obrázku;\n"
        "                  výchozí: text postupu, takže každý běh dá stejné soubory\n"
        "  -h, --help      tento text\n"
        "\n"
        "Každý obrázek je samostatný dokument: postup na něm proběhne přesně jako při\n"
        "\"Import a aplikace postupu\". Průběh se vypisuje na stderr, na terminálu jako\n"
        "pruh. Záznamy, které nelze přehrát, se vynechají se zprávou, jež jmenuje obrázek.\n"
        "Ctrl+C zastaví po právě běžících operacích, druhé Ctrl+C skončí hned.\n"
        "Výsledky se zapisují bez čekání na disk; na konci se na disk počká jednou pro\n"
        "všechny.\n"
        "\n"
        "Návratový kód: 0, když se zapsaly všechny obrázky, 1, když některý vstup selhal\n"
        "(každý je jmenován, ostatní se přesto zapíšou), 2 při chybném použití nebo\n"
        "souboru postupu, který nelze přečíst (jmenuje soubor a řádek).\n");
}

} // namespace fravo
