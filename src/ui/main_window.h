// TFormMain, the program's main window: every open document in a tab, the nine tool
// pages, the zoom, the palette and pen, the mouse modes that turn gestures on a
// document into regions, paint strokes and eyedropper picks, and Konfig.ini.
//
// The class is split by idea over several files:
//   main_window.cpp            start-up, shut-down, the common refresh obnovStavOkna
//   main_window_pages.cpp      the layout: menus, the pages without operations of
//                              their own, the bottom row
//   main_window_geometry.cpp   the page "Úpravy geometrie": resize, rotate, flip, shift
//   main_window_colours.cpp    the page "Úpravy barev": colour operations and filters
//   main_window_evaluation.cpp the page "Vyhodnocení": histogram and detectors
//   main_window_cuts.cpp       the cuts on "Vyhodnocení": detection and the cut window
//   main_window_documents.cpp  opening, closing, saving, tabs, undo/redo, drops
//   main_window_zoom.cpp       the zoom: levels, wheel, fit to window, typed percent
//   main_window_palette.cpp    swatches, pen shape, outline thickness, painting buttons
//   main_window_mouse.cpp      the mouse modes on the document
//   main_window_regions.cpp    the page "Oblasti" and the region copy
//   main_window_tools.cpp      the page "Nástroje" and the training-pattern input
//   main_window_procedures.cpp the procedure commands of the page "Režie"
//   main_window_schema.cpp     the page "Schéma": patterns and schemas
//   main_window_konfig.cpp     Konfig.ini and the window's own Okno.ini
//   main_window_help.cpp       the user guide and "O programu"
//
// Ownership: the window owns its documents (one per tab, in tab order), the tools
// (SeznamNastroju, which outlives every document whose log points at them) and the
// widgets (through Qt's parent chain); every message, question and file choice goes
// through an Interaction, the window's own QtInteraction unless one is handed in.
#pragma once

#include "core/enums.h"
#include "core/konfigurace.h"
#include "core/lists.h"
#include "core/types.h"
#include "operations/painting/pen_stroke_index.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QWidget;

namespace fravo {

class DocumentView;
class Interaction;
class PristupKNastrojum;
class SeznamNastroju;
class Swatch;
class TFravoImage;
class TFravoPerceptronova;

class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // The program's window, answering the user through its own QtInteraction.
    explicit TFormMain(QWidget* parent = nullptr);
    // The same window talking through ui (tests, scripted runs); ui must outlive it.
    explicit TFormMain(Interaction& ui, QWidget* parent = nullptr);
    // Runs the shut-down when the window was never closed.
    ~TFormMain() override;

    // Modal choices that tests replace. A colour choice gets the swatch's colour and
    // answers the new one or nothing (cancelled); a pen-shape choice answers the
    // chosen shape or nothing.
    using VyberBarvy = std::function<std::optional<TColor>(TColor puvodni)>;
    using VyberTvaruPera = std::function<std::optional<TSeznamBodu>()>;
    void nastavVyberBarvy(VyberBarvy vyber) { vyberBarvy_ = std::move(vyber); }
    void nastavVyberTvaruPera(VyberTvaruPera vyber) { vyberTvaruPera_ = std::move(vyber); }

    // Opens a picture file in a new tab and shows it. A missing or unreadable file
    // is reported (the message names it) and opens nothing; returns whether it opened.
    bool otevriSoubor(const QString& cesta);

    // Shut-down: closes every document, asking Ano/Ne for changed ones, and writes
    // Konfig.ini. Runs once; closing the window runs it.
    void ukonci();

    // --- the state, as the rest of the program and the tests read it
    TFravoImage* aktivImage() const { return aktivImage_; }
    // The view of the shown tab; null without a document.
    DocumentView* aktivniPohled() const;
    int pocetDokumentu() const { return int(seznamObrazku_.size()); }
    // The source of tab i: the file's path or a copy's caption.
    const QString& zdrojDokumentu(int i) const { return seznamObrazku_[size_t(i)].zdroj; }
    QString titulekDokumentu(int i) const;
    TCoSeMaMalovat coSeMaMalovat() const { return coSeMaMalovat_; }
    bool malujeSe() const { return malujeSe_; }
    TColor barvaPeraL() const { return barvaPeraL_; }
    TColor barvaPeraP() const { return barvaPeraP_; }
    int tloustkaPera() const { return tloustkaPera_; }
    const TSeznamBodu& tvarPera() const { return tvarPera_; }
    double KoefZobrazeni() const { return KoefZobrazeni_; }
    const QString& vychoziAdresarLoad() const { return vychoziAdresarLoad_; }
    const QString& vychoziAdresarSave() const { return vychoziAdresarSave_; }
    const TKonfigurace& konfigurace() const { return konfigurace_; }
    const QString& nazevSouboru() const { return nazevSouboru_; }
    // The tools known to the running program, the active one and the one being made.
    const SeznamNastroju& nastroje() const { return *nastroje_; }

