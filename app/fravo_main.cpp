// The Fravo workbench. Picture files named on the command line open in tabs; with
// none, the bundled sample interferogram opens so there is something to work on.
#include "ui/main_window.h"

#include "core/atomic_file.h"
#include "core/data_folder.h"
#include "core/instances.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// The sample lives in the source tree's data folder; a build folder sits one level
// below the tree (build/app/fravo), an installed copy keeps it in share/fravo.
QString najdiUkazku()
{
    const QString jmeno = QStringLiteral("sample-interferogram.png");
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList kandidati{
        program.filePath(QStringLiteral("../../data/") + jmeno),
        program.filePath(QStringLiteral("../share/fravo/") + jmeno),
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/") + jmeno),
    };
    for (const QString& k : kandidati)
        if (QFileInfo(k).isFile())
            return QDir::cleanPath(k);
    return {};
}

// Shows page i, saves the window once it has redrawn, and goes on with the next
// page; after the last one the program quits, with 1 when a picture was not saved.
void snimkujStranky(fravo::TFormMain& okno, const QString& slozka, int i, bool vseUlozeno)
{
    auto* stranky = okno.findChild<QTabWidget*>(QStringLiteral("PageControlMenuOperace"));
    if (!stranky || i >= stranky->count()) {
        okno.close();
        QCoreApplication::exit(vseUlozeno ? 0 : 1);
        return;
    }
    stranky->setCurrentIndex(i);
    QTimer::singleShot(500, &okno, [&okno, slozka, i, vseUlozeno, stranky] {
        const QString jmeno = stranky->widget(i)->objectName().remove(QStringLiteral("TabSheet")).toLower();
        const bool ulozeno = okno.grab().save(QDir(slozka).filePath(QStringLiteral("okno-%1.png").arg(jmeno)));
        snimkujStranky(okno, slozka, i + 1, vseUlozeno && ulozeno);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A file-size limit (ulimit -f) must not kill the program with the user's work in
    // it: a save over the limit fails with "soubor je příliš velký" and says so.
    fravo::limitVelikostiSouboruJeChybaZapisu();
    QApplication::setApplicationName(QStringLiteral("Fravo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fravo"));

    // The program speaks Czech, so Qt's own windows (file and colour choosers, the
    // buttons of messages) do too, from Qt's translations when they are installed.
    QTranslator prekladQt;
    if (prekladQt.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&prekladQt);

    // Working sub-folders left by earlier runs are cleared only by the only running
    // copy, at its start and at its end.
    auto registrace = std::make_unique<fravo::RegistraceInstance>();
    if (fravo::pocetInstanci() <= 1)
        fravo::vycistiDatovouSlozku();

    // "--screenshot FILE" (for the documentation) shows the window, saves a picture of
    // it once it has settled and quits; "--screenshots FOLDER" saves one picture per
    // page, okno-<page>.png, and quits.
    QStringList soubory = QApplication::arguments().mid(1);
    const auto volba = [&soubory](const QString& nazev) {
        QString hodnota;
        if (const qsizetype i = soubory.indexOf(nazev); i >= 0 && i + 1 < soubory.size()) {
            hodnota = soubory[i + 1];
            soubory.remove(i, 2);
        }
        return hodnota;
    };
    const QString snimekOkna = volba(QStringLiteral("--screenshot"));
    const QString slozkaSnimku = volba(QStringLiteral("--screenshots"));

    int rc = 0;
    {
        fravo::TFormMain okno;
        okno.show();
        if (soubory.isEmpty()) {
            if (const QString ukazka = najdiUkazku(); !ukazka.isEmpty())
                okno.otevriSoubor(ukazka);
        }
        for (const QString& soubor : soubory)
            okno.otevriSoubor(soubor);

        if (!snimekOkna.isEmpty()) {
            // The page with the palette shows more of the window than the first one.
            if (auto* stranky = okno.findChild<QTabWidget*>(QStringLiteral("PageControlMenuOperace")))
                stranky->setCurrentIndex(2);
            QTimer::singleShot(1500, &okno, [&okno, snimekOkna] {
                const bool ulozeno = okno.grab().save(snimekOkna);
                okno.close();
                QCoreApplication::exit(ulozeno ? 0 : 1);
            });
        }
        if (!slozkaSnimku.isEmpty())
            QTimer::singleShot(1500, &okno, [&okno, slozkaSnimku] { snimkujStranky(okno, slozkaSnimku, 0, true); });
        rc = app.exec();
    }

    if (fravo::pocetInstanci() <= 1)
        fravo::vycistiDatovouSlozku();
    return rc;
}
