// What replaying each operation type needs: the slots its worker reads and how, and
// whether the record must carry a tool or a schema. The procedure reader checks a
// file's slots against it, and replay refuses a record that lacks what it needs.
#pragma once

#include "core/enums.h"
#include "core/parametry.h"

#include <QString>

#include <array>
#include <cstdint>

namespace fravo {

enum class DruhSlotu : uint8_t {
    nepouzity,      // the worker does not read it
    cele,           // Parametr::naCele
    realne,         // Parametr::naRealne
    logicka,        // Parametr::naBool
    text,           // read by the operation's own text form
    seznamCelych,   // decimal integers, each followed by ";"
    seznamRealnych, // "." reals (textNaReal), each followed by ";"
    maticeFiltru,   // exactly 25 "." reals, each followed by ";"
};

struct PopisTypu {
    const char* nazev; // the type's name, for messages ("iCanny")
    std::array<DruhSlotu, 16> sloty{};
    bool nastroj = false; // replay needs the record's tool
    bool schema = false;  // replay needs the record's schema
};

// The description of a valid type (jePlatnyTypOperace).
const PopisTypu& popisTypu(TTypOperace typ);

// Whether slots of this kind are numbers written in the user's locale.
constexpr bool jeCiselny(DruhSlotu d)
{
    return d == DruhSlotu::cele || d == DruhSlotu::realne || d == DruhSlotu::logicka;
}

// Throws ChybaKonverze (or Chyba for a list of the wrong length) when the slot's
// value cannot be read as its kind needs.
void overSlot(const Parametr& slot, DruhSlotu druh);

} // namespace fravo
