#include "core/atomic_file.h"
#include "core/terminal_interaction.h"
#include "operations/procedure/batch_program.h"
#include "operations/procedure/job_tools.h"
#include "sequence/batch_sequences.h"

#include <QCoreApplication>

#include <iostream>
#include <memory>

#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    fravo::TerminalInteraction::cancelOnInterrupt();
    // A file-size limit (ulimit -f) would kill us in the middle of a batch; this way
    // the write fails (EFBIG), and that picture fails alone.
    fravo::limitVelikostiSouboruJeChybaZapisu();

    fravo::ProstrediDavky prostredi;
    prostredi.terminal = isatty(STDERR_FILENO) != 0;
    prostredi.preruseno = [] { return fravo::TerminalInteraction::interrupted(); };
    prostredi.nastroje = [] { return std::make_unique<fravo::NastrojeUlohy>(); };

    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();
    return fravo::fravoBatchSekvenci(argumenty, std::cout, std::cerr, prostredi);
}
