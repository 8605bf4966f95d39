/*
 * Keeps the document's records in a vector of owning pointers and answers every look-up by a
 * record's address through pozice, a linear search from the end. Neighbours, the index and removal
 * all start from that position, so a record not in the log gives null, 0 or no change.
 */
#include "document/operation_log.h"

namespace fravo {

TFravoOperace* LogOperaci::zaradOperaciNaKonec(std::unique_ptr<TFravoOperace> newOperace)
{
    zaznamy_.push_back(std::move(newOperace));
    return zaznamy_.back().get();
}

ptrdiff_t LogOperaci::pozice(const TFravoOperace* op) const
{
    // Searched from the end: the records asked about are almost always the recent ones.
    for (ptrdiff_t i = ptrdiff_t(zaznamy_.size()) - 1; i >= 0; --i)
        if (zaznamy_[size_t(i)].get() == op)
            return i;
    return -1;
}

TFravoOperace* LogOperaci::OperacePrev(const TFravoOperace* op) const
{
    const ptrdiff_t i = pozice(op);
    // The head, at position 0, has no predecessor, and a record that is not found (−1) also gets
    // null.
    return i > 0 ? zaznamy_[size_t(i - 1)].get() : nullptr;
}

TFravoOperace* LogOperaci::OperaceNext(const TFravoOperace* op) const
{
    const ptrdiff_t i = pozice(op);
    return i >= 0 && size_t(i + 1) < zaznamy_.size() ? zaznamy_[size_t(i + 1)].get() : nullptr;
}

int LogOperaci::indexOperace(const TFravoOperace* op) const
{
    return int(pozice(op) + 1);
}

void LogOperaci::odeber(const TFravoOperace* op)
{
    const ptrdiff_t i = pozice(op);
    if (i >= 0)
        zaznamy_.erase(zaznamy_.begin() + i);
}

bool LogOperaci::pouzivaOblast(const TOblast* oblast) const
{
    for (const auto& z : zaznamy_)
        if (z->oblast.get() == oblast)
            return true;
    return false;
}

} // namespace fravo