    // The common refresh after anything that changes the active document or ends a
    // gesture: drops an armed mode with its previews, resets the edits, sizes the
    // view to the zoom, refills the region or tool list when its page is shown and
    // discards a tool whose patterns were not all clicked in.
    void obnovStavOkna();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Dokument {
        QString zdroj; // the seznamObrazku string
        std::unique_ptr<TFravoImage> doc;
        DocumentView* pohled = nullptr; // owned by its tab
    };

    void vytvorOkno(); // the start-up sequence, shared by both constructors

    // --- layout (main_window_pages.cpp)
    void vytvorMenu();
    void vytvorStranky();
    QWidget* vytvorStrankuGeometrie();
    QWidget* vytvorStrankuBarev();
    QWidget* vytvorStrankuMalovani();
    QWidget* vytvorStrankuOblasti();
    QWidget* vytvorStrankuNastroju();
    QWidget* vytvorStrankuRezie();
    QWidget* vytvorStrankuSchematu();
    QWidget* vytvorStrankuVyhodnoceni();
    QWidget* vytvorSpodniRadek();

    // --- the page "Úpravy geometrie" (main_window_geometry.cpp)
    // The size edits after "Procenta" or "Rozměry": 100 % or the active region's size.
    void nastavRozmeryEditu();
    // A size edit whose text is no number gets the default of the unit; false when
    // dimensions have no region to take it from.
    bool overRozmer(QLineEdit* e, bool sirka);
    // Checks the leading edit and, with "Zachovat poměr stran", derives the other.
    void uplatniPomerStran(bool sirkaVede);
    void EditRoztahnoutExit(bool sirka);
    void BitBtnZmenitVelikostClick();
    void EditUhelExit();
    void ButtonOtocitLibClick();
    void BitBtnPreklopitClick();
    void EditPosunoutExit(QLineEdit* e);
    void ButtonPosunoutClick();

    // --- the page "Úpravy barev" (main_window_colours.cpp)
    // Runs an operation on the shown document, if any; failures become messages.
    void provedOperaci(const std::function<void(TFravoImage&)>& operace);
    void BitBtnUpravJasKontrastClick();

    // --- the page "Vyhodnocení" (main_window_evaluation.cpp)
    // provedOperaci for an operation that may make a region: when the active family
    // changed, the page "Oblasti" is shown; then the refresh.
    void doOblasti(const std::function<void(TFravoImage&)>& operace);
    void BitBtnHistogramClick();
    void ButtondetekceBublinkyClick();
    void BitBtnNelinearniHranovyDetektorClick();
    // Synthetic fringes (main_window_interferogram.cpp).
    void BitBtnVytvorInterferogramClick();
    // Merging two open pictures into a new page (main_window_merge.cpp).
    void BitBtnSloucitSObrClick();
    // main_window_cuts.cpp
    void ButtonDetekceVRezechClick();
    void BitBtnVyhodnoceniRezuClick();

    // --- documents (main_window_documents.cpp)
    void OOtevritObrazekClick();
    void OUlozitClick();
    void OUlozitJakoClick();
    void OZavritClick();
    void ZpetClick();
    void VpredClick();
    void PageControlImagesChange(int index);
    void PageControlMenuOperaceChange(int index);
    void TrackBarZobrazeniChange(int pozice);
    // Appends a tab with doc and makes it the active document.
    void pridejDokument(std::unique_ptr<TFravoImage> doc, const QString& zdroj, const QString& titulek);
    // Closes the shown document; the question offers Storno only from the menu.
    // false when it stayed open.
    bool zavriAktivni(bool zMenu);
    bool uloz(bool zeptatSeNaCestu);
    void nastavZobrazeni();

    // --- the menu "Nápověda" (main_window_help.cpp)
    void HelpClick();
    void OProgramuClick();

    // --- zoom (main_window_zoom.cpp)
    // Sets the zoom (clamped to 10 … 1000 %, whole percent) keeping the picture point
    // under kotva (view-port coordinates; the middle without one) where it is.
    void zmenZobrazeni(double procenta, std::optional<QPoint> kotva);
    // One level of the track bar in or out (smer > 0: in) from the present zoom.
    void krokZobrazeni(int smer, std::optional<QPoint> kotva);
    // The largest whole percentage that shows the whole picture.
    void prizpusobOknu();
    void EditUrovenZobrazeniExit();
    void obnovTitulek();

