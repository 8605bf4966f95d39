/*
 * Shows a dialog that previews a video frame by frame and lets the user choose a range of frames
 * and the step between them. The VideoReader opened in the constructor supplies the frame count,
 * the frame rate and the decoded frames. A QTimer moves the preview on one frame per tick through
 * ukaz, which the player buttons also call. The range edits and the anchor and mode radio buttons
 * all lead to prepocitej, which passes their texts to the free function fravo::prepocitej and
 * writes the normalized result back to the edits and to PocFrame, KoncFrame and diference. go runs
 * the dialog modally and copies those three fields out.
 */
#include "ui/parametry_videa_dialog.h"

#include "sequence/video_reader.h"
#include "ui/ok_storno_buttons.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fravo {

// Enabled edits recompute the whole range whenever editing finishes (Enter or losing focus).
// Disabled ones, such as the total and the current frame, only show values and get no connection.
QLineEdit* TFormParametryVidea::edit(const char* jmeno, const QString& text, bool povolen)
{
    auto* e = new QLineEdit(text, this);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setEnabled(povolen);
    if (povolen)
        connect(e, &QLineEdit::editingFinished, this, [this] { prepocitej(); });
    return e;
}

// video_ is created in the initializer list, before any widget, so a video that cannot be opened
// fails construction before the layout is built.
TFormParametryVidea::TFormParametryVidea(const QString& cesta, QWidget* parent)
    : QDialog(parent)
    , video_(std::make_unique<VideoReader>(cesta))
{
    setObjectName(QStringLiteral("FormParametryVidea"));
    setWindowTitle(QStringLiteral("Parametry rozložení videa"));
    resize(405, 392);
    setMinimumSize(405, 392);
    // The frame count is used three times: as the total, as the default upper boundary and as the
    // default number of frames.
    const QString delka = QString::number(video_->pocetSnimku());
    auto* sloupec = new QVBoxLayout(this);

    auto* horni = new QFormLayout;
    EditCelkemFramu_ = edit("EditCelkemFramu", delka, false);
    EditAktFram_ = edit("EditAktFram", QStringLiteral("1"), false);
    horni->addRow(QStringLiteral("Celkový počet snímků"), EditCelkemFramu_);
    horni->addRow(QStringLiteral("Aktuální snímek"), EditAktFram_);
    sloupec->addLayout(horni);

    // The preview: the frame fitted into the panel with the video's proportions.
    obraz_ = new QLabel(this);
    obraz_->setObjectName(QStringLiteral("PanelRun"));
    obraz_->setMinimumSize(240, 150);
    obraz_->setAlignment(Qt::AlignCenter);
    sloupec->addWidget(obraz_, 1);
    auto* prehravac = new QHBoxLayout;
    // The player buttons do not auto-default, so pressing Enter in an edit is not taken by a
    // player button that last had focus.
    const auto tlacitko = [&](const char* jmeno, const QString& text, void (TFormParametryVidea::*akce)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, akce] { (this->*akce)(); });
        prehravac->addWidget(b);
    };
    tlacitko("ButtonPlay", QStringLiteral("▶"), &TFormParametryVidea::play);
    tlacitko("ButtonPause", QStringLiteral("❚❚"), &TFormParametryVidea::pause);
    tlacitko("ButtonStop", QStringLiteral("■"), &TFormParametryVidea::stop);
    tlacitko("ButtonStep", QStringLiteral("▶|"), &TFormParametryVidea::step);
    tlacitko("ButtonBack", QStringLiteral("|◀"), &TFormParametryVidea::back);
    sloupec->addLayout(prehravac);

    auto* mrizka = new QGridLayout;
    RadioButtonUkotvitPocatek_ = new QRadioButton(QStringLiteral("Ukotvit počátek"), this);
    RadioButtonUkotvitPocatek_->setObjectName(QStringLiteral("RadioButtonUkotvitPocatek"));
    RadioButtonUkotvitPocatek_->setChecked(true);
    RadioButtonUkotvitKonec_ = new QRadioButton(QStringLiteral("Ukotvit konec"), this);
    RadioButtonUkotvitKonec_->setObjectName(QStringLiteral("RadioButtonUkotvitKonec"));
    EditHranicniSnimekOD_ = edit("EditHranicniSnimekOD", QStringLiteral("1"));
    EditHranicniSnimekDO_ = edit("EditHranicniSnimekDO", delka);
    mrizka->addWidget(RadioButtonUkotvitPocatek_, 0, 0);
    mrizka->addWidget(RadioButtonUkotvitKonec_, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Hraniční snímek (OD)"), this), 1, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Hraniční snímek (DO)"), this), 1, 1);
    mrizka->addWidget(EditHranicniSnimekOD_, 2, 0);
    mrizka->addWidget(EditHranicniSnimekDO_, 2, 1);
    RadioButtonDiference_ = new QRadioButton(QStringLiteral("Diference"), this);
    RadioButtonDiference_->setObjectName(QStringLiteral("RadioButtonDiference"));
    RadioButtonDiference_->setChecked(true);
    RadioButtonPocetSnimku_ = new QRadioButton(QStringLiteral("Počet snímků"), this);
    RadioButtonPocetSnimku_->setObjectName(QStringLiteral("RadioButtonPocetSnimku"));
    EditDiference_ = edit("EditDiference", QStringLiteral("1"));
    EditPocetSnimku_ = edit("EditPocetSnimku", delka);
    mrizka->addWidget(RadioButtonDiference_, 3, 0);
    mrizka->addWidget(RadioButtonPocetSnimku_, 3, 1);
    mrizka->addWidget(EditDiference_, 4, 0);
    mrizka->addWidget(EditPocetSnimku_, 4, 1);
    EditPocatecniSnimek_ = edit("EditPocatecniSnimek", QString(), false);
    EditKoncovySnimek_ = edit("EditKoncovySnimek", QString(), false);
    mrizka->addWidget(new QLabel(QStringLiteral("Počáteční snímek"), this), 5, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Koncový snímek"), this), 5, 1);
    mrizka->addWidget(EditPocatecniSnimek_, 6, 0);
    mrizka->addWidget(EditKoncovySnimek_, 6, 1);
    sloupec->addLayout(mrizka);
    // The anchors are exclusive with each other, the modes with each other.
    auto* kotvy = new QButtonGroup(this);
    kotvy->addButton(RadioButtonUkotvitPocatek_);
    kotvy->addButton(RadioButtonUkotvitKonec_);
    auto* rezimy = new QButtonGroup(this);
    rezimy->addButton(RadioButtonDiference_);
    rezimy->addButton(RadioButtonPocetSnimku_);
    // Checked again now that each pair is its own group (siblings exclude each other).
    RadioButtonUkotvitPocatek_->setChecked(true);
    RadioButtonDiference_->setChecked(true);
    // Choosing an anchor recomputes the range and moves the focus to the boundary edit of the
    // anchored end: OD for the start, DO for the end.
    connect(RadioButtonUkotvitPocatek_, &QRadioButton::clicked, this, [this] {
        prepocitej();
        EditHranicniSnimekOD_->setFocus();
    });
    connect(RadioButtonUkotvitKonec_, &QRadioButton::clicked, this, [this] {
        prepocitej();
        EditHranicniSnimekDO_->setFocus();
    });
    // The mode buttons go through nastavRezim, so only the edit for the chosen mode (difference or
    // number of frames) is enabled before the recomputation.
    connect(RadioButtonDiference_, &QRadioButton::clicked, this, [this] {
        nastavRezim();
        EditDiference_->setFocus();
    });
    connect(RadioButtonPocetSnimku_, &QRadioButton::clicked, this, [this] {
        nastavRezim();
        EditPocetSnimku_->setFocus();
    });

    const TlacitkaOkStorno t = vytvorTlacitkaOkStorno(this);
    // Moving the focus to OK first makes an edit that still has focus emit editingFinished, so its
    // typed value is taken in. The explicit prepocitej then fixes the result fields before accept.
    connect(t.ok, &QPushButton::clicked, this, [this, ok = t.ok] {
        ok->setFocus();
        prepocitej();
        accept();
    });
    connect(t.storno, &QPushButton::clicked, this, &QDialog::reject);
    sloupec->addLayout(t.radek);

    casovac_ = new QTimer(this);
    // One tick per frame at the video's rate, rounded to whole milliseconds: 25 fps gives 40 ms
    // and 29.97 fps gives 33 ms. The floor of 1 keeps a very high rate from producing a 0 ms
    // interval.
    casovac_->setInterval(std::max(1, int(std::lround(1000.0 / video_->snimkovaFrekvence()))));
    // At the last frame playback pauses instead of wrapping. play starts again from frame 1.
    connect(casovac_, &QTimer::timeout, this, [this] {
        if (aktualni_ >= video_->pocetSnimku())
            pause();
        else
            ukaz(aktualni_ + 1);
    });
    // The edit states and the computed fields are set before the dialog is first shown, and the
    // preview starts on frame 1.
    nastavRezim();
    ukaz(1);
}

