/*
 * Builds the names and folder of saved pictures: the system locale's short date and long time
 * without its time-zone fields, stripped of ':', '/' and '\\' so the text is a single file-name
 * component, then '-', the generation count and ".bmp". vychoziSlozkaObrazku takes the user's
 * Pictures folder, or the home folder when Qt gives none, and creates its Tornelo sub-folder.
 */
#include "testbench/picture_name.h"

#include "core/errors.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace fravo {

namespace {

// The locale's long time format with its time-zone fields ("t" … "tttt") removed.
QString formatCasuBezZony(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Each run of 't' with its surrounding blanks becomes one space, then trimmed: "h:mm:ss t"
    // gives "h:mm:ss ", then "h:mm:ss".
    static const QRegularExpression zona(QStringLiteral("\\s*t+\\s*"));
    format.replace(zona, QStringLiteral(" "));
    return format.trimmed();
}

} // namespace

QString textDataACasu(const QDateTime& okamzik, const QLocale& locale)
{
    return locale.toString(okamzik.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(okamzik.time(), formatCasuBezZony(locale));
}

QString bezOddelovacu(const QString& text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    // Separators are dropped, not replaced, so the fields on either side run together; dots and
    // spaces stay.
    for (const QChar c : text)
        if (c != QLatin1Char(':') && c != QLatin1Char('/') && c != QLatin1Char('\\'))
            vysledek += c;
    return vysledek;
}

QString nazevObrazku(const QString& datumCas, int32_t lastGenCount)
{
    return datumCas + QLatin1Char('-') + QString::number(lastGenCount) + QStringLiteral(".bmp");
}

QString nazevObrazkuVCase(const QDateTime& okamzik, const QLocale& locale, int32_t lastGenCount)
{
    return nazevObrazku(bezOddelovacu(textDataACasu(okamzik, locale)), lastGenCount);
}

QString vychoziSlozkaObrazku()
{
    QString obrazky = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (obrazky.isEmpty())
        obrazky = QDir::homePath();
    const QString slozka = QDir(obrazky).filePath(QStringLiteral("Tornelo"));
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // throws.
    if (!QDir().mkpath(slozka))
        throw ChybaSouboru(slozka, QStringLiteral("složku nelze vytvořit"));
    return slozka;
}

} // namespace fravo