    // --- palette and pen (main_window_palette.cpp)
    QWidget* vytvorPaletu();
    QWidget* vytvorNastrojeMalovani();
    void ImageBarvaPaletyMouseDown(Swatch* vzorek, Qt::MouseButton tlacitko);
    void ImageBVDblClick(Swatch* vzorek);
    void ImageTvarPeraClick();
    void EditTloustkaObrysuExit();
    void namalujTlacitkem(const std::function<void(TFravoImage&)>& operace);
    TColor barvaVnitrku() const;

    // --- mouse modes (main_window_mouse.cpp)
    void zapniRezim(TCoSeMaMalovat rezim, bool celySnimek);
    void ObrazekMouseDown(Qt::MouseButton tlacitko, QPoint pozice);
    void ObrazekMouseMove(QPoint pozice);
    // The position and colour of the pixel at a view position in the bottom row.
    void ukazUdajeBodu(QPoint pozice);
    void ObrazekMouseUp(Qt::MouseButton tlacitko, QPoint pozice);
    void ObrazekMouseLeave();
    // The gesture's end at image pixel (x, y).
    void ukonciGesto(int32_t x, int32_t y);
    TBod bodObrazu(QPoint pozice) const;

    // --- regions (main_window_regions.cpp)
    void naplnSeznamOblasti();
    void BitBtnNavrhnoutOblastClick();
    void RadioButtonVolnaClick();
    void ComboBoxSeznamOblastiChange(int index);
    void BitBtnSmazatAktivniOblastClick();
    void ButtonExportKonkretniOblastiClick();
    void ButtonExportOblastiClick();
    void ButtonImportOblastiClick();
    void BitBtnParametryOblastiClick();
    void ButtonOtevritVNovemOkneClick();
    void Button1Click();
    void EditSklonExit();

    // --- tools (main_window_tools.cpp)
    void naplnSeznamNastroju();
    void ButtonVytvorPerceptronClick();
    void BitBtnSmazatNastrojClick();
    void ButtonExportNastrojuClick();
    void ButtonImportNastrojuClick();
    void ComboBoxSeznamNastrojuChange(int index);
    // A click in the pattern mode: the left button adds a pattern at (x, y), any
    // other takes the last one back.
    void zadejVzor(Qt::MouseButton tlacitko, int32_t x, int32_t y);

    // --- operations with the active tool (main_window_tool_ops.cpp)
    QLayout* vytvorPouzitiNastroju(QWidget* stranka);
    // The active tool as the list shares it with records; null without one.
    std::shared_ptr<const TFravoPerceptronova> sdilenyAktivNastroj() const;
    void BitBtnAplikovatNastrojClick();
    void BitBtnNastrojovaDetekceClick();
    void ButtonSpojitaDetekceClick();
    // "Nástrojově" of "Změnit velikost"; false, after the message, without an active tool.
    bool zmenitVelikostNastrojove(double koefX, double koefY);

    // --- patterns and schemas (main_window_schema.cpp); the page is built there too
    struct StavSchemat;
    void ButtonZaradPatternClick();
    void presunPattern(int cil);
    void ButtonSchemaSmazatPatternClick();
    void ButtonSchemaNacistRefBMPClick();
    void ButtonSchemaNacistRefPatternClick();
    void ButtonSchemaVytvorClick();
    void ButtonSchemaExportClick();
    void ButtonSchemaImportClick();
    void BitBtnSmazatAktivSchemaClick();
    void ButtonAplikovatSchemaClick();

    // --- procedures (main_window_procedures.cpp)
    void ButtonExportPostupuClick();
    void ButtonImportAAplikacePostupuClick();
    void ButtonAplikacePostupuJinehoSnimkuClick();

    // --- sequences (main_window_sequence_page.cpp)
    QWidget* vytvorStrankuSekvence();
    void OOtevritSlozkuSnimkuClick();
    void OOtevritVideoClick();
    void ButtonParametryOblastiVSekvenciClick(); // main_window_shape_sequence.cpp

    // --- Konfig.ini (main_window_konfig.cpp)
    void nactiKonfiguraci();
    void ulozKonfiguraci();
    // The window's size, place and shown page, in Okno.ini beside Konfig.ini.
    QString cestaStavuOkna() const;
    void nactiStavOkna();
    void ulozStavOkna();

    // Runs a handler's work; a recoverable failure becomes a message.
    void proved(const std::function<void()>& prace);

