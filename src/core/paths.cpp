#include "core/paths.h"

#include <QFileInfo>

namespace fravo {

namespace {

QString sjednotOddelovace(const QString& cesta)
{
    QString vysledek = cesta;
    vysledek.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return vysledek;
}

// Index of the "." that starts the extension in a path with "/" separators, or −1.
qsizetype indexTeckyPripony(const QString& cesta)
{
    const qsizetype tecka = cesta.lastIndexOf(QLatin1Char('.'));
    if (tecka < 0 || tecka < cesta.lastIndexOf(QLatin1Char('/')))
        return -1;
    return tecka;
}

} // namespace

CastiCesty rozdelCestu(const QString& cesta)
{
    const QString c = sjednotOddelovace(cesta);
    CastiCesty casti;
    const qsizetype tecka = indexTeckyPripony(c);
    const QString bezPripony = tecka < 0 ? c : c.left(tecka);
    if (tecka >= 0)
        casti.pripona = c.mid(tecka + 1);

    const qsizetype lomitko = bezPripony.lastIndexOf(QLatin1Char('/'));
    if (lomitko < 0) {
        casti.jmeno = bezPripony;
        return casti;
    }
    casti.jmeno = bezPripony.mid(lomitko + 1);
    casti.adresar = bezPripony.left(lomitko);
    return casti;
}

QString priponaSouboru(const QString& cesta)
{
    const QString c = sjednotOddelovace(cesta);
    const qsizetype tecka = indexTeckyPripony(c);
    return tecka < 0 ? c : c.mid(tecka + 1);
}

QString adresarSouboru(const QString& cesta)
{
    return rozdelCestu(cesta).adresar;
}

QString jmenoZCesty(const QString& cesta)
{
    const QString c = sjednotOddelovace(cesta);
    return c.mid(c.lastIndexOf(QLatin1Char('/')) + 1);
}

QString pridejKJmenu(const QString& cesta, const QString& pripojek)
{
    // Inserting in place rather than re-joining the parts keeps a root folder
    // ('/x.bmp') and a bare name ('x.bmp') exactly as they were.
    QString c = sjednotOddelovace(cesta);
    const qsizetype tecka = indexTeckyPripony(c);
    return tecka < 0 ? c + pripojek : c.insert(tecka, pripojek);
}

QString volnaCesta(const QString& cesta)
{
    QString volna = cesta;
    while (QFileInfo::exists(volna))
        volna = pridejKJmenu(volna, QStringLiteral("_n"));
    return volna;
}

} // namespace fravo
