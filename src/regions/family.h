// A region family: the identity that ties together the versions of one region across
// history states, documents and files.
#pragma once

#include <QString>

#include <cstdint>

namespace fravo {

// A family is owned by the document's family list (or by whoever created it);
// regions only point at it and never own it. Its name never contains ":", because
// ":" ends the fields of every text form.
class TRodina {
public:
    TRodina(const QString& aNazev, int32_t aObtainedIndex, bool aCelysnimek);

    // Stores the name with every ":" replaced by a space.
    void prejmenuj(const QString& aNovyNazev);

    const QString& GetNazev() const { return nazev; }
    int32_t GetObtainedIndex() const { return obtainedIndex; }
    bool celySnimek() const { return propertyCelysnimek; }

    // The name shown in lists: |obtainedIndex|, then "-" and the name when there is one
    // (7 and "Bublina" give "7-Bublina", 0 and "" give "0").
    QString getCelyNazev() const;

private:
    QString nazev;
    bool propertyCelysnimek = false;
    int32_t obtainedIndex = 0;
};

} // namespace fravo
