// The window's layout: the menus, the tool pages whose controls the window itself
// serves or whose operations are still to come, the document tabs and the bottom
// row. The pages with operations of their own are built beside their handlers.
#include "ui/main_window.h"

#include "ui/main_window_layout.h"
#include "ui/main_window_swatch.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fravo {
namespace {

using namespace rozlozeni;

} // namespace

// Builds the three parts of the menu bar in order: the "Soubor" menu, three commands placed
// straight on the bar, and the "Nápověda" menu. It then adds the zoom actions, which have
// shortcuts but no menu entry. Each action gets its object name, caption and optional shortcuts
// from akce, and its triggered signal calls a window handler.
void TFormMain::vytvorMenu()
{
    QMenu* soubor = menuBar()->addMenu(QStringLiteral("Soubor"));
    soubor->setObjectName(QStringLiteral("Soubor"));

    // QKeySequence::Open is the platform's standard open key, not a fixed combination.
    QAction* otevrit = akce(this, "OOtevritObrazek", QStringLiteral("Otevřít obrázek"), {QKeySequence::Open});
    connect(otevrit, &QAction::triggered, this, [this] { OOtevritObrazekClick(); });
    soubor->addAction(otevrit);
    QAction* slozka = akce(this, "OOtevritSlozkuSnimku", QStringLiteral("Otevřít složku snímků"));
    connect(slozka, &QAction::triggered, this, [this] { OOtevritSlozkuSnimkuClick(); });
    soubor->addAction(slozka);
    QAction* video = akce(this, "OOtevritVideo", QStringLiteral("Otevřít video"));
    connect(video, &QAction::triggered, this, [this] { OOtevritVideoClick(); });
    soubor->addAction(video);

    // Only this menu copy of "Uložit" carries Ctrl+S. If the top-level copy at the bar had the
    // same shortcut, Qt would treat the key as ambiguous and trigger neither.
    QAction* ulozit = akce(this, "OUlozit", QStringLiteral("Uložit"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(ulozit, &QAction::triggered, this, [this] { OUlozitClick(); });
    soubor->addAction(ulozit);
    QAction* ulozitJako =
        akce(this, "OUlozitJako", QStringLiteral("Uložit jako"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    connect(ulozitJako, &QAction::triggered, this, [this] { OUlozitJakoClick(); });
    soubor->addAction(ulozitJako);
    QAction* zavrit =
        akce(this, "OZavrit", QStringLiteral("Zavřít obrázek/video"), {QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(zavrit, &QAction::triggered, this, [this] { OZavritClick(); });
    soubor->addAction(zavrit);
    QAction* konec = akce(this, "OKonec", QStringLiteral("Konec programu"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    // Quitting goes through QWidget::close, so the window's normal close handling runs, just as it
    // does for the title-bar close button.
    connect(konec, &QAction::triggered, this, &QWidget::close);
    soubor->addAction(konec);

    // Top-level commands of the menu bar.
    QAction* ulozitHore = akce(this, "Ulozit", QStringLiteral("Uložit"));
    // Runs the same handler as the menu item, so both entries save in the same way.
    connect(ulozitHore, &QAction::triggered, this, [this] { OUlozitClick(); });
    menuBar()->addAction(ulozitHore);
    QAction* zpet = akce(this, "Zpet", QStringLiteral("Zpět"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    connect(zpet, &QAction::triggered, this, [this] { ZpetClick(); });
    menuBar()->addAction(zpet);
    // Either sequence triggers redo, so Ctrl+Y and Ctrl+Shift+Z both work.
    QAction* vpred = akce(this, "Vpred", QStringLiteral("Vpřed"),
                          {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(vpred, &QAction::triggered, this, [this] { VpredClick(); });
    menuBar()->addAction(vpred);

    QMenu* napoveda = menuBar()->addMenu(QStringLiteral("Nápověda"));
    napoveda->setObjectName(QStringLiteral("Napoveda"));
    QAction* help = akce(this, "Help", QStringLiteral("Help"), {QKeySequence::HelpContents});
    connect(help, &QAction::triggered, this, [this] { HelpClick(); });
    napoveda->addAction(help);
    QAction* oProgramu = akce(this, "OProgramu", QStringLiteral("O programu"));
    connect(oProgramu, &QAction::triggered, this, [this] { OProgramuClick(); });
    napoveda->addAction(oProgramu);

    // Zoom keys step the track bar; they live on the window, not in a menu.
    QAction* priblizit = akce(this, "Priblizit", QStringLiteral("Přiblížit"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    // Passes a step of +1 (zoom in) with std::nullopt as the second argument; the action at 92
    // passes -1.
    connect(priblizit, &QAction::triggered, this, [this] { krokZobrazeni(1, std::nullopt); });
    // The action is attached to the window, not a menu. Its shortcut works only because it belongs
    // to a widget, and with Qt's default window context it fires while this window is active.
    addAction(priblizit);
    QAction* oddalit = akce(this, "Oddalit", QStringLiteral("Oddálit"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(oddalit, &QAction::triggered, this, [this] { krokZobrazeni(-1, std::nullopt); });
    addAction(oddalit);
    QAction* skutecna = akce(this, "SkutecnaVelikost", QStringLiteral("100 %"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // Jumps straight to 100 instead of stepping.
    connect(skutecna, &QAction::triggered, this, [this] { zmenZobrazeni(100, std::nullopt); });
    addAction(skutecna);
    QAction* prizpusobit =
        akce(this, "PrizpusobitOknu", QStringLiteral("Přizpůsobit oknu"), {QKeySequence(Qt::CTRL | Qt::Key_9)});
    // Runs the same handler as the "Celý" button in the bottom row.
    connect(prizpusobit, &QAction::triggered, this, [this] { prizpusobOknu(); });
    addAction(prizpusobit);
}

// Builds the central widget as one column. The operations tab widget sits on top, the document
// tabs take all spare height, and the bottom status and zoom row comes last.
void TFormMain::vytvorStranky()
{
    auto* stred = new QWidget(this);
    auto* sloupec = new QVBoxLayout(stred);
    sloupec->setContentsMargins(2, 2, 2, 2);
    sloupec->setSpacing(2);

    PageControlMenuOperace_ = pojmenuj(new QTabWidget(stred), "PageControlMenuOperace");
    // Each page scrolls sideways when the window is narrower than its groups, so the
    // window fits small screens; the height always holds the whole page.
    const auto stranka = [&](QWidget* w, const char* jmeno, const QString& titulek) {
        // The name passed in belongs to the scroll area, not to the page widget w. The stored tab
        // pointers and the tab widget's pages are therefore these scroll areas.
        auto* posuvnik = pojmenuj(new QScrollArea, jmeno);
        posuvnik->setFrameShape(QFrame::NoFrame);
        // A resizable inner widget stretches the page to the full width when the window is wider
        // than the page's groups.
        posuvnik->setWidgetResizable(true);
        posuvnik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        posuvnik->setWidget(w);
        // The minimum height is the page's own hint plus the scroll-bar thickness. The horizontal
        // scroll bar, when it appears, then takes that reserve instead of covering the bottom of
        // the page.
        posuvnik->setMinimumHeight(w->sizeHint().height()
                                   + posuvnik->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        PageControlMenuOperace_->addTab(posuvnik, titulek);
        // Returning the scroll area lets TabSheetOblasti_ and TabSheetNastroje_ hold the very
        // widgets the tab widget reports as its pages.
        return posuvnik;
    };
    // The order of these calls sets the tab indices, starting at 0 with "Úpravy geometrie". Any
    // index-based logic in PageControlMenuOperaceChange depends on it.
    stranka(vytvorStrankuGeometrie(), "TabSheetRozmery", QStringLiteral("Úpravy geometrie"));
    stranka(vytvorStrankuBarev(), "TabSheetBarvy", QStringLiteral("Úpravy barev"));
    stranka(vytvorStrankuMalovani(), "TabSheetMalovani", QStringLiteral("Malování"));
    TabSheetOblasti_ = stranka(vytvorStrankuOblasti(), "TabSheetOblasti", QStringLiteral("Oblasti"));
    TabSheetNastroje_ = stranka(vytvorStrankuNastroju(), "TabSheetNastroje", QStringLiteral("Nástroje"));
    stranka(vytvorStrankuVyhodnoceni(), "TabSheetVyhodnoceni", QStringLiteral("Vyhodnocení"));
    stranka(vytvorStrankuSekvence(), "TabSheetSekvence", QStringLiteral("Sekvence"));
    stranka(vytvorStrankuRezie(), "TabSheetRezie", QStringLiteral("Režie"));
    stranka(vytvorStrankuSchematu(), "TabSheetSchema", QStringLiteral("Schéma"));
    PageControlMenuOperace_->setCurrentIndex(0);
    // Maximum vertical policy keeps this tab widget at its hinted height, so extra window height
    // goes to the document tabs.
    PageControlMenuOperace_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The connection is made only after every tab exists. The currentChanged signals emitted while
    // tabs are added therefore reach no handler.
    connect(PageControlMenuOperace_, &QTabWidget::currentChanged, this,
            [this](int i) { PageControlMenuOperaceChange(i); });

    PageControlImages_ = pojmenuj(new QTabWidget(stred), "PageControlImages");
    PageControlImages_->setDocumentMode(true);
    // This tab widget is still empty when connected, so every later change reaches
    // PageControlImagesChange, including the one caused by adding the first document tab.
    connect(PageControlImages_, &QTabWidget::currentChanged, this, [this](int i) { PageControlImagesChange(i); });

    sloupec->addWidget(PageControlMenuOperace_);
    // Stretch 1 makes the document tabs the only part of the column that grows.
    sloupec->addWidget(PageControlImages_, 1);
    sloupec->addWidget(vytvorSpodniRadek());
    setCentralWidget(stred);
}

// Builds the painting page as one row: a grid of mode buttons, the colour-tool buttons, the colour
// palette, then a stretch.
QWidget* TFormMain::vytvorStrankuMalovani()
{
    auto* stranka = new QWidget;
    QHBoxLayout* radek = radekStranky(stranka);

    auto* rezimy = new QGridLayout;
    // The outer lambda captures locals by reference, which is sound because it only runs inside
    // this function. The inner connect lambda copies m and cely, because it runs later on a click.
    const auto rezim = [&](const char* jmeno, const QString& text, int r, int s, TCoSeMaMalovat m, bool cely) {
        QPushButton* b = tlacitko(stranka, jmeno, text);
        connect(b, &QPushButton::clicked, this, [this, m, cely] { zapniRezim(m, cely); });
        rezimy->addWidget(b, r, s);
    };
    // The modes form two columns: Kapátko, Plechovka and Pero on the left, Obdélník and Kružnice
    // on the right. Only Kapátko passes true as the second argument to zapniRezim.
    rezim("BitBtnKapatko", QStringLiteral("Kapátko"), 0, 0, mKapatko, true);
    rezim("BitBtnPlechovka", QStringLiteral("Plechovka"), 1, 0, mPlechovka, false);
    rezim("BitBtnPero", QStringLiteral("Pero"), 2, 0, mPero, false);
    rezim("BitBtnObdelnikM", QStringLiteral("Obdélník"), 0, 1, mObdelnik, false);
    rezim("BitBtnKruznice", QStringLiteral("Kružnice"), 1, 1, mKruh, false);
    radek->addLayout(rezimy);

    radek->addWidget(vytvorNastrojeMalovani());
    radek->addWidget(vytvorPaletu());
    radek->addStretch();
    return stranka;
}

// Builds the regions page from left to right: region selection, the "Návrh oblasti" group, the
// evaluation buttons, the import and export buttons, and a stretch.
QWidget* TFormMain::vytvorStrankuOblasti()
{
    auto* stranka = new QWidget;
    QHBoxLayout* radek = radekStranky(stranka);

    auto* vyber = new QVBoxLayout;
    vyber->addWidget(new QLabel(QStringLiteral("Aktivní oblast:"), stranka));
    ComboBoxSeznamOblasti_ = pojmenuj(new QComboBox(stranka), "ComboBoxSeznamOblasti");
    ComboBoxSeznamOblasti_->setMinimumWidth(160);
    // activated fires only on a user's choice. Code that refills the list or sets its index does
    // not call ComboBoxSeznamOblastiChange.
    connect(ComboBoxSeznamOblasti_, &QComboBox::activated, this, [this](int i) { ComboBoxSeznamOblastiChange(i); });
    vyber->addWidget(ComboBoxSeznamOblasti_);
    QPushButton* smazat = tlacitko(stranka, "BitBtnSmazatAktivniOblast", QStringLiteral("Smazat aktivní oblast"));
    connect(smazat, &QPushButton::clicked, this, [this] { BitBtnSmazatAktivniOblastClick(); });
    vyber->addWidget(smazat);
    QPushButton* plechovkova = tlacitko(stranka, "ButtonPlechovkovaOblast", QStringLiteral("Plechovková oblast"));
    // Uses the same zapniRezim entry as the painting modes, passing mPlechovkovaO and true.
    connect(plechovkova, &QPushButton::clicked, this, [this] { zapniRezim(mPlechovkovaO, true); });
    vyber->addWidget(plechovkova);
    vyber->addStretch();
    radek->addLayout(vyber);

    auto* navrh = new QGroupBox(QStringLiteral("Návrh oblasti"), stranka);
    auto* mriz = new QGridLayout(navrh);
    // All six radio buttons call the same RadioButtonVolnaClick, whichever one was clicked.
    // Because they share the parent navrh, Qt keeps them mutually exclusive.
    const auto typ = [&](const char* jmeno, const QString& text, int r, int s) {
        auto* b = pojmenuj(new QRadioButton(text, navrh), jmeno);
        connect(b, &QRadioButton::clicked, this, [this] { RadioButtonVolnaClick(); });
        mriz->addWidget(b, r, s);
        return b;
    };
    RadioButtonObdelnikova_ = typ("RadioButtonObdelnikova", QStringLiteral("Obdélníková"), 0, 0);
    RadioButtonKruhova_ = typ("RadioButtonKruhova", QStringLiteral("Kruhová"), 1, 0);
    RadioButtonVolna_ = typ("RadioButtonVolna", QStringLiteral("Volná"), 2, 0);
    RadioButtonKrivka_ = typ("RadioButtonKrivka", QStringLiteral("Křivka"), 0, 1);
    RadioButtonSklonDeg_ = typ("RadioButtonSklonDeg", QStringLiteral("Sklon Deg"), 1, 1);
    RadioButtonSklonPiRad_ = typ("RadioButtonSklonPiRad", QStringLiteral("Sklon PI Rad"), 2, 1);
    // setChecked does not emit clicked, so the default choice does not run RadioButtonVolnaClick
    // at startup.
    RadioButtonObdelnikova_->setChecked(true);
    EditSklon_ = edit(navrh, "EditSklon", QStringLiteral("0"));
    // editingFinished fires on Enter or when the edit loses focus.
    connect(EditSklon_, &QLineEdit::editingFinished, this, [this] { EditSklonExit(); });
    mriz->addWidget(new QLabel(QStringLiteral("Sklon"), navrh), 0, 2);
    mriz->addWidget(EditSklon_, 0, 3);
    EditNazevOblasti_ = edit(navrh, "EditNazevOblasti", QString(), 110);
    mriz->addWidget(new QLabel(QStringLiteral("Název:"), navrh), 1, 2);
    mriz->addWidget(EditNazevOblasti_, 1, 3);
    QPushButton* navrhnout = tlacitko(navrh, "BitBtnNavrhnoutOblast", QStringLiteral("Navrhnout oblast"));
    connect(navrhnout, &QPushButton::clicked, this, [this] { BitBtnNavrhnoutOblastClick(); });
    // The button spans one row and two columns, under the label and edit columns.
    mriz->addWidget(navrhnout, 2, 2, 1, 2);
    radek->addWidget(navrh);

    auto* soubory = new QVBoxLayout;
    // A pointer to a member function lets one helper wire each button to its own handler. It is
    // copied into the connect lambda and called on this.
    const auto souborove = [&](const char* jmeno, const QString& text, void (TFormMain::*handler)()) {
        QPushButton* b = tlacitko(stranka, jmeno, text);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        soubory->addWidget(b);
    };
    souborove("ButtonExportKonkretniOblasti", QStringLiteral("Export aktuální obl."),
              &TFormMain::ButtonExportKonkretniOblastiClick);
    souborove("ButtonExportOblasti", QStringLiteral("Export oblastí"), &TFormMain::ButtonExportOblastiClick);
    souborove("ButtonImportOblasti", QStringLiteral("Import oblastí"), &TFormMain::ButtonImportOblastiClick);
    soubory->addStretch();
    auto* hodnoceni = new QVBoxLayout;
    QPushButton* parametry = tlacitko(stranka, "BitBtnParametryOblasti", QStringLiteral("Parametry oblasti"),
                                      QStringLiteral("Otevře okno s parametry aktivní oblasti"));
    connect(parametry, &QPushButton::clicked, this, [this] { BitBtnParametryOblastiClick(); });
    hodnoceni->addWidget(parametry);
    QPushButton* zarad = tlacitko(stranka, "ButtonZaradPattern", QStringLiteral("Zařaď pattern"),
                                  QStringLiteral("Vyřízne aktivní oblast jako pattern do seznamu \"Nezařazeno\" "
                                                 "na stránce Schéma"));
    connect(zarad, &QPushButton::clicked, this, [this] { ButtonZaradPatternClick(); });
    hodnoceni->addWidget(zarad);
    hodnoceni->addStretch();
    // The evaluation column is added before the file column even though it was built after it, so
    // it appears to the left.
    radek->addLayout(hodnoceni);
    radek->addLayout(soubory);
    radek->addStretch();
    return stranka;
}

// Builds the tools page: a group to create a tool, a group to select and manage tools, and the
// layout from vytvorPouzitiNastroju.
QWidget* TFormMain::vytvorStrankuNastroju()
{
    auto* stranka = new QWidget;
    QHBoxLayout* radek = radekStranky(stranka);
    auto* vytvoreni = new QGroupBox(QStringLiteral("Vytvoření nástroje"), stranka);
    auto* mriz = new QGridLayout(vytvoreni);
    EditNazevNastroje_ = edit(vytvoreni, "EditNazevNastroje", QString(), 110);
    mriz->addWidget(new QLabel(QStringLiteral("Název:"), vytvoreni), 0, 0);
    mriz->addWidget(EditNazevNastroje_, 0, 1);
    QPushButton* perceptron =
        tlacitko(vytvoreni, "ButtonVytvorPerceptron", QStringLiteral("Vícevrstvá perceptronová síť"));
    connect(perceptron, &QPushButton::clicked, this, [this] { ButtonVytvorPerceptronClick(); });
    mriz->addWidget(perceptron, 1, 0, 1, 2);
    radek->addWidget(vytvoreni);

    auto* vyber = new QGroupBox(QStringLiteral("Výběr nástroje"), stranka);
    auto* mrizV = new QGridLayout(vyber);
    ComboBoxSeznamNastroju_ = pojmenuj(new QComboBox(vyber), "ComboBoxSeznamNastroju");
    ComboBoxSeznamNastroju_->setMinimumWidth(160);
    // As on the regions page, activated reacts only to user choices, not to refills of the list.
    connect(ComboBoxSeznamNastroju_, &QComboBox::activated, this, [this](int i) { ComboBoxSeznamNastrojuChange(i); });
    // The combo box spans both columns of row 0. Below it, "Smazat nástroj" sits at (1,0) and
    // export and import share row 2.
    mrizV->addWidget(ComboBoxSeznamNastroju_, 0, 0, 1, 2);
    const auto nastrojove = [&](const char* jmeno, const QString& text, int r, int s, void (TFormMain::*handler)()) {
        QPushButton* b = tlacitko(vyber, jmeno, text);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        mrizV->addWidget(b, r, s);
    };
    nastrojove("BitBtnSmazatNastroj", QStringLiteral("Smazat nástroj"), 1, 0, &TFormMain::BitBtnSmazatNastrojClick);
    nastrojove("ButtonExportNastroju", QStringLiteral("Export nástrojů"), 2, 0, &TFormMain::ButtonExportNastrojuClick);
    nastrojove("ButtonImportNastroju", QStringLiteral("Import nástrojů"), 2, 1, &TFormMain::ButtonImportNastrojuClick);
    radek->addWidget(vyber);

    // The operations that apply the active tool to the picture.
    radek->addLayout(vytvorPouzitiNastroju(stranka));
    radek->addStretch();
    return stranka;
}

// Builds the "Režie" page as a single column of procedure and window buttons, pushed to the left
// by the final stretch.
QWidget* TFormMain::vytvorStrankuRezie()
{
    auto* stranka = new QWidget;
    QHBoxLayout* radek = radekStranky(stranka);
    auto* sloupec = new QVBoxLayout;
    // The same member-pointer wiring as on the regions page.
    const auto postupove = [&](const char* jmeno, const QString& text, void (TFormMain::*handler)()) {
        QPushButton* b = tlacitko(stranka, jmeno, text);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        sloupec->addWidget(b);
    };
    postupove("ButtonExportPostupu", QStringLiteral("Export postupu"), &TFormMain::ButtonExportPostupuClick);
    postupove("ButtonImportAAplikacePostupu", QStringLiteral("Import a aplikace postupu"),
              &TFormMain::ButtonImportAAplikacePostupuClick);
    postupove("ButtonAplikacePostupuJinehoSnimku", QStringLiteral("Aplikace postupu jiného snímku"),
              &TFormMain::ButtonAplikacePostupuJinehoSnimkuClick);
    QPushButton* kopie = tlacitko(stranka, "ButtonOtevritVNovemOkne", QStringLiteral("Otevřít v novém okně"));
    connect(kopie, &QPushButton::clicked, this, [this] { ButtonOtevritVNovemOkneClick(); });
    sloupec->addWidget(kopie);
    QPushButton* button1 = tlacitko(stranka, "Button1", QStringLiteral("Button1"));
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    sloupec->addWidget(button1);
    sloupec->addStretch();
    radek->addLayout(sloupec);
    radek->addStretch();
    return stranka;
}

// Builds the bottom row: coordinate and colour readouts, the instruction label, the zoom slider
// with its percentage edit, and the fit button.
QWidget* TFormMain::vytvorSpodniRadek()
{
    auto* spodni = new QWidget(this);
    auto* radek = new QHBoxLayout(spodni);
    radek->setContentsMargins(4, 0, 4, 0);
    // Each readout is a fixed caption followed by a value label that starts as "..." and is at
    // least 34 px wide. The label is returned so the caller can keep it.
    const auto udaj = [&](const char* jmeno, const QString& popis, const char* barva) {
        radek->addWidget(new QLabel(popis, spodni));
        auto* l = pojmenuj(new QLabel(QStringLiteral("..."), spodni), jmeno);
        l->setMinimumWidth(34);
        // A null colour leaves the style default; otherwise the colour name is placed into a CSS
        // color rule.
        if (barva)
            l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(barva)));
        radek->addWidget(l);
        return l;
    };
    LabelX_ = udaj("LabelX", QStringLiteral("X:"), nullptr);
    LabelY_ = udaj("LabelY", QStringLiteral("Y:"), nullptr);
    LabelR_ = udaj("LabelR", QStringLiteral("R:"), "red");
    LabelG_ = udaj("LabelG", QStringLiteral("G:"), "green");
    LabelB_ = udaj("LabelB", QStringLiteral("B:"), "blue");
    LabelInstrukce_ = pojmenuj(new QLabel(QStringLiteral("..."), spodni), "LabelInstrukce");
    LabelInstrukce_->setAlignment(Qt::AlignCenter);
    // Stretch 1 gives the instruction label all spare width, with its text centred in it.
    radek->addWidget(LabelInstrukce_, 1);

    TrackBarZobrazeni_ = pojmenuj(new QSlider(Qt::Horizontal, spodni), "TrackBarZobrazeni");
    // The slider has 19 positions, 0 to 18, and starts in the middle at 9.
    TrackBarZobrazeni_->setRange(0, 18);
    TrackBarZobrazeni_->setValue(9);
    // A page step of 1 makes clicks on the groove and PageUp or PageDown move one position, the
    // same as the arrow keys.
    TrackBarZobrazeni_->setPageStep(1);
    TrackBarZobrazeni_->setTickPosition(QSlider::TicksBelow);
    TrackBarZobrazeni_->setFixedWidth(150);
    // valueChanged also fires when code calls setValue, so programmatic slider moves run
    // TrackBarZobrazeniChange too.
    connect(TrackBarZobrazeni_, &QSlider::valueChanged, this, [this](int p) { TrackBarZobrazeniChange(p); });
    radek->addWidget(TrackBarZobrazeni_);
    EditUrovenZobrazeni_ = edit(spodni, "EditUrovenZobrazeni", QStringLiteral("100"), 44);
    EditUrovenZobrazeni_->setAlignment(Qt::AlignRight);
    EditUrovenZobrazeni_->setToolTip(QStringLiteral("Zvětšení v procentech (10 až 1000); Enter je použije"));
    // The edit's events pass through the window's eventFilter first.
    EditUrovenZobrazeni_->installEventFilter(this);
    radek->addWidget(EditUrovenZobrazeni_);
    radek->addWidget(new QLabel(QStringLiteral("%"), spodni));
    QPushButton* prizpusobit = tlacitko(spodni, "ButtonPrizpusobitOknu", QStringLiteral("Celý"),
                                        QStringLiteral("Přizpůsobit zvětšení oknu (Ctrl+9)"));
    // The same handler as the Ctrl+9 window action.
    connect(prizpusobit, &QPushButton::clicked, this, [this] { prizpusobOknu(); });
    radek->addWidget(prizpusobit);
    return spodni;
}

} // namespace fravo
