// Where the test bench saves its pictures and what it calls them: the present date
// and time as the user's locale writes them, without the characters a file name
// cannot hold, then "-" and the run's convergence generation, then ".bmp".
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace fravo {

// The short date, a space and the long time of okamzik as locale writes them. The
// time zone some locales add to their long time is left out: it is not part of the
// moment's clock reading and can hold "/" or spaces.
QString textDataACasu(const QDateTime& okamzik, const QLocale& locale);

// text without any ":", "/" or "\".
QString bezOddelovacu(const QString& text);

// datumCas (already without separators) + "-" + lastGenCount + ".bmp".
QString nazevObrazku(const QString& datumCas, int32_t lastGenCount);

// The file name for a picture saved at okamzik.
QString nazevObrazkuVCase(const QDateTime& okamzik, const QLocale& locale, int32_t lastGenCount);

// The user's Pictures folder with a "Tornelo" sub-folder, created when missing.
// Throws ChybaSouboru when it cannot be created.
QString vychoziSlozkaObrazku();

} // namespace fravo
