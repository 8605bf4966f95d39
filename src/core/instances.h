// How many copies of Fravo are running, so that only the last one cleans the data
// folder's working sub-folders.
//
// Every running copy's main window keeps a RegistraceInstance: a lock file
// <data folder>/.instances/<pid>.lock held with flock(2) for as long as the object
// lives. The kernel drops the lock when the process ends, however it ends, so the
// file of a crashed copy is recognised as stale: it is not counted and is removed.
#pragma once

#include "core/data_folder.h"

#include <QString>

namespace fravo {

class RegistraceInstance {
public:
    // Creates and locks this copy's lock file in the data folder datova. A failure
    // (folder not writable) is not reported: the copy then simply is not counted.
    explicit RegistraceInstance(const QString& datova = datovaSlozka());

    // Removes the lock file and releases the lock.
    ~RegistraceInstance();

    RegistraceInstance(const RegistraceInstance&) = delete;
    RegistraceInstance& operator=(const RegistraceInstance&) = delete;

    bool registrovana() const { return fd_ >= 0; }

    // The lock file held; empty when registration failed.
    const QString& cesta() const { return cesta_; }

private:
    int fd_ = -1;
    QString cesta_;
};

// The number of running copies that hold a registration in the data folder datova,
// at least 1 (the caller counts itself even when it could not register). Stale lock
// files are deleted on the way.
int pocetInstanci(const QString& datova = datovaSlozka());

} // namespace fravo