    // --- fields
    std::unique_ptr<Interaction> vlastniUi_;
    Interaction& ui_;
    TFravoImage* aktivImage_ = nullptr;
    TKonfigurace konfigurace_;
    TCoSeMaMalovat coSeMaMalovat_ = mNic;
    bool malujeSe_ = false;
    int32_t pocX_ = 0, pocY_ = 0;
    int32_t predchX_ = 0, predchY_ = 0;
    TColor barvaPeraL_ = 0;
    TColor barvaPeraP_ = 0xFFFFFF;
    TColor barvaPeraPouzivana_ = 0;
    int tloustkaPera_ = 1;
    TSeznamBodu tvarPera_;
    // Keeps a long stroke's duplicate check constant-time per stamped point.
    PenStrokeIndex indexTahu_;
    QString nazevSouboru_;
    QString vychoziAdresarLoad_;
    QString vychoziAdresarSave_;
    double KoefZobrazeni_ = 1.0;
    // Declared before the documents so that they go first: their logs point at tools.
    std::unique_ptr<SeznamNastroju> nastroje_;
    std::unique_ptr<PristupKNastrojum> pristupKNastrojum_; // procedures' view of nastroje_
    std::vector<Dokument> seznamObrazku_;
    // The patterns, the reference picture and the schemas of the page "Schéma".
    std::shared_ptr<StavSchemat> schemata_;
    bool ukonceno_ = false;
    VyberBarvy vyberBarvy_;
    VyberTvaruPera vyberTvaruPera_;

    // --- controls, children of the window
    QTabWidget* PageControlMenuOperace_ = nullptr;
    QTabWidget* PageControlImages_ = nullptr;
    QLabel* LabelX_ = nullptr;
    QLabel* LabelY_ = nullptr;
    QLabel* LabelR_ = nullptr;
    QLabel* LabelG_ = nullptr;
    QLabel* LabelB_ = nullptr;
    QLabel* LabelInstrukce_ = nullptr;
    QSlider* TrackBarZobrazeni_ = nullptr;
    QLineEdit* EditUrovenZobrazeni_ = nullptr;

    Swatch* ImageBL_ = nullptr;
    Swatch* ImageBR_ = nullptr;
    Swatch* ImageBK_ = nullptr;
    std::array<Swatch*, 10> ImagesStandardniBarvy_{};
    std::array<Swatch*, 7> ImagesVlastniBarvy_{};
    QLabel* ImageTvarPera_ = nullptr;
    QLineEdit* EditTloustkaObrysu_ = nullptr;
    QRadioButton* RadioButtonVypln_ = nullptr;

    QLineEdit* EditRoztahnoutVodorovne_ = nullptr;
    QLineEdit* EditRoztahnoutSvisle_ = nullptr;
    QRadioButton* RadioButtonProcenta_ = nullptr;
    QRadioButton* RadioButtonRozmery_ = nullptr;
    QCheckBox* CheckBoxZachovatPomerStran_ = nullptr;
    QRadioButton* RadioButtonOstre_ = nullptr;
    QRadioButton* RadioButtonVyhlazene_ = nullptr;
    QRadioButton* RadioButtonNastrojove_ = nullptr;
    QRadioButton* RadioButtonHranovouDetekci_ = nullptr;
    QRadioButton* RadioButtonCanny_ = nullptr;
    QLineEdit* EditUhel_ = nullptr;
    QRadioButton* RadioButtonStupne_ = nullptr;
    QCheckBox* CheckBoxZahladitOtoc_ = nullptr;
    QRadioButton* RadioButtonVO_ = nullptr;
    QLineEdit* EditPosunoutVodorovne_ = nullptr;
    QLineEdit* EditPosunoutSvisle_ = nullptr;
    QLineEdit* EditJas_ = nullptr;
    QLineEdit* EditKontrast_ = nullptr;
    QRadioButton* RadioButtonTriSlozky_ = nullptr;
    QRadioButton* RadioButtonNHDMax_ = nullptr;
    QRadioButton* RadioButtonNHDCom_ = nullptr;
    QLineEdit* EditKoefZvyHranNHF_ = nullptr;

    QComboBox* ComboBoxSeznamOblasti_ = nullptr;
    QRadioButton* RadioButtonObdelnikova_ = nullptr;
    QRadioButton* RadioButtonKruhova_ = nullptr;
    QRadioButton* RadioButtonVolna_ = nullptr;
    QRadioButton* RadioButtonKrivka_ = nullptr;
    QRadioButton* RadioButtonSklonDeg_ = nullptr;
    QRadioButton* RadioButtonSklonPiRad_ = nullptr;
    QLineEdit* EditSklon_ = nullptr;
    QLineEdit* EditNazevOblasti_ = nullptr;
    QWidget* TabSheetOblasti_ = nullptr;
    QPushButton* BitBtnZmenitVelikost_ = nullptr;
    QPushButton* ButtonOtocitLib_ = nullptr;
    QPushButton* ButtonPosunout_ = nullptr;

    QLineEdit* EditNazevNastroje_ = nullptr;
    QComboBox* ComboBoxSeznamNastroju_ = nullptr;
    QWidget* TabSheetNastroje_ = nullptr;
    QDialog* oknoNapovedy_ = nullptr; // the user guide, made on first use
};

} // namespace fravo
