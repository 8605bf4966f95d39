// The command line of fravo-batch.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace fravo {

struct NastaveniDavky {
    QString postup;    // the procedure file
    QStringList vstupy; // picture files and folders of frames, in the order given
    QString vystup;    // the output folder
    int vlakna = 0;    // 0: one thread per core
    QString format = QStringLiteral("bmp"); // "bmp", "jpg" or "png"
    std::optional<uint64_t> semeno;         // --seed: replaces the procedure's text as the jobs' seed
};

// Reads the arguments after the program name:
//     PROCEDURE.txt INPUT... --out DIR [--jobs N] [--format bmp|jpg|png] [--seed N]
// Options may come anywhere, also as --out=DIR; "--" ends them. Nothing when --help
// or -h was given. Throws Chyba with a text saying what is wrong (a missing
// or repeated --out, no input, an unknown option, a bad N, seed or format).
std::optional<NastaveniDavky> ctiArgumentyDavky(const QStringList& argumenty);

// The text of --help.
QString napovedaDavky();

} // namespace fravo
