#include "core/atomic_file.h"
#include "core/terminal_interaction.h"
#include "operations/procedure/batch_program.h"
#include "operations/procedure/job_tools.h"
#include "sequence/batch_sequences.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string_view>

#include <unistd.h>

namespace {

// The shape analysis writes labelled pictures: text needs fonts, and fonts need a
// GUI application. Every other run stays a plain console application.
bool potrebujePisma(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "--")
            return false;
        if (a.starts_with("shape:") || a.starts_with("--analyse=shape:"))
            return true;
    }
    return false;
}

std::unique_ptr<QCoreApplication> aplikace(int& argc, char** argv)
{
    if (!potrebujePisma(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    // Without a display the pictures are drawn off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<QCoreApplication> app = aplikace(argc, argv);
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
