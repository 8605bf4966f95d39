/*
 * Builds the Tornelo window at fixed pixel positions and wires each button to its handler. A case
 * goes from ButtonNovyPripadClick (random wedge, marked picture, new shared GD_) through
 * ButtonRunGAClick (a whole run on GD_, outline drawn, convergence generation stored) to
 * ButtonSaveClick, which writes obrazek_ under a name carrying lastGenCount_. ButtonRunXTimesClick
 * repeats these three in that order with the controls disabled, stopping when the window closes or
 * a save fails. Failures are reported through zprava_ and the handler returns false instead of
 * letting the exception out.
 */
#include "testbench/form2.h"

#include "core/errors.h"
#include "core/image_io.h"
#include "core/text.h"
#include "genetic/wedge_cloud.h"
#include "testbench/drawing.h"
#include "testbench/picture_name.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <cassert>
#include <utility>

namespace fravo {

namespace {

// Each helper makes a child of rodic at the absolute geometry kde; the object name is what
// QObject::findChild matches.
QPushButton* tlacitko(QWidget* rodic, const QString& nazev, const QString& text, QRect kde)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(nazev);
    b->setGeometry(kde);
    return b;
}

QLineEdit* editor(QWidget* rodic, const QString& nazev, const QString& text, QRect kde)
{
    auto* e = new QLineEdit(text, rodic);
    e->setObjectName(nazev);
    e->setGeometry(kde);
    return e;
}

QLabel* popisek(QWidget* rodic, const QString& nazev, const QString& text, QRect kde)
{
    auto* l = new QLabel(text, rodic);
    l->setObjectName(nazev);
    l->setGeometry(kde);
    // Wrapping lets two-line captions such as "Generací beze změny:" fit the 83-pixel column in a
    // 30-pixel-high label.
    l->setWordWrap(true);
    return l;
}

} // namespace

TForm2::TForm2(QString slozkaObrazku, Zprava zprava, QWidget* parent)
    : QWidget(parent)
    , slozkaObrazku_(std::move(slozkaObrazku))
    , zprava_(std::move(zprava))
{
    setWindowTitle(QStringLiteral("GA ohraničení"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The size fits the absolute layout: the right column ends at 368 + 83 + 8 = 459, and the
    // bottom row at 330 + 25 with 18 pixels to spare.
    setFixedSize(459, 373);
    // The default message is a modal information box captioned with the window title.
    if (!zprava_)
        zprava_ = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };

    // Child widgets are owned by this window through Qt's parent chain.
    Image = popisek(this, QStringLiteral("Image"), QString(),
                    QRect(8, 8, GsirkaObrazkuTornelo, GvyskaObrazkuTornelo));
    // This label shows the picture as a pixmap, so the word wrap popisek turns on is switched off
    // again.
    Image->setWordWrap(false);
    const int x = 368;
    const int w = 83;
    ButtonNovyPripad = tlacitko(this, QStringLiteral("ButtonNovyPripad"), QStringLiteral("Nový případ"),
                                QRect(x, 8, w, 25));
    Label1 = popisek(this, QStringLiteral("Label1"), QStringLiteral("Počet bodů:"), QRect(x, 40, w, 16));
    EditPocetBodu = editor(this, QStringLiteral("EditPocetBodu"), QStringLiteral("20"), QRect(x, 57, w, 21));
    Label2 = popisek(this, QStringLiteral("Label2"), QStringLiteral("Generací beze změny:"), QRect(x, 84, w, 30));
    EditGenCount = editor(this, QStringLiteral("EditGenCount"), QStringLiteral("50"), QRect(x, 115, w, 21));
    ButtonRunGA = tlacitko(this, QStringLiteral("ButtonRunGA"), QStringLiteral("ButtonRunGA"), QRect(x, 144, w, 25));
    ButtonTestFitness = tlacitko(this, QStringLiteral("ButtonTestFitness"), QStringLiteral("Test fitness"),
                                 QRect(x, 176, w, 25));
    LabelGgenerace = popisek(this, QStringLiteral("LabelGgenerace"), QStringLiteral("..."), QRect(x, 208, w, 16));
    EditnuberOfTests = editor(this, QStringLiteral("EditnuberOfTests"), QStringLiteral("50"), QRect(8, 332, 60, 21));
    ButtonRunXTimes = tlacitko(this, QStringLiteral("ButtonRunXTimes"), QStringLiteral("Run X times"),
                               QRect(76, 330, 90, 25));
    ButtonSave = tlacitko(this, QStringLiteral("ButtonSave"), QStringLiteral("ButtonSave"), QRect(x, 330, w, 25));

    connect(ButtonNovyPripad, &QPushButton::clicked, this, [this] { ButtonNovyPripadClick(); });
    connect(ButtonRunGA, &QPushButton::clicked, this, [this] { ButtonRunGAClick(); });
    connect(ButtonTestFitness, &QPushButton::clicked, this, [this] { ButtonTestFitnessClick(); });
    connect(ButtonRunXTimes, &QPushButton::clicked, this, [this] { ButtonRunXTimesClick(); });
    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });

    // A blank picture of the full size exists before the first case, so the fallback GD_ below can
    // be built from it when that case fails.
    obrazek_ = Bitmap(GsirkaObrazkuTornelo, GvyskaObrazkuTornelo, GbarvaPozadi);
    if (!ButtonNovyPripadClick()) {
        // The default "20" always converts; only an engine failure lands here, and a
        // window without a case would have nothing to run on.
        GD_ = std::make_shared<const TGlobalData>(TSeznamOblasti{}, obrazek_, ProgramRules::Tornelo);
    }
}

