// Sequences in the main window: opening a folder of frames or a video, and the page
// "Sekvence" with the commands that work on the shown sequence.
#include "ui/main_window.h"

#include "core/interaction.h"
#include "core/paths.h"
#include "core/rounding.h"
#include "core/text_file.h"
#include "sequence/fravo_sekvence.h"
#include "sequence/fravo_slozka_snimku.h"
#include "sequence/fravo_video.h"
#include "sequence/he_smery.h"
#include "sequence/piv.h"
#include "sequence/pixel_count.h"
#include "sequence/region_track_update.h"
#include "ui/document_view.h"
#include "ui/parametry_videa_dialog.h"
#include "ui/soubory_slozky_dialog.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace fravo {
namespace {

// Only creates and names the button; each caller connects it, and the placeholders stay
// unconnected.
QPushButton* tlacitkoSekvence(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

// A button of an analysis still to come: in its place, disabled, saying what it will do.
QPushButton* budouciAnalyza(QWidget* rodic, const char* jmeno, const QString& text, const QString& coUdela)
{
    QPushButton* b = tlacitkoSekvence(rodic, jmeno, text);
    b->setEnabled(false);
    b->setToolTip(coUdela);
    return b;
}

} // namespace

QWidget* TFormMain::vytvorStrankuSekvence()
{
    // Commands here act on the active document only when it is a TFravoSekvence; for any other
    // document the buttons return without effect.
    auto* stranka = new QWidget;
    auto* radek = new QHBoxLayout(stranka);
    radek->setContentsMargins(4, 4, 4, 4);

    auto* oblast = new QGroupBox(QStringLiteral("Oblast v sekvenci"), stranka);
    auto* sloupecOblasti = new QVBoxLayout(oblast);
    QPushButton* aktualizace =
        tlacitkoSekvence(oblast, "ButtonAktualizaceOblastiVSekvenci", QStringLiteral("Aktualizace oblasti"));
    aktualizace->setToolTip(
        QStringLiteral("Sleduje aktivní oblast přes všechny snímky a uloží ji pro každý snímek zvlášť."));
    sloupecOblasti->addWidget(aktualizace);
    QPushButton* vyhodnoceni = tlacitkoSekvence(oblast, "ButtonParametryOblastiVSekvenci",
                                                QStringLiteral("Vyhodnocení oblasti"));
    connect(vyhodnoceni, &QPushButton::clicked, this, [this] { ButtonParametryOblastiVSekvenciClick(); });
    sloupecOblasti->addWidget(vyhodnoceni);
    radek->addWidget(oblast);

    auto* upravy = new QVBoxLayout;
    QPushButton* podleRef =
        tlacitkoSekvence(stranka, "BitBtnUpravPodleRef", QStringLiteral("Upravit podle referenčního snímku"));
    QPushButton* zmenaRef =
        tlacitkoSekvence(stranka, "ButtonZmenaRefSnimku", QStringLiteral("Změna referenčního snímku"));
    QPushButton* diference = tlacitkoSekvence(stranka, "ButtonNastavDiferenci", QStringLiteral("Časová diference"));
    upravy->addWidget(podleRef);
    upravy->addWidget(zmenaRef);
    upravy->addWidget(diference);
    radek->addLayout(upravy);

    auto* analyzy = new QVBoxLayout;
    QPushButton* pocitani = tlacitkoSekvence(stranka, "ButtonPocitaniPixelu", QStringLiteral("Počítání pixelů"));
    pocitani->setToolTip(
        QStringLiteral("Spočítá, v kolika upravených snímcích má každý pixel zvolenou barvu, a výsledek otevře jako "
                       "nový obrázek."));
    analyzy->addWidget(pocitani);
    QPushButton* heSmery = tlacitkoSekvence(stranka, "ButtonHeSmery", QStringLiteral("He směry"));
    heSmery->setToolTip(QStringLiteral("Ze tří po sobě jdoucích snímků odhadne směr pohybu heliových bublin."));
    analyzy->addWidget(heSmery);
    QPushButton* piv = tlacitkoSekvence(stranka, "ButtonPIVCC", QStringLiteral("PIV cross corelation"));
    piv->setToolTip(QStringLiteral("Vzájemnou korelací oken dvou snímků nakreslí pole vektorů posunutí."));
    analyzy->addWidget(piv);
    QPushButton* pivCsv = tlacitkoSekvence(stranka, "ButtonPIVCsv", QStringLiteral("PIV do CSV"));
    pivCsv->setToolTip(QStringLiteral("Jako PIV, a vektory navíc uloží jako CSV (x,y,u,v,score,u_subpixel,"
                                      "v_subpixel) se subpixelovým posunutím."));
    analyzy->addWidget(pivCsv);
    radek->addLayout(analyzy);

    auto* ostatni = new QVBoxLayout;
    // Three disabled placeholders, each with the same tooltip.
    for (const auto& [jmeno, text] : {std::pair{"BitBtnRozlozitNaSnimky", QStringLiteral("Rozložit na snímky")},
                                      std::pair{"BitBtnPrehrat", QStringLiteral("Přehrát")},
                                      std::pair{"ButtonRychlostHeBublin", QStringLiteral("Rychlost He bublin")}})
        ostatni->addWidget(budouciAnalyza(stranka, jmeno, text, QStringLiteral("Zatím bez funkce.")));
    radek->addLayout(ostatni);
    radek->addStretch();

    // Wraps every sequence command: returns when the active document is not a sequence or is still
    // working, runs the command inside proved, then repaints the active view whether or not the
    // command did anything. It is copied into each slot and holds this.
    const auto naSekvenci = [this](const std::function<void(TFravoSekvence&)>& prace) {
        auto* s = dynamic_cast<TFravoSekvence*>(aktivImage_);
        // The window stays live during a replay; a second command waits for the first.
        if (!s || s->pracuje())
            return;
        proved([&] { prace(*s); });
        if (DocumentView* pohled = aktivniPohled())
            pohled->update();
    };
    connect(podleRef, &QPushButton::clicked, this,
            [naSekvenci] { naSekvenci([](TFravoSekvence& s) { s.upravitPodleReferencniho(); }); });
    connect(diference, &QPushButton::clicked, this,
            [naSekvenci] { naSekvenci([](TFravoSekvence& s) { s.setDiference(); }); });
    // After the reference frame changes, the region list and window state are rebuilt from the
    // document.
    connect(zmenaRef, &QPushButton::clicked, this, [this, naSekvenci] {
        naSekvenci([](TFravoSekvence& s) { s.zmenaReferencnihoSnimku(); });
        naplnSeznamOblasti();
        obnovStavOkna();
    });

    // Unlike the other commands, this runs for any active document; only a working sequence stops
    // it, and no view repaint follows.
    connect(aktualizace, &QPushButton::clicked, this, [this] {
        auto* s = dynamic_cast<TFravoSekvence*>(aktivImage_);
        if (!aktivImage_ || (s && s->pracuje()))
            return;
        proved([&] { aktualizaceOblastiVSekvenci(*aktivImage_); });
    });

    // A result picture becomes a new, unsaved page of its own.
    const auto strankaVysledku = [this](const Bitmap& bmp) {
        // Every result page gets the fixed name "FormMain" as both its source and its title.
        const QString jmeno = QStringLiteral("FormMain");
        auto doc = std::make_unique<TFravoImage>(ui_, bmp, QString());
        doc->nastavUpraveno();
        pridejDokument(std::move(doc), jmeno, jmeno);
    };
    connect(pocitani, &QPushButton::clicked, this, [this, naSekvenci, strankaVysledku] {
        Bitmap vysledek;
        bool hotovo = false;
        naSekvenci([&](TFravoSekvence& s) {
            // The percentage is asked inside the command, so nothing is asked unless an idle
            // sequence is active; cancelling leaves hotovo false and opens no page. The answer (0
            // to 100) is rounded by zaokrouhli before use.
            const auto procento =
                ui_.dotazNaCislo(QStringLiteral("Zadej, kolik % snímků musí obsahovat pixel."), true, 0, 100);
            if (procento)
                hotovo = pocitaniPixelu(s, barvaPeraP_, barvaPeraL_, zaokrouhli(*procento), vysledek);
        });
        if (hotovo)
            strankaVysledku(vysledek);
    });
    connect(heSmery, &QPushButton::clicked, this, [naSekvenci, strankaVysledku] {
        std::vector<Bitmap> vysledky;
        // Every triple of successive frames; an error keeps the pages made before it.
        naSekvenci([&](TFravoSekvence& s) {
            Bitmap vysledek;
            // A triple starts at i while i + 2 is inside the list: 5 frames give i = 0, 1, 2. The
            // loop stops at the first HeSmery that returns false; the pages are added only after
            // the command ends.
            for (int i = 0; i + 2 < int(s.seznamSouboru.size()) && HeSmery(s, i, vysledek); ++i)
                vysledky.push_back(vysledek);
        });
        for (const Bitmap& b : vysledky)
            strankaVysledku(b);
    });
    connect(piv, &QPushButton::clicked, this, [naSekvenci, strankaVysledku] {
        Bitmap vysledek;
        bool hotovo = false;
        // Correlates from frame 0; a page is opened only when PIV reports success.
        naSekvenci([&](TFravoSekvence& s) { hotovo = PIV(s, 0, vysledek); });
        if (hotovo)
            strankaVysledku(vysledek);
    });
    connect(pivCsv, &QPushButton::clicked, this, [this, naSekvenci, strankaVysledku] {
        Bitmap vysledek;
        bool hotovo = false;
        naSekvenci([&](TFravoSekvence& s) {
            // With fewer than two frames no file is asked for and nothing is made.
            if (s.seznamSouboru.size() < 2)
                return;
            const auto vyber =
                ui_.vyberSouborKUlozeni({{QStringLiteral("*.csv"), QStringLiteral("*.csv *.CSV")}}, vychoziAdresarSave_);
            if (!vyber)
                return;
            QString cesta = vyber->cesta;
            // ".csv" is appended unless the suffix is already csv in any letter case: "out"
            // becomes "out.csv", "a.CSV" stays.
            if (QFileInfo(cesta).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) != 0)
                cesta += QStringLiteral(".csv");
            std::vector<VektorPIV> vektory;
            hotovo = PIV(s, 0, vysledek, &vektory);
            // The file is written whatever PIV returned; only the result page depends on hotovo.
            // The file's folder becomes the next default save folder.
            zapisTextovySoubor(cesta, textCsvPIV(vektory));
            vychoziAdresarSave_ = adresarSouboru(cesta);
        });
        if (hotovo)
            strankaVysledku(vysledek);
    });
    return stranka;
}

