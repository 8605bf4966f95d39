// Documents in tabs: opening, closing with the save question, saving, undo and redo,
// switching tabs, the zoom and files dropped onto the window.
#include "ui/main_window.h"

#include "sequence/fravo_sekvence.h"

#include "ui/document_view.h"

#include "core/errors.h"
#include "core/image_io.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "core/rounding.h"
#include "core/text.h"
#include "document/fravo_image.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <array>

namespace fravo {
namespace {

// Collects local file paths from dragged data. Null data, data without URLs, or only non-local
// URLs give an empty list, and both drag handlers treat that as nothing to accept.
QStringList mistniSoubory(const QMimeData* data)
{
    QStringList soubory;
    if (!data || !data->hasUrls())
        return soubory;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            soubory.push_back(url.toLocalFile());
    return soubory;
}

} // namespace

// Opens one image file in a new tab and returns true only once the document has been added. A
// missing file shows a message and returns false. If reading or adding stops the lambda early,
// otevreno stays false, because it is set only as the last step.
bool TFormMain::otevriSoubor(const QString& cesta)
{
    bool otevreno = false;
    proved([&] {
        if (!QFileInfo(cesta).isFile()) {
            ui_.zprava(QStringLiteral("Soubor \"%1\" neexistuje.").arg(QDir::toNativeSeparators(cesta)));
            return;
        }
        const CastiCesty casti = rozdelCestu(cesta);
        // The load directory is stored before the image is read, so the next open dialog starts
        // there even when reading fails.
        vychoziAdresarLoad_ = casti.adresar;
        const Bitmap bmp = nactiObrazek(cesta);
        pridejDokument(std::make_unique<TFravoImage>(ui_, bmp, cesta), cesta, casti.jmeno);
        otevreno = true;
    });
    return otevreno;
}

void TFormMain::OOtevritObrazekClick()
{
    const std::vector<FiltrSouboru> filtry{
        {QStringLiteral("obrázky"), QStringLiteral("*.jpg *.jpeg *.bmp *.png *.JPG *.JPEG *.BMP *.PNG")}};
    const auto vyber = ui_.vyberSouborKOtevreni(filtry, vychoziAdresarLoad_);
    if (vyber)
        otevriSoubor(vyber->cesta);
}

// Wraps the view in a scroll area and connects its mouse signals to the window's handlers. The new
// document becomes active and is appended to the list before its tab is added, so aktivImage_, the
// list and the tab index all agree when obnovStavOkna runs.
void TFormMain::pridejDokument(std::unique_ptr<TFravoImage> doc, const QString& zdroj, const QString& titulek)
{
    auto* posuvnik = new QScrollArea;
    posuvnik->setObjectName(QStringLiteral("ScrollBox"));
    posuvnik->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* pohled = new DocumentView(*doc, posuvnik);
    pohled->nastavKoeficient(KoefZobrazeni_);
    posuvnik->setWidget(pohled);
    // Ctrl + wheel zooms about the pointer (see eventFilter).
    posuvnik->viewport()->installEventFilter(this);
    connect(pohled, &DocumentView::mysStisk, this, [this](Qt::MouseButton b, QPoint p) { ObrazekMouseDown(b, p); });
    connect(pohled, &DocumentView::mysPohyb, this, [this](QPoint p) { ObrazekMouseMove(p); });
    connect(pohled, &DocumentView::mysUvolneni, this, [this](Qt::MouseButton b, QPoint p) { ObrazekMouseUp(b, p); });
    connect(pohled, &DocumentView::mysOdchod, this, [this] { ObrazekMouseLeave(); });

    aktivImage_ = doc.get();
    // The list and the tabs are kept in the same order: tab i shows seznamObrazku_[i].
    // zavriAktivni and PageControlImagesChange depend on this when they index the list with a tab
    // index.
    seznamObrazku_.push_back(Dokument{zdroj, std::move(doc), pohled});
    {
        // The tab is switched to by hand below, with the document already in place.
        const QSignalBlocker ticho(PageControlImages_);
        PageControlImages_->addTab(posuvnik, titulek);
        PageControlImages_->setCurrentIndex(PageControlImages_->count() - 1);
    }
    obnovStavOkna();
}

void TFormMain::OUlozitClick()
{
    if (aktivImage_)
        uloz(false);
}

void TFormMain::OUlozitJakoClick()
{
    if (aktivImage_)
        uloz(true);
}

// Returns what the document's ulozit reports. If the lambda does not complete, the default false
// is returned.
bool TFormMain::uloz(bool zeptatSeNaCestu)
{
    bool ulozeno = false;
    proved([&] { ulozeno = aktivImage_->ulozit(zeptatSeNaCestu); });
    return ulozeno;
}

void TFormMain::OZavritClick()
{
    zavriAktivni(true);
}

// Closes the current tab. It returns false and keeps everything open when there is no tab, when a
// sequence is still working, or when the user chooses cancel at the save question. zMenu is passed
// to the question and also decides whether a failed save keeps the document.
bool TFormMain::zavriAktivni(bool zMenu)
{
    const int i = PageControlImages_->currentIndex();
    if (!aktivImage_ || i < 0)
        return false;
    if (const auto* s = dynamic_cast<const TFravoSekvence*>(aktivImage_); s && s->pracuje())
        return false;
    if (aktivImage_->upraveno()) {
        const QString otazka = QStringLiteral("Uložit \"") + PageControlImages_->tabText(i) + QStringLiteral("\"?");
        switch (ui_.otazka(otazka, zMenu)) {
        case Interaction::Odpoved::storno:
            return false;
        case Interaction::Odpoved::ano:
            // At shut-down the document goes even when it could not be saved.
            if (!uloz(false) && zMenu)
                return false;
            break;
        case Interaction::Odpoved::ne:
            break;
        }
    }

    // The view goes before its document: it refers to it.
    QWidget* stranka = PageControlImages_->widget(i);
    {
        const QSignalBlocker ticho(PageControlImages_);
        PageControlImages_->removeTab(i);
    }
    delete stranka;
    // The list entry is erased at the tab's index, which keeps tabs and list aligned. Because
    // signals were blocked, the new current tab is read back and made active by hand below.
    seznamObrazku_.erase(seznamObrazku_.begin() + i);

    const int zobrazena = PageControlImages_->currentIndex();
    // When no tab is left, the active pointer is cleared, the region combo box is emptied and only
    // the title is refreshed.
    if (zobrazena < 0) {
        aktivImage_ = nullptr;
        ComboBoxSeznamOblasti_->clear();
        ComboBoxSeznamOblasti_->setCurrentText(QString());
        obnovTitulek();
        return true;
    }
    aktivImage_ = seznamObrazku_[size_t(zobrazena)].doc.get();
    obnovStavOkna();
    return true;
}

void TFormMain::ZpetClick()
{
    if (!aktivImage_)
        return;
    proved([&] { aktivImage_->zpetUV(); });
    obnovStavOkna();
}

void TFormMain::VpredClick()
{
    if (!aktivImage_)
        return;
    proved([&] { aktivImage_->vpredUV(); });
    obnovStavOkna();
}

void TFormMain::PageControlImagesChange(int index)
{
    // Ignores indices that have no document, such as -1 from an empty tab widget.
    if (index < 0 || size_t(index) >= seznamObrazku_.size())
        return;
    // A gesture belongs to the document it started on.
    if (coSeMaMalovat_ != mNic || malujeSe_) {
        // The outline of the unfinished gesture is cleared on the old document before aktivImage_
        // moves to the new one.
        if (aktivImage_)
            aktivImage_->snulujHranici();
        coSeMaMalovat_ = mNic;
        malujeSe_ = false;
    }
    aktivImage_ = seznamObrazku_[size_t(index)].doc.get();
    obnovStavOkna();
}

// A change of the operations page refreshes the window state only while at least one document is
// open.
void TFormMain::PageControlMenuOperaceChange(int)
{
    if (!seznamObrazku_.empty())
        obnovStavOkna();
}

void TFormMain::obnovTitulek()
{
    const int i = PageControlImages_->currentIndex();
    if (!aktivImage_ || i < 0) {
        setWindowTitle(QStringLiteral("Fravo"));
        setWindowModified(false);
        return;
    }
    // "[*]" is the Qt placeholder that setWindowModified shows or hides, so the title marks
    // unsaved changes of the current document.
    setWindowTitle(PageControlImages_->tabText(i) + QStringLiteral("[*] – Fravo"));
    setWindowModified(aktivImage_->upraveno());
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted only when it carries at least one local file.
    if (!mistniSoubory(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* event)
{
    const QStringList soubory = mistniSoubory(event->mimeData());
    if (soubory.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag source waits until the drop returns: a message about a file that does
    // not open would hold it (a file manager, say) until the user answers. The files
    // open once the drop has finished.
    QTimer::singleShot(0, this, [this, soubory] {
        // The files open one after another, each in its own call, so a missing file shows its
        // message and the files after it still open.
        for (const QString& soubor : soubory)
            otevriSoubor(soubor);
    });
}

} // namespace fravo
