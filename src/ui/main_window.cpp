/*
 * Holds the main window's start-up, shut-down, common refresh and event filter. Both constructors
 * end in vytvorOkno, which creates the tools before the menus and pages, sets the pen defaults,
 * and then reads the configuration and the window state. ukonci runs once, from closeEvent or the
 * destructor: it saves the window state, closes the documents one by one and writes the
 * configuration. proved wraps handler work so that errors become messages, with the view and title
 * refreshed after.
 */
#include "ui/main_window.h"

#include "ui/document_view.h"
#include "ui/main_window_swatch.h"
#include "ui/main_window_tool_access.h"
#include "ui/qt_interaction.h"
#include "ui/vyber_tvaru_pera_dialog.h"

#include "core/data_folder.h"
#include "core/errors.h"
#include "document/fravo_image.h"
#include "neural/tool_list.h"
#include "regions/region.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

#include <exception>
#include <new>

namespace fravo {

TFormMain::TFormMain(QWidget* parent)
    : QMainWindow(parent), vlastniUi_(std::make_unique<QtInteraction>(this)), ui_(*vlastniUi_)
{
    vytvorOkno();
}

TFormMain::TFormMain(Interaction& ui, QWidget* parent)
    : QMainWindow(parent), ui_(ui)
{
    vytvorOkno();
}

TFormMain::~TFormMain()
{
    // A window destroyed without being closed still saves its state and configuration; the
    // ukonceno_ flag stops a second run after closeEvent.
    ukonci();
}

void TFormMain::vytvorOkno()
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Fravo"));
    setAcceptDrops(true);
    nastroje_ = std::make_unique<SeznamNastroju>();
    // The access object holds a reference to *nastroje_, so the tool list has to exist first.
    pristupKNastrojum_ = std::make_unique<NastrojeOkna>(*nastroje_);
    vytvorMenu();
    vytvorStranky();

    // Defaults: 100 % zoom, a one-point pen at the origin, thickness 1, left colour 0 and right
    // colour 0xFFFFFF.
    KoefZobrazeni_ = 1.0;
    tvarPera_ = {TBod{0, 0}};
    // The pen-shape image is drawn from the default shape right away.
    TFormVyberTvaruPera::VykresliTvarPera(*ImageTvarPera_, tvarPera_);
    tloustkaPera_ = 1;
    barvaPeraL_ = 0;
    barvaPeraP_ = 0xFFFFFF;

    // nazevSouboru_ holds the configuration path before nactiKonfiguraci runs.
    nazevSouboru_ = cestaKonfigurace();
    nactiKonfiguraci();

    // The swatches are coloured after the configuration is read, from the pen colours held at that
    // point.
    vybarviVzorek(*ImageBL_, barvaPeraL_);
    vybarviVzorek(*ImageBR_, barvaPeraP_);
    PageControlMenuOperace_->setCurrentIndex(0);
    nactiStavOkna();
}

void TFormMain::ukonci()
{
    if (ukonceno_)
        return;
    ukonceno_ = true;
    ulozStavOkna();
    // Each pass closes the shown document with a question that offers no Storno. When one stays
    // open, the loop stops instead of repeating on it.
    while (!seznamObrazku_.empty())
        if (!zavriAktivni(false))
            break;
    // The configuration is written even when some document stayed open.
    ulozKonfiguraci();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    ukonci();
    // The close is always accepted; ukonci never vetoes it.
    event->accept();
}

DocumentView* TFormMain::aktivniPohled() const
{
    const int i = PageControlImages_->currentIndex();
    // Index −1 means there is no tab, and an index past seznamObrazku_ has no document, so both
    // give null.
    if (i < 0 || size_t(i) >= seznamObrazku_.size())
        return nullptr;
    return seznamObrazku_[size_t(i)].pohled;
}

QString TFormMain::titulekDokumentu(int i) const
{
    return PageControlImages_->tabText(i);
}

void TFormMain::proved(const std::function<void()>& prace)
{
    try {
        prace();
    } catch (const Chyba& chyba) {
        ui_.zprava(chyba.zprava());
    } catch (const std::bad_alloc&) {
        ui_.zprava(QStringLiteral("Nedostatek paměti."));
    } catch (const std::exception& chyba) {
        ui_.zprava(QString::fromLocal8Bit(chyba.what()));
    }
    // The view and the title refresh whether the work succeeded or failed.
    if (DocumentView* pohled = aktivniPohled())
        pohled->update();
    obnovTitulek();
}

