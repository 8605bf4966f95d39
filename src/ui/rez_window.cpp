/*
 * Builds the cut dialog, which draws the colour profile along the active region's outline and
 * reads out the outline pixel under the mouse. RezPoHraniciObl takes the outline from the document
 * and passes its active bitmap to TFormRez::go, which runs the dialog and writes the export folder
 * back. The check boxes redraw through nakresli, which replaces graf_ and the label's pixmap; the
 * event filter on that label turns the mouse x into an outline index for ukaz. The dialog holds
 * the bitmap by reference, so the bitmap must outlive it; go keeps that true by running the dialog
 * modally.
 */
#include "ui/rez_window.h"

#include "document/fravo_image.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace fravo {
namespace {

// The placeholder shown in every read-out when no outline pixel is under the mouse; as a
// function-local static, it is built once, on first use.
const QString& trojtecka()
{
    static const QString t = QStringLiteral("...");
    return t;
}

// A read-out label starts at the placeholder and is at least as wide as five zeros, so the layout
// does not shift as the numbers change; barva is a CSS colour name, or null for the default
// colour.
QLabel* hodnota(QWidget* rodic, const char* jmeno, const char* barva = nullptr)
{
    auto* l = new QLabel(trojtecka(), rodic);
    l->setObjectName(QLatin1String(jmeno));
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    if (barva)
        l->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(barva)));
    return l;
}

} // namespace

void RezPoHraniciObl(const TFravoImage& doc, QString& iniDir, Interaction& ui, QWidget* parent)
{
    const std::optional<TSeznamBodu> obrys = hraniceAktivniOblasti(doc);
    // Without an outline there is no region of its own, so nothing is shown.
    if (!obrys)
        return;
    TFormRez::go(doc.aktivBitmap().bmp, *obrys, iniDir, ui, doc.cestaZdroj(), parent);
}

void TFormRez::go(const Bitmap& abmp, const TSeznamBodu& aSeznamBodu, QString& aIniDir, Interaction& ui,
                  const QString& vstup, QWidget* parent)
{
    TFormRez f(abmp, aSeznamBodu, aIniDir, ui, vstup, parent);
    f.exec();
    // iniDir_ is copied back after exec whether or not anything was exported.
    aIniDir = f.iniDir();
}