// The run's individuals share GD; both go with their owners, the run last.
TForm2::~TForm2() = default;

std::optional<int32_t> TForm2::celeCislo(const QLineEdit* edit)
{
    try {
        // A non-integer text throws ChybaKonverze, whose text becomes the message shown.
        return textNaCele(edit->text());
    } catch (const ChybaKonverze& e) {
        zprava_(e.zprava());
        return std::nullopt;
    }
}

bool TForm2::ButtonNovyPripadClick()
{
    const auto n = celeCislo(EditPocetBodu);
    if (!n)
        return false;
    try {
        // Everything is built in locals first; GD_ and obrazek_ change only after every step
        // succeeded, so a throw keeps the old case and its picture together.
        TSeznamOblasti SeznamOblasti = nahodnyKlin(*n, GsirkaObrazkuTornelo, GvyskaObrazkuTornelo);
        Bitmap obrazek = obrazekBodu(SeznamOblasti, GsirkaObrazkuTornelo, GvyskaObrazkuTornelo);
        // The last run keeps its own reference to the old case.
        GD_ = std::make_shared<const TGlobalData>(std::move(SeznamOblasti), obrazek, ProgramRules::Tornelo);
        obrazek_ = std::move(obrazek);
    } catch (const Chyba& e) {
        zprava_(e.zprava());
        return false;
    }
    zobrazObrazek();
    return true;
}

bool TForm2::ButtonRunGAClick(bool zDavky)
{
    const auto g = celeCislo(EditGenCount);
    if (!g)
        return false;
    assert(GD_ != nullptr);
    // The old run is released before the new one starts, so two populations are never held at
    // once; after a throw handle_ stays null and ButtonTestFitnessClick does nothing.
    handle_.reset();
    try {
        handle_ = spustBehTornelo(GD_, *g);
    } catch (const Chyba& e) {
        zprava_(e.zprava());
        return false;
    }
    vykresliHranice(handle_->nejlepsiJedinec()->getChromozom());
    // With g = 50 and a run that stopped after 73 generations this is 23, the number
    // ButtonSaveClick puts into the file name.
    lastGenCount_ = generaceKonvergence(*handle_, *g);
    if (!zDavky)
        zprava_(QStringLiteral("Počet generací: ") + QString::number(handle_->pocGeneraci()));
    return true;
}

void TForm2::ButtonRunXTimesClick()
{
    const auto k = celeCislo(EditnuberOfTests);
    if (!k)
        return;
    // Events are processed between runs so the window repaints and can be closed; the
    // buttons stay disabled meanwhile so that no click starts a second batch inside
    // this one.
    povolOvladani(false);
    // closeEvent sets zavreno_; clearing it here keeps an earlier close from ending a new batch at
    // once.
    zavreno_ = false;
    for (int32_t i = 0; i < *k && !zavreno_; ++i) {
        ButtonNovyPripadClick();
        ButtonRunGAClick(true);
        // A picture that cannot be written would fail the same way on every run.
        if (!ButtonSaveClick())
            break;
        // This is where a close request is handled, setting zavreno_ for the loop condition to see
        // before the next run.
        QApplication::processEvents();
    }
    povolOvladani(true);
    // After a close the window is going away, so no final message is shown.
    if (!zavreno_)
        zprava_(QStringLiteral("Hotovo"));
}

bool TForm2::ButtonSaveClick()
{
    try {
        // vychoziSlozkaObrazku creates the folder and throws ChybaSouboru when it cannot, which
        // the catch below reports.
        const QString slozka = slozkaObrazku_.isEmpty() ? vychoziSlozkaObrazku() : slozkaObrazku_;
        const QString nazev = nazevObrazkuVCase(QDateTime::currentDateTime(), QLocale::system(), lastGenCount_);
        // Runs of one batch often end within the same second with the same generation;
        // a free name keeps every run's picture instead of overwriting the previous one.
        posledniObrazek_ = ulozObrazek(QDir(slozka).filePath(nazev), obrazek_, false);
    } catch (const Chyba& e) {
        zprava_(e.zprava());
        return false;
    }
    return true;
}

void TForm2::ButtonTestFitnessClick()
{
    if (!handle_)
        return;
    QLocale locale = QLocale::system();
    // The fitness is shown with up to 15 significant digits in the system locale's decimal sign,
    // without group separators.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    zprava_(locale.toString(handle_->nejlepsiJedinec()->getFitnessValue(), 'g', 15));
}

void TForm2::vykresliHranice(const TSeznamBool& chromozom)
{
    assert(GD_ != nullptr);
    TSeznamInt poradi;
    // Only the picture is kept; the order drawn is discarded.
    obrazek_ = obrazekHranice(*GD_, chromozom, poradi);
    zobrazObrazek();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // The flag is set before the base class handles the event, so a batch loop sees it as soon as
    // processEvents returns.
    zavreno_ = true;
    QWidget::closeEvent(event);
}

void TForm2::zobrazObrazek()
{
    Image->setPixmap(QPixmap::fromImage(obrazek_.naQImage()));
}

void TForm2::povolOvladani(bool povolit)
{
    // The labels are left enabled; every button and edit field is switched.
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonNovyPripad, ButtonRunGA, ButtonTestFitness,
                                                      ButtonRunXTimes, ButtonSave, EditPocetBodu, EditGenCount,
                                                      EditnuberOfTests})
        w->setEnabled(povolit);
}

} // namespace fravo
