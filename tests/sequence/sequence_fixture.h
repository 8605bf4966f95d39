// Folders of frames for the sequence tests, and the two-operation procedure they
// replay.
#pragma once

#include "core/image_io.h"
#include "document/fravo_image.h"
#include "operations/colour/colour_ops.h"
#include "operations/geometry/geometry_ops.h"
#include "video_fixture.h"

#include <QDir>
#include <QFile>

namespace fravo::test {

// Writes frames jmena (with their extensions) of vzorSnimku 1, 2, … into slozka.
inline void zapisSnimky(const QString& slozka, const QStringList& jmena, int w = 24, int h = 16)
{
    QDir().mkpath(slozka);
    int n = 0;
    for (const QString& j : jmena)
        ulozObrazek(QDir(slozka).filePath(j), vzorSnimku(++n, w, h), true);
}

// The procedure every replay test records: brightness and contrast, then a flip.
inline void dveOperace(TFravoImage& doc)
{
    UpravJasKontrastUV(doc, 20, 1.5);
    preklopitUV(doc, true);
}

inline QByteArray obsahSouboru(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace fravo::test
