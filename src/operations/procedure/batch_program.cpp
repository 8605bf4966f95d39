/*
 * Runs the batch end to end. It parses the arguments, printing help to out when asked, and reads
 * and checks the procedure once through pripravDavku. It then turns the inputs into jobs and
 * passes them to spustDavku with a thread count, a tool factory and the interrupt callback.
 * Progress and failures are reported through one TerminalHlaseniDavky on err, and inputs that gave
 * no job count as failures in the exit status.
 */
#include "operations/procedure/batch_program.h"

#include "core/errors.h"
#include "operations/procedure/batch.h"
#include "operations/procedure/batch_arguments.h"
#include "operations/procedure/batch_report.h"
#include "operations/procedure/procedure_file.h"

#include <QDir>

#include <ostream>
#include <thread>

namespace fravo {
namespace {

int chybaPouziti(std::ostream& err, const QString& text)
{
    err << "fravo-batch: " << text.toStdString() << '\n'
        << "Nápověda: fravo-batch --help\n";
    return davkaChybaPouziti;
}

} // namespace

int pripravDavku(const NastaveniDavky& nastaveni, Postup& postup, std::ostream& err)
{
    try {
        postup = nactiPostup(nastaveni.postup);
    } catch (const Chyba& e) {
        err << "fravo-batch: " << e.zprava().toStdString() << '\n';
        return davkaChybaPouziti;
    }
    if (postup.vada) {
        err << "fravo-batch: " << postup.popisVady().toStdString() << '\n';
        return davkaChybaPouziti;
    }
    // --seed replaces the seed taken from the file's text only once the procedure is known to be
    // well-formed.
    if (nastaveni.semeno)
        postup.semeno = *nastaveni.semeno;
    // A cut last group is only a warning, and the batch goes on without it.
    if (postup.neuplnaSkupina)
        err << "fravo-batch: " << nastaveni.postup.toStdString() << ", řádek " << *postup.neuplnaSkupina
            << ": neúplná skupina řádků na konci se nepřehraje\n";
    if (!QDir().mkpath(nastaveni.vystup)) {
        err << "fravo-batch: výstupní složku " << nastaveni.vystup.toStdString() << " nelze vytvořit\n";
        return davkaChybaPouziti;
    }
    return davkaOk;
}

int fravoBatch(const QStringList& argumenty, std::ostream& out, std::ostream& err, const ProstrediDavky& prostredi)
{
    std::optional<NastaveniDavky> nastaveni;
    try {
        nastaveni = ctiArgumentyDavky(argumenty);
    } catch (const Chyba& e) {
        return chybaPouziti(err, e.zprava());
    }
    if (!nastaveni) {
        out << napovedaDavky().toStdString();
        return davkaOk;
    }

    Postup postup;
    if (const int kod = pripravDavku(*nastaveni, postup, err))
        return kod;

    const UlohyDavky ulohy = pripravUlohy(nastaveni->vstupy, nastaveni->vystup, nastaveni->format, {nastaveni->postup});
    TerminalHlaseniDavky hlaseni(err, prostredi.terminal);
    for (const ChybaVstupu& chyba : ulohy.chyby)
        hlaseni.chybaVstupu(chyba);

    RizeniDavky rizeni;
    // A --jobs of zero or less means one thread per core; hardware_concurrency may report 0, so at
    // least one thread is always used.
    rizeni.vlakna = nastaveni->vlakna > 0 ? nastaveni->vlakna : int(std::max(1u, std::thread::hardware_concurrency()));
    rizeni.nastroje = prostredi.nastroje;
    rizeni.preruseno = prostredi.preruseno;
    rizeni.hlaseni = &hlaseni;
    const std::vector<VysledekUlohy> vysledky = spustDavku(postup, ulohy.ulohy, rizeni);

    size_t uspesnych = 0;
    for (const VysledekUlohy& v : vysledky)
        uspesnych += v.uspech ? 1 : 0;
    // Example: 10 jobs with 8 successes, plus 1 input that gave no job, give 10 - 8 + 1 = 3
    // failures and exit status 1.
    const size_t neuspesnych = vysledky.size() - uspesnych + ulohy.chyby.size();
    hlaseni.konec(uspesnych, neuspesnych);
    return neuspesnych == 0 ? davkaOk : davkaSelhaniVstupu;
}

} // namespace fravo
