/*
 * Shows a histogram chart modally and reports, while the mouse is over it, the intensity and
 * counts of the bar under the pointer. The chart image is taken from GrafHistogramu once, in the
 * constructor. An event filter on the image label routes mouse moves and leaves to two handlers.
 * They rewrite three labels and, for a per-component chart, colour a small panel; placeholders
 * stand while the pointer is outside.
 */
#include "ui/histogram_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace fravo {
namespace {

// Placeholder texts shown before the mouse first enters the chart and after each time it leaves.
const char* const nevimIntenzitu = "Intenzita: ...";
const char* const nevimCelkovyPocet = "Celkový počet: ...";
const char* const nevimAktualniPocet = "Aktuální počet: ...";

} // namespace

void TFormHistogram::go(const HistogramOblasti& histogram, QWidget* parent)
{
    TFormHistogram f(histogram, parent);
    f.exec();
}

TFormHistogram::TFormHistogram(const HistogramOblasti& histogram, QWidget* parent)
    : QDialog(parent), graf_(histogram)
{
    setWindowTitle(QStringLiteral("Histogram"));

    ImageHistogram_ = new QLabel(this);
    ImageHistogram_->setObjectName(QStringLiteral("ImageHistogram"));
    ImageHistogram_->setPixmap(QPixmap::fromImage(graf_.obraz()));
    // The label takes the chart's exact size, so mouse positions on it are chart coordinates that
    // go straight to cteni.
    ImageHistogram_->setFixedSize(GrafHistogramu::sirka, graf_.vyska());
    ImageHistogram_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking delivers moves with no button held, so the readings follow the bare pointer.
    ImageHistogram_->setMouseTracking(true);
    ImageHistogram_->installEventFilter(this);

    const auto popisek = [this](const char* jmeno) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(jmeno));
        return l;
    };
    LabelIntenzita_ = popisek("LabelIntenzita");
    LabelCelkovyPocet_ = popisek("LabelCelkovyPocet");
    LabelAktualniPocet_ = popisek("LabelAktualniPocet");

    PanelSlozka_ = new QFrame(this);
    PanelSlozka_->setObjectName(QStringLiteral("PanelSlozka"));
    PanelSlozka_->setFrameShape(QFrame::Panel);
    PanelSlozka_->setFrameShadow(QFrame::Sunken);
    PanelSlozka_->setAutoFillBackground(true);
    // The colour panel is as tall as one line of label text and twice as wide.
    const int strana = LabelIntenzita_->sizeHint().height();
    PanelSlozka_->setFixedSize(2 * strana, strana);
    // The panel is shown only for a per-component chart; a grey one has no component to colour.
    PanelSlozka_->setVisible(graf_.poSlozkach());

    auto* udaje = new QHBoxLayout;
    udaje->addWidget(LabelIntenzita_, 1);
    udaje->addWidget(LabelCelkovyPocet_, 1);
    udaje->addWidget(LabelAktualniPocet_, 1);
    udaje->addWidget(PanelSlozka_);

    auto* sloupec = new QVBoxLayout(this);
    // The window keeps the fixed size of its content, so the chart is never stretched.
    sloupec->setSizeConstraint(QLayout::SetFixedSize);
    sloupec->addWidget(ImageHistogram_);
    sloupec->addLayout(udaje);

    // Fills in the placeholders and the neutral panel colour before the window first shows.
    ImageHistogramMouseLeave();
}

bool TFormHistogram::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ImageHistogram_) {
        if (event->type() == QEvent::MouseMove) {
            // The position is in the label's own coordinates, because the filter watches the
            // label.
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            ImageHistogramMouseMove(p.x(), p.y());
        } else if (event->type() == QEvent::Leave) {
            ImageHistogramMouseLeave();
        }
    }
    // Nothing is consumed here; the label still receives every event.
    return QDialog::eventFilter(watched, event);
}

void TFormHistogram::ImageHistogramMouseMove(int x, int y)
{
    const GrafHistogramu::Cteni c = graf_.cteni(x, y);
    LabelIntenzita_->setText(QStringLiteral("Intenzita: %1").arg(c.intenzita));
    LabelCelkovyPocet_->setText(QStringLiteral("Celkový počet: %1").arg(c.celkovyPocet));
    LabelAktualniPocet_->setText(QStringLiteral("Aktuální počet: %1").arg(c.aktualniPocet));
    // For a grey chart the panel is hidden, so its colour is left alone.
    if (!graf_.poSlozkach())
        return;
    QPalette p = PanelSlozka_->palette();
    // Over a separator row no component is meant: the panel is as when the mouse left.
    p.setColor(QPalette::Window, c.slozka < 0 ? palette().color(QPalette::Button) : GrafHistogramu::barvaSlozky(c.slozka));
    PanelSlozka_->setPalette(p);
}

void TFormHistogram::ImageHistogramMouseLeave()
{
    LabelIntenzita_->setText(QString::fromUtf8(nevimIntenzitu));
    LabelCelkovyPocet_->setText(QString::fromUtf8(nevimCelkovyPocet));
    LabelAktualniPocet_->setText(QString::fromUtf8(nevimAktualniPocet));
    QPalette p = PanelSlozka_->palette();
    // The panel goes back to the dialog's button colour, the same as over a separator row.
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    PanelSlozka_->setPalette(p);
}

} // namespace fravo
