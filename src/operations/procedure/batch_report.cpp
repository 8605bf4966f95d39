/*
 * Writes the batch report to a stream. On a terminal, prubeh redraws one bar line in place and
 * rozepsano_ remembers that it stands there, so every plain line first erases it with a carriage
 * return and clear-line. Without a terminal, each finished picture gets its own counted line,
 * using the total last passed to prubeh.
 */
#include "operations/procedure/batch_report.h"

#include <cmath>
#include <ostream>

namespace fravo {

TerminalHlaseniDavky::TerminalHlaseniDavky(std::ostream& out, bool terminal)
    : out_(out), terminal_(terminal)
{
}

void TerminalHlaseniDavky::smazRadek()
{
    if (rozepsano_)
        out_ << "\r\033[K";
    rozepsano_ = false;
}

void TerminalHlaseniDavky::radek(const QString& text)
{
    smazRadek();
    out_ << text.toStdString() << '\n';
}

void TerminalHlaseniDavky::chybaVstupu(const ChybaVstupu& chyba)
{
    radek(QStringLiteral("fravo-batch: %1: selhalo: %2").arg(chyba.vstup, chyba.popis));
}

void TerminalHlaseniDavky::konecUlohy(const UlohaDavky& uloha, const VysledekUlohy& vysledek)
{
    // hotovo_ counts finished jobs here, apart from the count passed to prubeh, and numbers the
    // "[n/total]" lines.
    ++hotovo_;
    for (const QString& zprava : vysledek.zpravy)
        radek(QStringLiteral("fravo-batch: %1: %2").arg(uloha.vstup, zprava));
    if (!vysledek.uspech)
        radek(QStringLiteral("fravo-batch: %1: selhalo: %2").arg(uloha.vstup, vysledek.chyba));
    else if (!terminal_)
        radek(QStringLiteral("[%1/%2] %3 -> %4").arg(hotovo_).arg(celkem_).arg(uloha.vstup, uloha.vystup));
}

void TerminalHlaseniDavky::prubeh(size_t hotovo, size_t celkem, double podil)
{
    celkem_ = celkem;
    if (!terminal_)
        return;
    constexpr int sirka = 30;
    // Example: podil 0.37 gives floor(11.1) = 11 '#' cells, 19 '.' cells and "37 %".
    const int plne = int(std::floor(podil * sirka));
    QString bar = QStringLiteral("\r[") + QString(plne, QLatin1Char('#')) + QString(sirka - plne, QLatin1Char('.'))
                  + QStringLiteral("] %1/%2 obrázků %3 %").arg(hotovo).arg(celkem).arg(int(std::floor(podil * 100)));
    out_ << bar.toStdString() << std::flush;
    rozepsano_ = true;
}

void TerminalHlaseniDavky::chybaDisku(const QString& slozka, const QString& duvod)
{
    radek(QStringLiteral("fravo-batch: %1: selhalo: výsledky se na disk nepodařilo uložit (%2)").arg(slozka, duvod));
}

void TerminalHlaseniDavky::konec(size_t uspesnych, size_t neuspesnych)
{
    smazRadek();
    // "zapsáno obrázků: N" reads right for every N, without Czech plural forms.
    if (neuspesnych == 0)
        out_ << "fravo-batch: zapsáno obrázků: " << uspesnych << "\n";
    else
        out_ << "fravo-batch: zapsáno obrázků: " << uspesnych << ", selhalo: " << neuspesnych << "\n";
    out_.flush();
}

} // namespace fravo
