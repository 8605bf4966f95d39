// Writing a file so that a failed write never destroys the file it replaces: the
// content goes into a temporary file beside the target, which takes the target's
// name only once everything has been written (and, unless a batch asks otherwise,
// flushed to the disk).
#pragma once

#include <QIODevice>
#include <QString>
#include <QTemporaryFile>

#include <cstdint>
#include <functional>
#include <vector>

#include <sys/types.h>

namespace fravo {

// Creates cesta with the content that zapis writes into the device. zapis may throw
// (a ChybaSouboru naming cesta) for a failure of its own; the old file then stays.
// Throws ChybaSouboru when the file cannot be created, written or put in place.
void writeAtomically(const QString& cesta, const std::function<void(QIODevice&)>& zapis);

// Whether a write waits for its bytes to reach the disk before the file takes its
// name. A user's save does (a crash then leaves the old file or the whole new one);
// a batch writing thousands of results lets the system write them while it works on
// the next pictures, and makes sure of them all at its end (DiskyDavky).
enum class Trvanlivost { hned, naKonciDavky };

// Creates cesta with the bytes given, the same way. A failure names the system's
// reason (no space left, file too large, permission denied), which a buffered
// device would have lost; the old file then stays and no temporary file is left.
void zapisBajtyAtomicky(const QString& cesta, const QByteArray& bajty, Trvanlivost trvanlivost = Trvanlivost::hned);

// Holds the file systems of a batch's results from its start, so that synchronizuj()
// at the end reports every failed background write of the time between.
class DiskyDavky {
public:
    DiskyDavky() = default;
    DiskyDavky(const DiskyDavky&) = delete;
    DiskyDavky& operator=(const DiskyDavky&) = delete;
    ~DiskyDavky();

    // The file system that holds slozka (an existing folder); each one once.
    void pridej(const QString& slozka);

    struct Chyba {
        uint64_t zarizeni; // st_dev of the file system, as IdentitaSouboru::zarizeni
        QString slozka;    // the folder it was added by
        QString duvod;     // the system's reason, in Czech
    };
    // Waits until everything written on these file systems is on the disk. Returns
    // the file systems that failed.
    std::vector<Chyba> synchronizuj();

private:
    struct Disk {
        dev_t zarizeni;
        int fd;
        QString slozka;
    };
    std::vector<Disk> disky_;
};

namespace detail {
// The system's write(2), or what a test puts in its place to fail as a full disk does.
using ZapisFd = std::function<ssize_t(int fd, const char* data, size_t size)>;
// zapisBajtyAtomicky writing through zapis.
void zapisBajtyAtomicky(const QString& cesta, const QByteArray& bajty, const ZapisFd& zapis,
                        Trvanlivost trvanlivost = Trvanlivost::hned);
} // namespace detail

// Makes a file-size limit (ulimit -f) a failed write instead of the end of the
// program: the signal the system sends on it is ignored, so the write fails with
// "file too large" and the caller reports it. For main() of every program.
void limitVelikostiSouboruJeChybaZapisu();

// For writers that open the file themselves by name (C libraries): reserves a
// temporary name beside the target. The temporary file is removed when the object
// goes, unless commit() has moved it into the target's place.
class SiblingTempFile {
public:
    explicit SiblingTempFile(const QString& cil);

    SiblingTempFile(const SiblingTempFile&) = delete;
    SiblingTempFile& operator=(const SiblingTempFile&) = delete;

    // Whether the temporary name could be reserved (false when the target's folder
    // is missing or not writable).
    bool ok() const { return ok_; }

    // The temporary file to write.
    QString path() const { return docasny_.fileName(); }

    // Replaces the target by the temporary file in one rename. A replaced target
    // lends its permissions, a new one gets rw-r--r--. False when the rename fails.
    bool commit();

private:
    QString cil_;
    QTemporaryFile docasny_;
    bool ok_ = false;
};

} // namespace fravo