TFormRez::TFormRez(const Bitmap& abmp, TSeznamBodu aSeznamBodu, QString aIniDir, Interaction& ui, QString vstup,
                   QWidget* parent)
    : QDialog(parent), bmp_(abmp), seznamBodu_(std::move(aSeznamBodu)), iniDir_(std::move(aIniDir)), ui_(ui),
      vstup_(std::move(vstup))
{
    setWindowTitle(QStringLiteral("Vyhodnocení řezu"));

    // The label has no parent yet; setWidget below hands it to the scroll area.
    ImageRez_ = new QLabel;
    ImageRez_->setObjectName(QStringLiteral("ImageRez"));
    ImageRez_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking delivers MouseMove without a pressed button, which the read-out needs.
    ImageRez_->setMouseTracking(true);
    ImageRez_->installEventFilter(this);
    ScrollBoxRez_ = new QScrollArea(this);
    ScrollBoxRez_->setObjectName(QStringLiteral("ScrollBoxRez"));
    ScrollBoxRez_->setWidget(ImageRez_);
    ScrollBoxRez_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxRez_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height fits the graph, one horizontal scroll bar and both frame edges; the vertical bar
    // is off, so the graph only scrolls sideways.
    ScrollBoxRez_->setFixedHeight(GvyskaGrafuRezu + ScrollBoxRez_->horizontalScrollBar()->sizeHint().height()
                                  + 2 * ScrollBoxRez_->frameWidth());

    const auto box = [this](const char* text, const char* jmeno, const char* barva) {
        auto* c = new QCheckBox(QLatin1String(text), this);
        c->setObjectName(QLatin1String(jmeno));
        c->setChecked(true);
        if (barva)
            c->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(barva)));
        // clicked fires only on user action; each click rebuilds the whole graph from the current
        // set of check boxes.
        connect(c, &QCheckBox::clicked, this, [this] { nakresli(); });
        return c;
    };
    CheckBoxI_ = box("I:", "CheckBoxI", nullptr);
    CheckBoxR_ = box("R:", "CheckBoxR", "red");
    CheckBoxG_ = box("G:", "CheckBoxG", "green");
    CheckBoxB_ = box("B:", "CheckBoxB", "blue");
    LabelI_ = hodnota(this, "LabelI");
    LabelR_ = hodnota(this, "LabelR", "red");
    LabelG_ = hodnota(this, "LabelG", "green");
    LabelB_ = hodnota(this, "LabelB", "blue");
    LabelX_ = hodnota(this, "LabelX");
    LabelY_ = hodnota(this, "LabelY");
    LabelIndexBodu_ = hodnota(this, "LabelIndexBodu");

    auto* hodnoty = new QGridLayout;
    int sloupec = 0;
    // Row 0 pairs each check box with its value label across columns 0 to 7; for example,
    // CheckBoxG_ sits at column 4 and LabelG_ at column 5.
    for (const auto& [c, l] : {std::pair{CheckBoxI_, LabelI_}, std::pair{CheckBoxR_, LabelR_},
                               std::pair{CheckBoxG_, LabelG_}, std::pair{CheckBoxB_, LabelB_}}) {
        hodnoty->addWidget(c, 0, sloupec);
        hodnoty->addWidget(l, 0, sloupec + 1);
        sloupec += 2;
    }
    sloupec = 0;
    // Row 1 uses the same column pairs for X, Y and the point index.
    for (const auto& [text, l] : {std::pair{"X:", LabelX_}, std::pair{"Y:", LabelY_},
                                  std::pair{"Index bodu:", LabelIndexBodu_}}) {
        hodnoty->addWidget(new QLabel(QString::fromUtf8(text), this), 1, sloupec);
        hodnoty->addWidget(l, 1, sloupec + 1);
        sloupec += 2;
    }

    auto* exportObrazku = new QPushButton(QStringLiteral("Export"), this);
    exportObrazku->setObjectName(QStringLiteral("ButtonExport"));
    // Not auto-default, so Enter in the dialog does not start an export.
    exportObrazku->setAutoDefault(false);
    // The picture export receives graf_ as nakresli last drew it.
    connect(exportObrazku, &QPushButton::clicked, this, [this] { exportGrafuRezu(ui_, graf_, iniDir_, vstup_); });
    auto* exportCSV = new QPushButton(QStringLiteral("Export CSV"), this);
    exportCSV->setObjectName(QStringLiteral("ButtonExportCSV"));
    exportCSV->setAutoDefault(false);
    exportCSV->setToolTip(QStringLiteral("Uloží index, souřadnice, intenzitu a složky R, G, B bodů řezu"));
    connect(exportCSV, &QPushButton::clicked, this,
            [this] { exportProfiluRezu(ui_, bmp_, seznamBodu_, iniDir_, vstup_); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(exportObrazku);
    tlacitka->addWidget(exportCSV);

    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(ScrollBoxRez_);
    rozlozeni->addLayout(hodnoty);
    rozlozeni->addLayout(tlacitka);

    // Drawing first gives graf_ its width, which sizes the window below.
    nakresli();
    // As wide as the graph, never narrower than the minimum; an outline longer than
    // the screen is wide scrolls instead.
    int sirka = std::max(graf_.sirka() + 22, minimalniSirka);
    // Before the window is shown, screen() may be null, and then the primary screen is used.
    // Example: a 1000-column graph asks for 1022; a screen 900 wide limits it to 900, while a
    // screen narrower than 588 still gets 588.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        sirka = std::min(sirka, std::max(minimalniSirka, s->availableGeometry().width()));
    setMinimumWidth(minimalniSirka);
    // The height comes from the layout's size hint, which the fixed scroll-area height and the
    // rows below it determine.
    resize(sirka, sizeHint().height());
}

void TFormRez::nakresli()
{
    // The four flags are passed in the order I, R, G, B.
    graf_ = grafRezu(bmp_, seznamBodu_,
                     {CheckBoxI_->isChecked(), CheckBoxR_->isChecked(), CheckBoxG_->isChecked(),
                      CheckBoxB_->isChecked()});
    // An empty graph clears the pixmap instead of being converted.
    ImageRez_->setPixmap(graf_.prazdna() ? QPixmap() : QPixmap::fromImage(graf_.naQImage()));
    // The scroll area's widget is not resizable, so the label is sized by hand, at least 1 wide so
    // an empty graph still gives a valid size.
    ImageRez_->resize(std::max(graf_.sirka(), 1), GvyskaGrafuRezu);
}

void TFormRez::ukaz(int x)
{
    // x counts pixels from the graph's left edge, one column per outline point, so it indexes
    // seznamBodu_; any x off the list blanks every read-out.
    if (x < 0 || size_t(x) >= seznamBodu_.size()) {
        for (QLabel* l : {LabelI_, LabelR_, LabelG_, LabelB_, LabelX_, LabelY_, LabelIndexBodu_})
            l->setText(trojtecka());
        return;
    }
    // bodRezu receives no check-box flags, so all four values are shown whichever channels are
    // drawn.
    const BodRezu b = bodRezu(bmp_, seznamBodu_, size_t(x));
    LabelI_->setText(QString::number(b.I));
    LabelR_->setText(QString::number(b.R));
    LabelG_->setText(QString::number(b.G));
    LabelB_->setText(QString::number(b.B));
    LabelX_->setText(QString::number(b.X));
    LabelY_->setText(QString::number(b.Y));
    LabelIndexBodu_->setText(QString::number(b.index));
}

bool TFormRez::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ImageRez_) {
        // The position is relative to the label, which moves with the scrolling, so x stays an
        // outline index while the graph is scrolled.
        if (event->type() == QEvent::MouseMove)
            ukaz(int(static_cast<QMouseEvent*>(event)->position().x()));
        else if (event->type() == QEvent::Leave)
            ukaz(-1);
    }
    // No event is consumed here.
    return QDialog::eventFilter(watched, event);
}

} // namespace fravo
