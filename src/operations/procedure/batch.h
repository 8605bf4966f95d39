// fravo-batch's engine: one procedure replayed on many pictures, each in its own
// document, side by side on several threads. Nothing is shared between the jobs
// but the procedure (read once, immutable); each has its own document, Interaction
// and tools, so the files written do not depend on the number of threads.
#pragma once

#include "operations/procedure/batch_interaction.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fravo {

struct Postup;
class PristupKNastrojum;

// One picture to process and the file its result goes to.
struct UlohaDavky {
    QString vstup;
    QString vystup;
};

// An input that gives no picture to process, and why.
struct ChybaVstupu {
    QString vstup;
    QString popis;
};

struct UlohyDavky {
    std::vector<UlohaDavky> ulohy;
    std::vector<ChybaVstupu> chyby;
};

// The jobs for the inputs, in the order given: a file is one job, a folder one job
// per BMP, JPG and PNG file in it (by name, extension in any case; not recursive).
// Each output is vystup/<picture name>.<format>. No result ever replaces an input:
// files are compared by device and inode, so links and a linked output folder are
// seen through. A job whose output would be its own input is refused (in chyby) and
// its name stays taken; a name taken by an earlier or refused job, by another input
// or by a file of chranene (the procedure) gets "_n" until it is free. Also refused:
// a missing input and a folder without pictures.
UlohyDavky pripravUlohy(const QStringList& vstupy, const QString& vystup, const QString& format,
                        const QStringList& chranene = {});

// The seed of a job's random draws: the procedure's seed and the input's path as
// given. spustDavku fixes each job's thread to it (PevnaNahoda) for the job's length.
uint64_t semenoUlohy(const Postup& postup, const UlohaDavky& uloha);

struct VysledekUlohy {
    bool uspech = false;
    QString chyba;      // why it failed; names the procedure line when the replay failed
    QStringList zpravy; // the messages the replay gave (records left out, …)
};

// One job on the calling thread: the picture opened as a document, the procedure
// replayed as "Import a aplikace postupu" does (its window publishing into stav), the
// current state saved (without waiting for the disk: see spustDavku). Tools come
// from nastroje, owned by the job. A cancel (through preruseno) or any error fails
// the job and writes nothing; no exception leaves.
VysledekUlohy zpracujObrazek(const Postup& postup, const UlohaDavky& uloha, PristupKNastrojum* nastroje,
                             PostupUlohy& stav, const std::function<bool()>& preruseno);

// Told about the batch's course; called only on the thread that runs spustDavku.
class HlaseniDavky {
public:
    virtual ~HlaseniDavky() = default;
    // A job ended (jobs end in any order).
    virtual void konecUlohy(const UlohaDavky& uloha, const VysledekUlohy& vysledek) = 0;
    // hotovo of celkem jobs have ended; podil (0..1) also counts the running ones' progress.
    virtual void prubeh(size_t hotovo, size_t celkem, double podil) = 0;
    // After the last job: the disk that holds slozka failed to keep what was written
    // on it; every job whose result is there has failed (its VysledekUlohy says so).
    virtual void chybaDisku(const QString& slozka, const QString& duvod) = 0;
};

struct RizeniDavky {
    int vlakna = 1; // threads, at most one per job
    // A fresh tool access for each job; empty: records have no tools.
    std::function<std::unique_ptr<PristupKNastrojum>()> nastroje;
    // Asked from every thread; true stops the running replays at their next group
    // and fails the jobs not yet started.
    std::function<bool()> preruseno;
    HlaseniDavky* hlaseni = nullptr;
    int obnovaMs = 200; // between two prubeh calls
};

// Runs every job and returns the results in job order. Results are not waited for
// one by one: the disks that hold them are synchronised once, after the last job.
std::vector<VysledekUlohy> spustDavku(const Postup& postup, const std::vector<UlohaDavky>& ulohy,
                                      const RizeniDavky& rizeni);

} // namespace fravo
