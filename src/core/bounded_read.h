// Reading a device whose size is not known in advance (a pipe, /dev/zero, a file that
// grows) without letting it claim more memory than a limit.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace fravo {

// How much a capped read asks the device for at a time.
inline constexpr qint64 GkusCteni = qint64(64) << 10;

// Reads in pieces until the end or until more than limit bytes have come, so the
// result holds at most limit + 1 bytes (more than limit: too large) and memory grows
// only with what was really read; a single read of limit bytes would claim it all at
// once. The buffer is never reserved beyond the larger of limit + 1 and what zacatek
// already reserves. Check the device's error afterwards. Reading goes on after what
// zacatek already holds (the limit counts it), so a read done in two steps needs no copy;
// a zacatek with capacity reserved for the whole file is filled without moving.
QByteArray ctiNejvyse(QIODevice& zarizeni, qint64 limit, QByteArray zacatek = {});

} // namespace fravo
