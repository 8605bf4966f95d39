#include "ui/message_progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace fravo {
namespace {

constexpr int margin = 8;
constexpr int stornoWidth = 75;

// The gauge fill of the program's windows (the light inactive-caption blue).
const QColor gaugeFill(215, 228, 242);

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent, std::function<void()> onClose)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      onClose_(std::move(onClose))
{
    setWindowTitle(QStringLiteral("Průběh"));
    // Tahoma is rarely installed on Linux; Qt then picks its nearest match by itself.
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setModal(false);
    // The close button of a title bar is easy to miss, and some window managers
    // draw none: a visible button says that the work can be stopped.
    storno_ = new QPushButton(QStringLiteral("Storno"), this);
    storno_->setObjectName(QStringLiteral("ButtonStorno"));
    storno_->setAutoDefault(false);
    storno_->setFocusPolicy(Qt::NoFocus);
    connect(storno_, &QPushButton::clicked, this, &QWidget::close);
}

void ProgressDialog::placeCentred(int width, int height)
{
    setFixedSize(std::max(1, width), height + stornoRow);
    storno_->setGeometry(this->width() - margin - stornoWidth, height + 2, stornoWidth, stornoRow - 2 - margin);
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect area = s->geometry();
    move(area.x() + (area.width() - this->width()) / 2, area.y() + (area.height() - this->height()) / 2);
}

QProgressBar* ProgressDialog::addGauge(const QString& name, const QRect& place)
{
    auto* gauge = new QProgressBar(this);
    gauge->setObjectName(name);
    gauge->setGeometry(place);
    gauge->setRange(0, 1);
    gauge->setValue(0);
    gauge->setTextVisible(true);
    gauge->setAlignment(Qt::AlignCenter);
    QPalette palette = gauge->palette();
    palette.setColor(QPalette::Highlight, gaugeFill);
    gauge->setPalette(palette);
    return gauge;
}

QProgressBar* ProgressDialog::addMarquee(const QString& name, const QRect& place)
{
    auto* bar = new QProgressBar(this);
    bar->setObjectName(name);
    bar->setGeometry(place);
    bar->setRange(0, 0); // Qt's busy indicator
    bar->setTextVisible(false);
    return bar;
}

QLabel* ProgressDialog::addLabel(const QString& name, QPoint place)
{
    auto* label = new QLabel(QStringLiteral("..."), this);
    label->setObjectName(name);
    label->move(place);
    label->resize(label->width(), label->fontMetrics().height());
    return label;
}

void ProgressDialog::stretch(QWidget* control) const
{
    control->resize(std::max(0, width() - control->x() - margin), control->height());
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    // Not QDialog::closeEvent: it would route through reject(), which closes again.
    onClose_();
    event->accept();
}

void ProgressDialog::reject()
{
    // A hidden window has to mean a cancelled one, or the work would go on out of reach.
    close();
}

void showGaugeState(QProgressBar& gauge, int maximum, int position)
{
    // A range of 0..0 would turn the gauge into a busy indicator.
    const int top = std::max(1, maximum);
    gauge.setRange(0, top);
    gauge.setValue(std::clamp(position, 0, top));
}

MessageProgressWindow::MessageProgressWindow(QWidget* parent)
    : dialog_(new ProgressDialog(parent, [this] { zavri(); }))
{
    gauge_ = dialog_->addGauge(QStringLiteral("Gauge"), QRect(8, 8, 150, 30));
    marquee_ = dialog_->addMarquee(QStringLiteral("ProgressBar"), QRect(8, 14, 150, 18));
    marquee_->hide();
    labelInfo_ = dialog_->addLabel(QStringLiteral("LabelInfo"), QPoint(8, 44));
    dialog_->resize(clientWidth, clientHeight);
}

MessageProgressWindow::~MessageProgressWindow()
{
    delete dialog_.data();
}

void MessageProgressWindow::zobraz()
{
    if (!dialog_) {
        zavri();
        return;
    }
    dialog_->placeCentred(sirka(), clientHeight);
    for (QWidget* control : {static_cast<QWidget*>(gauge_), static_cast<QWidget*>(marquee_),
                             static_cast<QWidget*>(labelInfo_)})
        dialog_->stretch(control);
    showState();
    dialog_->show();
    QCoreApplication::processEvents();
}

void MessageProgressWindow::obnov()
{
    if (!dialog_) {
        zavri();
        return;
    }
    showState();
    QCoreApplication::processEvents();
}

void MessageProgressWindow::skryj()
{
    if (dialog_)
        dialog_->hide();
}

void MessageProgressWindow::showState()
{
    dialog_->setWindowTitle(titulek());
    gauge_->setVisible(!skryty());
    marquee_->setVisible(skryty());
    if (!skryty())
        showGaugeState(*gauge_, maximum(), pozice());
    labelInfo_->setText(info());
}

} // namespace fravo
