// What the program knows about each operation type, in one row per TTypOperace: its
// name, the slots its replay reads, whether it needs a tool or a schema, the function
// that replays it, how it moves regions, and whether it makes regions instead of a
// new picture. The rows are filled in operations/operation_table.cpp, because they
// name every family's replay; adding an operation type adds its own files and one row.
#pragma once

#include "core/enums.h"

#include <array>
#include <cstdint>
#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;
struct PrevodOblasti;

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

// Runs the worker of op's type in doc, inside oblast (already the document's own
// region), with the parameters read back from op's slots.
using Prehravac = void (*)(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

struct PopisTypu {
    TTypOperace typ = iNeni;
    const char* nazev = nullptr; // the type's name, for messages ("iCanny")
    std::array<DruhSlotu, 16> sloty{};
    bool nastroj = false; // replay needs the record's tool
    bool schema = false;  // replay needs the record's schema
    // Null when the type has no replay (yet, or never: iNeni, iZpet and iVpred move
    // through the document's history instead).
    Prehravac prehraj = nullptr;
    // How the regions follow the picture (document/region_transforms.h); null for
    // types that leave regions where they are.
    const PrevodOblasti* prevod = nullptr;
    // Makes regions instead of a new history state.
    bool oblastni = false;
};

// The row of a valid type (jePlatnyTypOperace); throws Chyba for any other value.
const PopisTypu& popisTypu(TTypOperace typ);

// Operations that produce regions instead of a new history state.
inline bool jeOblastniOperace(TTypOperace t)
{
    return popisTypu(t).oblastni;
}

// Operations that change the picture and so create a history state.
inline bool meniSnimek(TTypOperace t)
{
    return t != iZpet && t != iVpred && !jeOblastniOperace(t);
}

// The replay of a type, or null when the type has none or is not a type at all.
inline Prehravac prehravacOperace(TTypOperace typ)
{
    return jePlatnyTypOperace(typ) ? popisTypu(typ).prehraj : nullptr;
}

} // namespace fravo
