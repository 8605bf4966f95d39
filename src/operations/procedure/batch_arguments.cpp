#include "operations/procedure/batch_arguments.h"

#include "core/errors.h"

namespace fravo {
namespace {

// The value of an option given as "--name=value" or as the next argument.
QString hodnotaVolby(const QStringList& argumenty, qsizetype& i, const QString& nazev)
{
    const QString& arg = argumenty[i];
    if (arg.size() > nazev.size())
        return arg.mid(nazev.size() + 1);
    if (i + 1 >= argumenty.size())
        throw Chyba(QStringLiteral("%1 needs a value").arg(nazev));
    return argumenty[++i];
}

bool jeVolba(const QString& arg, const QString& nazev)
{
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
        if (konecVoleb || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            volne.push_back(arg);
        } else if (arg == QLatin1String("--")) {
            konecVoleb = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            return std::nullopt;
        } else if (jeVolba(arg, QStringLiteral("--out"))) {
            if (out)
                throw Chyba(QStringLiteral("--out given twice"));
            out = true;
            n.vystup = hodnotaVolby(argumenty, i, QStringLiteral("--out"));
            if (n.vystup.isEmpty())
                throw Chyba(QStringLiteral("--out needs a folder"));
        } else if (jeVolba(arg, QStringLiteral("--jobs"))) {
            const QString h = hodnotaVolby(argumenty, i, QStringLiteral("--jobs"));
            bool ok = false;
            n.vlakna = h.toInt(&ok);
            if (!ok || n.vlakna < 1)
                throw Chyba(QStringLiteral("--jobs needs a whole number of at least 1, not \"%1\"").arg(h));
        } else if (jeVolba(arg, QStringLiteral("--format"))) {
            n.format = hodnotaVolby(argumenty, i, QStringLiteral("--format")).toLower();
            if (n.format != QLatin1String("bmp") && n.format != QLatin1String("jpg")
                && n.format != QLatin1String("png"))
                throw Chyba(QStringLiteral("--format must be bmp, jpg or png, not \"%1\"").arg(n.format));
        } else if (jeVolba(arg, QStringLiteral("--seed"))) {
            const QString h = hodnotaVolby(argumenty, i, QStringLiteral("--seed"));
            bool ok = false;
            n.semeno = h.toULongLong(&ok);
            if (!ok)
                throw Chyba(QStringLiteral("--seed needs a whole number of at least 0, not \"%1\"").arg(h));
        } else {
            throw Chyba(QStringLiteral("unknown option \"%1\"").arg(arg));
        }
    }
    if (volne.isEmpty())
        throw Chyba(QStringLiteral("no procedure file given"));
    if (volne.size() < 2)
        throw Chyba(QStringLiteral("no input picture or folder given"));
    if (!out)
        throw Chyba(QStringLiteral("no output folder given (--out DIR)"));
    n.postup = volne.takeFirst();
    n.vstupy = volne;
    return n;
}

QString napovedaDavky()
{
    return QStringLiteral(
        "Usage: fravo-batch PROCEDURE.txt INPUT... --out DIR [--jobs N] [--format bmp|jpg|png]\n"
        "                   [--seed N]\n"
        "\n"
        "Replays a procedure file (written by \"Export postupu\" in Fravo) on every picture\n"
        "and saves each result into DIR.\n"
        "\n"
        "  PROCEDURE.txt   the procedure; it is read once, and a malformed line stops\n"
        "                  everything before any picture is touched\n"
        "  INPUT           a picture (BMP, JPG or PNG) or a folder whose BMP, JPG and PNG\n"
        "                  files are taken in name order\n"
        "  --out DIR       the output folder, created when missing; each result is saved\n"
        "                  as DIR/<picture name>.<format>, replacing a file of that name;\n"
        "                  inputs that share a name get \"_n\" added in the order given\n"
        "  --jobs N        pictures processed side by side (default: one per core); the\n"
        "                  files written are the same for every N\n"
        "  --format F      bmp (default), jpg or png\n"
        "  --seed N        where the random draws of operations that make them (the\n"
        "                  genetic bubble outlines) start, with each picture's path;\n"
        "                  default: the procedure's text, so every run gives the same files\n"
        "  -h, --help      this text\n"
        "\n"
        "Every picture is its own document: the procedure runs on it exactly as \"Import a\n"
        "aplikace postupu\" does. Progress goes to stderr, with a bar on a terminal. Records\n"
        "that cannot be replayed are left out with a message naming the picture.\n"
        "Ctrl+C stops after the operations running; a second Ctrl+C ends at once.\n"
        "\n"
        "Exit status: 0 when every picture was written, 1 when any input failed (each is\n"
        "named; the others are still written), 2 for bad usage or a procedure file that\n"
        "cannot be read (the file and line are named).\n");
}

} // namespace fravo
