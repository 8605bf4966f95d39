// The whole fravo-batch program behind its main(): arguments, the procedure read
// once, the jobs run, the report and the exit status.
#pragma once

#include <QStringList>

#include <functional>
#include <iosfwd>
#include <memory>

namespace fravo {

class PristupKNastrojum;
struct NastaveniDavky;
struct Postup;

struct ProstrediDavky {
    bool terminal = false;           // stderr is a terminal: draw a bar
    std::function<bool()> preruseno; // Ctrl+C
    // A fresh tool access per picture; empty: records that need a tool are left out.
    std::function<std::unique_ptr<PristupKNastrojum>()> nastroje;
};

enum KodDavky : int { davkaOk = 0, davkaSelhaniVstupu = 1, davkaChybaPouziti = 2 };

// Runs fravo-batch with the arguments after the program name, reporting on err
// (--help on out). Returns the exit status: 0 when every picture was written, 1
// when any input failed, 2 for bad usage, a procedure file that cannot be read or
// is malformed (file and line named), or an output folder that cannot be made.
int fravoBatch(const QStringList& argumenty, std::ostream& out, std::ostream& err, const ProstrediDavky& prostredi);

// The steps every form of the batch takes before its jobs: reads and checks the
// procedure (a cut last group is reported on err) and makes the output folder.
// Returns 0 when the batch may go on, otherwise the exit status.
int pripravDavku(const NastaveniDavky& nastaveni, Postup& postup, std::ostream& err);

} // namespace fravo