void TFormMain::OOtevritSlozkuSnimkuClick()
{
    // Cancelling the folder choice or the file dialog stops the command before anything is
    // created.
    const auto slozka = ui_.vyberSlozky(QStringLiteral("Výběr složky se snímky"), vychoziAdresarLoad_);
    if (!slozka)
        return;
    TSeznamString vyber;
    int indexRef = 0;
    if (!TFormSouborySlozky::go(*slozka, vyber, indexRef, this))
        return;
    proved([&] {
        auto sekvence = TFravoSlozkaSnimku::create(ui_, *slozka, vyber, indexRef);
        // The load folder is remembered only after the sequence has been created; the folder path
        // is the new page's source, "Složka" plus its name the title.
        vychoziAdresarLoad_ = *slozka;
        pridejDokument(std::move(sekvence), *slozka, QStringLiteral("Složka ") + jmenoZCesty(*slozka));
        naplnSeznamOblasti();
    });
}

void TFormMain::OOtevritVideoClick()
{
    const auto vyber = ui_.vyberSouborKOtevreni(
        {{QStringLiteral("video"), QStringLiteral("*.avi *.mpg *.mp4 *.AVI *.MPG *.MP4")}}, vychoziAdresarLoad_);
    if (!vyber)
        return;
    const QString cesta = vyber->cesta;
    // The file's existence is checked before the parameter dialog opens; cancelling that dialog
    // returns from the lambda with no page added.
    if (!QFileInfo::exists(cesta)) {
        ui_.zprava(QStringLiteral("Soubor neexistuje."));
        return;
    }
    proved([&] {
        int poc = 0, konc = 0, dif = 0;
        if (!TFormParametryVidea::go(cesta, poc, konc, dif, this))
            return;
        auto video = TFravoVideo::create(ui_, cesta, poc, konc, dif);
        // The video's folder becomes the next default load folder; the full path is the page's
        // source, "Video" plus the file name its title.
        vychoziAdresarLoad_ = adresarSouboru(cesta);
        pridejDokument(std::move(video), cesta, QStringLiteral("Video ") + rozdelCestu(cesta).jmeno);
        naplnSeznamOblasti();
    });
}

} // namespace fravo