void TFormMain::obnovStavOkna()
{
    LabelInstrukce_->setText(QStringLiteral("..."));
    // Every document view drops the cursor a mouse mode may have set.
    for (const Dokument& d : seznamObrazku_)
        d.pohled->unsetCursor();
    if (coSeMaMalovat_ != mNic || malujeSe_) {
        // The shown picture is rebuilt from the state, and an outline collected so
        // far would be drawn into it again: both go.
        if (aktivImage_)
            aktivImage_->snulujHranici();
        coSeMaMalovat_ = mNic;
        malujeSe_ = false;
    }
    EditKontrast_->setText(QStringLiteral("100"));
    EditJas_->setText(QStringLiteral("0"));
    EditUhel_->setText(QStringLiteral("0"));
    // The size edits are reset from the current unit choice (100 % or the active region's size).
    nastavRozmeryEditu();
    if (aktivImage_)
        nastavZobrazeni();
    // A list is refilled only while its page is the one shown.
    if (PageControlMenuOperace_->currentWidget() == TabSheetOblasti_)
        naplnSeznamOblasti();
    if (PageControlMenuOperace_->currentWidget() == TabSheetNastroje_)
        naplnSeznamNastroju();
    // A refresh ends the pattern input: the unfinished tool goes, and with it the
    // marks of its patterns on the shown picture.
    if (nastroje_->zrusVyrobu() && aktivImage_)
        aktivImage_->aktualizujImage();
    EditNazevOblasti_->clear();
    EditNazevNastroje_->clear();
    EditSklon_->setText(QStringLiteral("0"));
    if (DocumentView* pohled = aktivniPohled())
        pohled->update();
    obnovTitulek();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the pen-shape image opens the shape choice and is consumed.
    if (watched == ImageTvarPera_ && event->type() == QEvent::MouseButtonPress) {
        ImageTvarPeraClick();
        return true;
    }
    if (watched == EditTloustkaObrysu_ && event->type() == QEvent::FocusOut) {
        // Switching to another window or opening the edit's menu is not leaving it.
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(event)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            EditTloustkaObrysuExit();
        // The event is not consumed, so the edit still handles its own focus loss.
        return false;
    }
    // Only the document views' view-ports zoom; a wheel over an edit stays the edit's.
    if (event->type() == QEvent::Wheel && watched->parent()
        && watched->parent()->objectName() == QLatin1String("ScrollBox")) {
        const auto* kolecko = static_cast<QWheelEvent*>(event);
        // Without Ctrl, or with only horizontal wheel movement, the event goes on to ordinary
        // scrolling.
        if (!(kolecko->modifiers() & Qt::ControlModifier) || kolecko->angleDelta().y() == 0)
            return false;
        // Each wheel event moves one zoom level whatever its size: a delta of 240 moves one level
        // in, just like 120.
        krokZobrazeni(kolecko->angleDelta().y() > 0 ? 1 : -1, kolecko->position().toPoint());
        return true;
    }
    if (watched == EditUrovenZobrazeni_ && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        // Enter in the zoom edit applies the typed percentage and goes no further.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            EditUrovenZobrazeniExit();
            return true;
        }
        return false;
    }
    // Every remaining case concerns Enter alone.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int klavesa = static_cast<QKeyEvent*>(event)->key();
    if (klavesa != Qt::Key_Return && klavesa != Qt::Key_Enter)
        return false;
    // Enter in an edit of a geometry group finishes the edit and starts the group's
    // operation, as if its button were pressed.
    if (watched == EditUhel_) {
        EditUhelExit();
        ButtonOtocitLib_->click();
        return true;
    }
    if (watched == EditRoztahnoutVodorovne_ || watched == EditRoztahnoutSvisle_) {
        EditRoztahnoutExit(watched == EditRoztahnoutVodorovne_);
        BitBtnZmenitVelikost_->click();
        return true;
    }
    if (watched == EditPosunoutVodorovne_ || watched == EditPosunoutSvisle_) {
        // The cast holds because watched is one of the two shift edits.
        EditPosunoutExit(static_cast<QLineEdit*>(watched));
        ButtonPosunout_->click();
        return true;
    }
    return false;
}

} // namespace fravo
