// The log of every operation applied to a document, oldest first. The first record
// is the iNeni head made when the document was opened. The log owns its records;
// history states and callers hold plain pointers to them, valid until the record is
// removed (only undone pairs and redone undo records ever are).
#pragma once

#include "document/operation.h"

#include <memory>
#include <vector>

namespace fravo {

class TOblast;

class LogOperaci {
public:
    // Appends and returns the record.
    TFravoOperace* zaradOperaciNaKonec(std::unique_ptr<TFravoOperace> newOperace);

    TFravoOperace* getPrvniOperace() const { return zaznamy_.empty() ? nullptr : zaznamy_.front().get(); }
    TFravoOperace* getPosledniOperace() const { return zaznamy_.empty() ? nullptr : zaznamy_.back().get(); }
    TFravoOperace* OperacePrev(const TFravoOperace* op) const;
    TFravoOperace* OperaceNext(const TFravoOperace* op) const;

    // 1 for the head, 2 for the next record, …; 0 for a record not in the log.
    int indexOperace(const TFravoOperace* op) const;

    // Unlinks and destroys the record.
    void odeber(const TFravoOperace* op);

    // Whether any record works in this region object.
    bool pouzivaOblast(const TOblast* oblast) const;

    size_t size() const { return zaznamy_.size(); }
    const TFravoOperace& operator[](size_t i) const { return *zaznamy_[i]; }

    // Index of the record in the log, or −1.
    ptrdiff_t pozice(const TFravoOperace* op) const;

private:
    std::vector<std::unique_ptr<TFravoOperace>> zaznamy_;
};

} // namespace fravo
