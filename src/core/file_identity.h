// Which file on the disk a path leads to. Two paths name the same file when they
// share device and inode, however they get there (symbolic links, "..", hard links,
// a folder mounted twice); comparing path texts misses all of these.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace fravo {

struct IdentitaSouboru {
    uint64_t zarizeni = 0;
    uint64_t uzel = 0;

    auto operator<=>(const IdentitaSouboru&) const = default;
};

// The identity of the file cesta leads to (symbolic links followed); nothing when
// no such file exists or it cannot be looked at.
std::optional<IdentitaSouboru> identitaSouboru(const QString& cesta);

} // namespace fravo
