// A region evaluated across the frames of a sequence: the stream parameters of every
// frame, resultant lines of the chosen frames and the spread of the frames'
// directions around them. The stages run in order (origins, boundary sides, lines,
// resultant); each stage applies to every frame, chosen or not, and makes the later
// stages unknown again.
#pragma once

#include "evaluation/region_parameters.h"
#include "evaluation/region_track_reader.h"

#include <QString>

#include <vector>

namespace fravo {

class TFormMessageProgress;

// The angle between two line directions (radians) taken modulo π: 0 … π/2.
double rozdilSmeru(double u, double v);

struct SnimekOblasti {
    SnimekStopy stopa;
    TParametryOblasti parametry;
    bool povolen = true; // chosen for the resultant and the exports
    // Both lines and the axis are known (the fit succeeded).
    bool primkyUrceny() const
    {
        return parametry.primka1Urcena() && parametry.primka2Urcena() && parametry.osaUrcena();
    }
};

class OblastVSekvenci {
public:
    // The frames of a track, each with fresh parameters, all chosen. Throws
    // std::invalid_argument for no frame: there is nothing to evaluate.
    explicit OblastVSekvenci(std::vector<SnimekStopy> stopa);

    std::vector<SnimekOblasti> snimky;
    // The union of the frames' bounding boxes.
    int32_t pocX = 0, pocY = 0, koncX = 0, koncY = 0;
    int32_t sirkaObalu() const { return koncX - pocX + 1; }
    int32_t vyskaObalu() const { return koncY - pocY + 1; }

    // Resultant line 1, line 2 and the axis.
    double a1 = 0, b1 = 0, c1 = 0;
    double a2 = 0, b2 = 0, c2 = 0;
    double ao = 0, bo = 0, co = 0;
    // Variances (degrees²) of the frames' directions around the resultants.
    double rozptyl1 = 0, rozptyl2 = 0, rozptylo = 0;

    bool znamyPoc = false;
    bool znamaHranice = false;
    bool znamaAproximace = false;
    bool znamaVyslednice = false;

    // Chosen frames whose lines could not be fitted, left out of the resultant and the
    // variances; set by urciVyslednici.
    TSeznamString vynechane;

    double RadV1() const;
    double RadV2() const;
    double RadVO() const;
    double DegV1() const;
    double DegV2() const;
    double DegVO() const;
    double SO1() const;
    double SO2() const;
    double SOO() const;

    // The automatic origin in every frame; one progress step per frame (null for
    // none). False when the progress window was closed; the origins are then unknown.
    bool dopocitatPocatky(TFormMessageProgress* progress = nullptr);
    // The origin nearest to (x, y) (image coordinates) in every frame.
    void zadatPocatky(double x, double y);
    // Limits in percent and the step in pixels for every frame, then its sides.
    // The message of a missing stage, or empty when done.
    QString urciHraniceVsech(int limitOD, int limitDO, int krok);
    // Every frame's sides walked again with its own settings, and its lines fitted.
    QString urciPrimkyVsech();
    // The resultant of the chosen frames whose lines are known, and the variances.
    QString urciVyslednici();

    // Frames whose lines could not be fitted (after urciPrimkyVsech), by file name.
    TSeznamString neurceneSnimky() const;

private:
    void spocitejRozptyly(const std::vector<const SnimekOblasti*>& pouzite);
};

} // namespace fravo
