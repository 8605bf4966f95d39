// Splitting and building file paths. Input paths may use "/" or "\" as the
// separator (names typed on Windows, old procedure and region-list files); every
// path these functions return uses "/".
//
// The extension is the text after the last "." of the last path component, so a
// dot in a folder name ('/data/v1.2/snimek') never starts an extension.
#pragma once

#include <QString>

namespace fravo {

struct CastiCesty {
    QString jmeno;    // file name without folder and extension
    QString adresar;  // folder without the trailing separator; empty when there is none
    QString pripona;  // extension without the "."; empty when there is none
};

// 'C:\data\img.1.bmp' → jmeno 'img.1', adresar 'C:/data', pripona 'bmp';
// 'obrazek' → jmeno 'obrazek'; '/data/snimky' → jmeno 'snimky', adresar '/data'.
CastiCesty rozdelCestu(const QString& cesta);

// The extension; the whole path (with "/" separators) when there is none.
QString priponaSouboru(const QString& cesta);

// The adresar part of rozdelCestu.
QString adresarSouboru(const QString& cesta);

// The text after the last separator; the whole path when it has none.
QString jmenoZCesty(const QString& cesta);

// pripojek inserted before the extension ('C:\a\b.bmp' + '_n' → 'C:/a/b_n.bmp'),
// or appended when there is no extension.
QString pridejKJmenu(const QString& cesta, const QString& pripojek);

// cesta itself when no such file exists; otherwise "_n" is added with pridejKJmenu
// until the name is free ('x.bmp', 'x_n.bmp', 'x_n_n.bmp', …). Looks at the disk.
QString volnaCesta(const QString& cesta);

} // namespace fravo
