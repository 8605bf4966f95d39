// The plot of "Oblast v sekvenci": the directions of both lines and the axis and the
// opening against the frame number, shown with Qt Charts and exported as PNG or SVG
// drawn by the engine (the same picture the headless evaluation writes).
#include "ui/oblast_v_sekvenci_window.h"

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "evaluation/region_sequence_export.h"

#include <QFileInfo>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace fravo {

// Rebuilds the chart from prubehOblasti(data_) as four series in the order deg1, deg2, degO,
// rozevreni, named from GnazvyRadPrubehu. dataGrafu reads them back by that same index.
void TFormOblastVSekvenci::vykresliGraf()
{
    const std::vector<BodPrubehu> data = prubehOblasti(data_);
    auto* graf = new QChart;
    graf->setTitle(QStringLiteral("Směry přímek a rozevření podle snímku"));
    auto* osaX = new QValueAxis;
    osaX->setTitleText(QStringLiteral("Snímek"));
    osaX->setLabelFormat(QStringLiteral("%d"));
    auto* osaY = new QValueAxis;
    osaY->setTitleText(QStringLiteral("°"));
    graf->addAxis(osaX, Qt::AlignBottom);
    graf->addAxis(osaY, Qt::AlignLeft);
    // The Y range starts as 0..1, so it always includes that span. For example, values from 12.3
    // to 47.8 give a range of 0..48, and a low of -5.2 gives a floor of -6.
    double yMin = 0, yMax = 1;
    for (int r = 0; r < 4; ++r) {
        auto* rada = new QLineSeries;
        rada->setName(QString::fromUtf8(GnazvyRadPrubehu[r]));
        rada->setPointsVisible(true);
        for (const BodPrubehu& b : data) {
            const double y = r == 0 ? b.deg1 : r == 1 ? b.deg2 : r == 2 ? b.degO : b.rozevreni;
            rada->append(b.snimek, y);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
        graf->addSeries(rada);
        rada->attachAxis(osaX);
        rada->attachAxis(osaY);
    }
    // An empty sequence still gets an X range of 1..2, and a single frame, say frame 7, gets 7..8,
    // so the axis never has zero width.
    const int prvni = data.empty() ? 1 : data.front().snimek;
    osaX->setRange(prvni, data.empty() ? 2 : std::max(data.back().snimek, prvni + 1));
    osaY->setRange(std::floor(yMin), std::ceil(yMax));
    // The previous chart is deleted only after the view holds the new one, so the view never
    // points at a freed chart.
    QChart* stary = graf_->chart();
    graf_->setChart(graf);
    delete stary;
}

// Rebuilds the points from the chart's first four series. Every series writes its own field at the
// same index, and snimek is taken from each series in turn.
std::vector<BodPrubehu> TFormOblastVSekvenci::dataGrafu() const
{
    std::vector<BodPrubehu> data;
    const QList<QAbstractSeries*> rady = graf_->chart()->series();
    for (int r = 0; r < rady.size() && r < 4; ++r) {
        // vykresliGraf adds only QLineSeries, and the static_cast relies on that.
        const auto* rada = static_cast<const QLineSeries*>(rady[r]);
        const QList<QPointF> body = rada->points();
        data.resize(size_t(body.size()));
        for (qsizetype i = 0; i < body.size(); ++i) {
            BodPrubehu& b = data[size_t(i)];
            b.snimek = int(body[i].x());
            (r == 0 ? b.deg1 : r == 1 ? b.deg2 : r == 2 ? b.degO : b.rozevreni) = body[i].y();
        }
    }
    return data;
}

// The exported picture is drawn by the engine from prubehOblasti(data_), not grabbed from the Qt
// Charts view.
void TFormOblastVSekvenci::ButtonGrafClick(bool svg)
{
    const QString pripona = svg ? QStringLiteral("svg") : QStringLiteral("png");
    const QString maska = QStringLiteral("*.") + pripona;
    const auto vyber = ui_.vyberSouborKUlozeni({{maska, maska}}, iniDir_);
    if (!vyber)
        return;
    QString soubor = vyber->cesta;
    // The extension is added only when it is missing. The comparison ignores case, so "graf.PNG"
    // stays as it is, while "graf" becomes "graf.png".
    if (priponaSouboru(soubor).compare(pripona, Qt::CaseInsensitive) != 0)
        soubor += QLatin1Char('.') + pripona;
    // A target that is one of the evaluation's inputs is refused before any other question is
    // asked.
    if (jeVstupem(soubor, data_, vstupy_)) {
        ui_.zprava(QStringLiteral("Soubor \"%1\" je vstupem vyhodnocení, export jej nepřepíše.").arg(soubor));
        return;
    }
    // The file chooser does not ask about an existing file; the question is ours.
    if (QFileInfo::exists(soubor)
        && ui_.otazka(QStringLiteral("Soubor \"%1\" již existuje. Přejete si jej nahradit vytvářeným "
                                     "exportním souborem?")
                          .arg(soubor),
                      false)
               != Interaction::Odpoved::ano)
        return;
    // The directory is remembered once the user has settled on the file, even if the write then
    // fails.
    iniDir_ = adresarSouboru(soubor);
    const std::vector<BodPrubehu> data = prubehOblasti(data_);
    try {
        // zapisBajtyAtomicky signals failure with Chyba. Its message is shown, and the success
        // note is skipped.
        zapisBajtyAtomicky(soubor, svg ? prubehSvg(data) : prubehPng(data));
    } catch (const Chyba& e) {
        ui_.zprava(e.zprava());
        return;
    }
    ui_.zprava(QStringLiteral("Export dokončen."));
}

} // namespace fravo