TFormParametryVidea::~TFormParametryVidea() = default;

int TFormParametryVidea::pocetSnimku() const
{
    return video_->pocetSnimku();
}

bool TFormParametryVidea::hraje() const
{
    return casovac_->isActive();
}

void TFormParametryVidea::ukaz(int n)
{
    // Clamping keeps step at the last frame and back at frame 1 where they are, and keeps the
    // timer from running past the end.
    aktualni_ = std::clamp(n, 1, video_->pocetSnimku());
    EditAktFram_->setText(QString::number(aktualni_));
    try {
        const QImage obraz = video_->snimek(aktualni_).naQImage();
        // The frame is scaled to the label's current size with its proportions kept. A later
        // resize takes effect only when the next frame is shown.
        obraz_->setPixmap(QPixmap::fromImage(obraz.scaled(obraz_->size(), Qt::KeepAspectRatio)));
    } catch (const Chyba&) {
        // A frame that does not decode stays blank; extraction reports it.
        obraz_->clear();
        pause();
    }
}

void TFormParametryVidea::play()
{
    // Play from the end starts over at frame 1. Otherwise the first tick would simply pause again.
    if (aktualni_ >= video_->pocetSnimku())
        ukaz(1);
    casovac_->start();
}

void TFormParametryVidea::pause()
{
    casovac_->stop();
}

