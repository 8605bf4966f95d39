// Saving a sequence: its processed frames as a folder of pictures or as an AVI file.
#include "sequence/fravo_sekvence.h"

#include "core/errors.h"
#include "core/image_io.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "sequence/avi_writer.h"

#include <QDir>
#include <QFileInfo>

namespace fravo {
namespace {

bool maPriponuAvi(const QString& cesta)
{
    // The extension is compared in lower case, so "X.AVI" also counts as AVI.
    return rozdelCestu(cesta).pripona.toLower() == QLatin1String("avi");
}

QString bezKoncovehoLomitka(QString cesta)
{
    // At least one character is kept, so a root such as "/" is not emptied.
    while (cesta.size() > 1 && (cesta.endsWith(QLatin1Char('/')) || cesta.endsWith(QLatin1Char('\\'))))
        cesta.chop(1);
    return cesta;
}

bool stejnySoubor(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a path that does not exist, so a file not yet written never
    // matches.
    const QString ka = QFileInfo(a).canonicalFilePath();
    return !ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool TFravoSekvence::cilJeSlozka() const
{
    // A target that ends with a separator means a folder; vyberCestu appends "/" when a folder is
    // chosen.
    return cestaCil().endsWith(QLatin1Char('/')) || cestaCil().endsWith(QLatin1Char('\\'));
}

bool TFravoSekvence::vyberCestu()
{
    const auto typ = ui().typUlozeniSekvence();
    if (!typ)
        return false;
    // The dialog starts at the last target, or at the source when no target is set yet.
    const QString pocatek = cestaCil().isEmpty() ? cestaZdroj() : cestaCil();
    if (*typ == TTypUlozeniSekvence::TUSAVI) {
        const auto vyber = ui().vyberSouborKUlozeni({{QStringLiteral(".avi"), QStringLiteral("*.avi")}}, pocatek);
        if (!vyber)
            return false;
        nastavCestuCil(vyber->cesta);
        if (!maPriponuAvi(cestaCil()))
            nastavCestuCil(cestaCil() + QStringLiteral(".avi"));
        return true;
    }
    const auto slozka = ui().vyberSlozky(QStringLiteral("Výběr složky pro uložení"), bezKoncovehoLomitka(pocatek));
    if (!slozka)
        return false;
    // Separators are converted and exactly one trailing slash is added, so cilJeSlozka sees a
    // folder and file names can be appended directly.
    nastavCestuCil(bezKoncovehoLomitka(QDir::fromNativeSeparators(*slozka)) + QLatin1Char('/'));
    return true;
}

bool TFravoSekvence::overPrepsani(bool& prepisovat)
{
    // prepisovat stays true when no existing file would be hit.
    prepisovat = true;
    QString otazka;
    if (cilJeSlozka()) {
        for (const QString& s : seznamSouboru)
            if (QFileInfo::exists(cestaCil() + jmenoZCesty(s))) {
                otazka = QStringLiteral("Složka \"") + cestaCil() + QStringLiteral("\" již obsahuje soubory stejných názvů.");
                break;
            }
    } else {
        const QString text = QStringLiteral("Soubor \"") + cestaCil() + QStringLiteral("\" už existuje.");
        // The extension is added before the existence check, so the path checked is the one
        // ulozDoAvi writes.
        if (!maPriponuAvi(cestaCil()))
            nastavCestuCil(cestaCil() + QStringLiteral(".avi"));
        if (QFileInfo::exists(cestaCil()))
            otazka = text;
    }
    if (otazka.isEmpty())
        return true;
    return ui().overeniExistence(otazka, prepisovat);
}

void TFravoSekvence::ulozDoSouboru(bool prepisovat)
{
    const Prace prace(*this);
    // A failed or cancelled replay tells the user and then throws UlozeniZruseno, so nothing is
    // written.
    if (!upravitPodleReferencniho()) {
        ui().zprava(QStringLiteral("Úprava snímků byla přerušena, nic nebylo uloženo."));
        throw UlozeniZruseno{};
    }
    if (cilJeSlozka())
        ulozDoSlozky(prepisovat);
    else
        ulozDoAvi(prepisovat);
}

void TFravoSekvence::ulozDoSlozky(bool prepisovat)
{
    // mkpath also creates any missing parent folders.
    QDir().mkpath(cestaCil());
    for (size_t i = 0; i < seznamSouboru.size(); ++i) {
        const QString cil = cestaCil() + jmenoZCesty(seznamSouboru[i]);
        // The user's own frame is never replaced, whatever the answer was.
        const bool chraneny = stejnySoubor(cil, puvodniSnimek(i));
        ulozObrazek(cil, nactiObrazek(upravenySnimek(i)), prepisovat && !chraneny);
    }
}

void TFravoSekvence::ulozDoAvi(bool prepisovat)
{
    // When no step is set, the user is asked for one, and a cancel aborts the save. A value still
    // below 1 is refused with a message.
    if (diference < 1 && !setDiference())
        throw UlozeniZruseno{};
    if (diference < 1) {
        ui().zprava(QStringLiteral("Diference mezi jednotlivými snímky musí být nejméně 1 fram."));
        throw UlozeniZruseno{};
    }
    if (!maPriponuAvi(cestaCil()))
        nastavCestuCil(cestaCil() + QStringLiteral(".avi"));
    // A video is never written over the video it came from.
    if (!prepisovat || stejnySoubor(cestaCil(), cestaZdroj()))
        nastavCestuCil(volnaCesta(cestaCil()));
    TAviFromBitmaps avi(cestaCil(), kodekDIB, 60, 1);
    for (size_t i = 0; i < seznamSouboru.size(); ++i) {
        bool ok = avi.AppendNewFrame(nactiObrazek(upravenySnimek(i))) == S_OK;
        // Each processed frame is written 2 × diference times in all, one new frame and the rest
        // repeats. For example, diference 3 gives 6 video frames at 60 per second.
        for (int k = 1; ok && k < 2 * diference; ++k)
            ok = avi.AppendLastFrameAgain() == S_OK;
        if (!ok)
            throw ChybaSouboru(cestaCil(), avi.GetLastErrorMessage());
    }
    // A failure to finish the stream is reported like a failed frame.
    if (!avi.CloseStream())
        throw ChybaSouboru(cestaCil(), avi.GetLastErrorMessage());
}

} // namespace fravo
