// Shared pieces of the procedure tests: a document's log in its text form and files
// written byte for byte (and, through locale_guard.h, a locale switched for one test).
#pragma once

#include "core/bitmap.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "regions/region.h"
#include "support/locale_guard.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace fravo::test {

// Every record after the head as "<region text> | <record text>", as a procedure
// file would carry it; equal logs give equal lists.
inline QStringList textLogu(const TFravoImage& doc)
{
    QStringList s;
    for (size_t i = 1; i < doc.log().size(); ++i) {
        const TFravoOperace& op = doc.log()[i];
        s << (op.oblast ? op.oblast->toStr() : QString()) + QStringLiteral(" | ") + op.toStr();
    }
    return s;
}

// Writes the lines joined by konec (also after the last line).
inline void zapis(const QString& cesta, const QStringList& radky, const char* konec = "\r\n")
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
    for (const QString& r : radky)
        f.write(r.toUtf8() + konec);
}

inline QByteArray obsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fravo::test