void TFormParametryVidea::stop()
{
    // Stop differs from pause in that it also rewinds to frame 1.
    casovac_->stop();
    ukaz(1);
}

void TFormParametryVidea::step()
{
    // Stepping stops playback first, so the timer does not move the frame on again right after the
    // step.
    casovac_->stop();
    ukaz(aktualni_ + 1);
}

void TFormParametryVidea::back()
{
    casovac_->stop();
    ukaz(aktualni_ - 1);
}

void TFormParametryVidea::nastavRezim()
{
    // Exactly one of the two edits is editable. Its value drives the computation and the other is
    // filled in from the result.
    const bool podleDiference = RadioButtonDiference_->isChecked();
    EditDiference_->setEnabled(podleDiference);
    EditPocetSnimku_->setEnabled(!podleDiference);
    prepocitej();
}

void TFormParametryVidea::prepocitej()
{
    VstupRozsahu v;
    v.od = EditHranicniSnimekOD_->text();
    v.do_ = EditHranicniSnimekDO_->text();
    v.diference = EditDiference_->text();
    v.pocet = EditPocetSnimku_->text();
    v.podleDiference = RadioButtonDiference_->isChecked();
    v.ukotvitPocatek = RadioButtonUkotvitPocatek_->isChecked();
    // The name is qualified because, inside the member, an unqualified prepocitej would refer to
    // the member itself rather than the range calculation in namespace fravo.
    const VysledekRozsahu r = fravo::prepocitej(v);
    PocFrame = r.pocFrame;
    KoncFrame = r.koncFrame;
    diference = r.diference;
    // The boundary, difference and count edits are overwritten with the normalized values, so the
    // user sees what the computation actually accepted.
    EditHranicniSnimekOD_->setText(r.od);
    EditHranicniSnimekDO_->setText(r.do_);
    EditPocatecniSnimek_->setText(QString::number(r.pocFrame));
    EditKoncovySnimek_->setText(QString::number(r.koncFrame));
    EditDiference_->setText(QString::number(r.diference));
    EditPocetSnimku_->setText(QString::number(r.pocet));
}

bool TFormParametryVidea::go(const QString& cesta, int& aPocFrame, int& aKoncFrame, int& adiference, QWidget* parent)
{
    // The dialog lives on the stack, so its fields can still be read after exec returns, whether
    // it was accepted or rejected.
    TFormParametryVidea okno(cesta, parent);
    const bool ok = okno.exec() == QDialog::Accepted;
    aPocFrame = okno.PocFrame;
    aKoncFrame = okno.KoncFrame;
    adiference = okno.diference;
    return ok;
}

} // namespace fravo
