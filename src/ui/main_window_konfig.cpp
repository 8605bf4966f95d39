// Konfig.ini between the window and the disk: the seven custom swatches and the two
// default folders. Beside it, in Okno.ini of our own, the window's size, place and
// shown page, so that Konfig.ini keeps exactly its nine lines.
#include "ui/main_window.h"

#include "ui/main_window_swatch.h"

#include "core/data_folder.h"
#include "core/errors.h"
#include "core/interaction.h"
#include "core/konfig_ini.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>

namespace fravo {

void TFormMain::nactiKonfiguraci()
{
    // A fresh file offers the data folder to the open dialogs, as a fresh
    // installation always has.
    const NactenaKonfigurace nactena = nactiKonfigIni(nazevSouboru_, datovaSlozka());
    for (size_t i = 0; i < ImagesVlastniBarvy_.size(); ++i)
        vybarviVzorek(*ImagesVlastniBarvy_[i], nactena.hodnoty.vlastniBarvy[i]);
    vychoziAdresarLoad_ = nactena.hodnoty.vychoziAdresarLoad;
    vychoziAdresarSave_ = nactena.hodnoty.vychoziAdresarSave;
    for (const QString& problem : nactena.problemy)
        ui_.zprava(problem);
}

void TFormMain::ulozKonfiguraci()
{
    KonfigIni k;
    for (size_t i = 0; i < ImagesVlastniBarvy_.size(); ++i)
        k.vlastniBarvy[i] = ImagesVlastniBarvy_[i]->barva();
    k.vychoziAdresarLoad = vychoziAdresarLoad_;
    k.vychoziAdresarSave = vychoziAdresarSave_;
    try {
        ulozKonfigIni(nazevSouboru_, k);
    } catch (const ChybaSouboru& chyba) {
        ui_.zprava(QStringLiteral("Chyba při práci se souborem: ") + chyba.zprava());
    }
}

QString TFormMain::cestaStavuOkna() const
{
    return QFileInfo(nazevSouboru_).dir().filePath(QStringLiteral("Okno.ini"));
}

void TFormMain::nactiStavOkna()
{
    const QSettings stav(cestaStavuOkna(), QSettings::IniFormat);
    const QByteArray geometrie = stav.value(QStringLiteral("Okno/geometrie")).toByteArray();
    if (geometrie.isEmpty() || !restoreGeometry(geometrie)) {
        // A first start: about four fifths of the screen's free area, centred. The
        // area is in device-independent pixels, so the display's scale is respected.
        const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
        if (obrazovka) {
            const QRect volno = obrazovka->availableGeometry();
            const QSize velikost = (volno.size() * 4 / 5).expandedTo(minimumSizeHint()).boundedTo(volno.size());
            resize(velikost);
            move(volno.center() - QPoint(velikost.width() / 2, velikost.height() / 2));
        }
    }
    const int stranka = stav.value(QStringLiteral("Okno/stranka"), 0).toInt();
    if (stranka >= 0 && stranka < PageControlMenuOperace_->count())
        PageControlMenuOperace_->setCurrentIndex(stranka);
}

void TFormMain::ulozStavOkna()
{
    QSettings stav(cestaStavuOkna(), QSettings::IniFormat);
    stav.setValue(QStringLiteral("Okno/geometrie"), saveGeometry());
    stav.setValue(QStringLiteral("Okno/stranka"), PageControlMenuOperace_->currentIndex());
    stav.sync();
    // Like Konfig.ini, a settings file that cannot be written costs only the window's
    // place at the next start; it is said once.
    if (stav.status() != QSettings::NoError)
        ui_.zprava(QStringLiteral("Chyba při práci se souborem: ") + cestaStavuOkna());
}

} // namespace fravo
