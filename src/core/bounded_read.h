// Reading a device whose size is not known in advance (a pipe, /dev/zero, a file that
// grows) without letting it claim more memory than a limit.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace fravo {

// Reads in pieces until the end or until more than limit bytes have come, so the
// result holds at most limit + 1 bytes (more than limit: too large) and memory grows
// only with what was really read (plus one piece of 1 MiB); a single read of limit
// bytes would claim it all at once. Check the device's error afterwards. Reading goes
// on after what zacatek already holds (the limit counts it), so a read done in two
// steps needs no copy; a zacatek with capacity reserved is filled without moving.
QByteArray ctiNejvyse(QIODevice& zarizeni, qint64 limit, QByteArray zacatek = {});

} // namespace fravo
