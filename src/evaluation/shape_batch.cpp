/*
 * Runs a whole shape evaluation without the window. It reads the track into an OblastVSekvenci and
 * works out its starts, borders, lines and resultant. It then writes shape.csv, shape.xlsx,
 * shape.bmp and, when a GUI application exists, shape.svg into the output folder. Problems are
 * reported through Interaction and make the function return false.
 */
#include "evaluation/shape_batch.h"

#include "core/atomic_file.h"
#include "core/bitmap.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "core/interaction.h"
#include "evaluation/region_sequence.h"
#include "evaluation/region_sequence_export.h"
#include "evaluation/shape_plot.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>

namespace fravo {
namespace {

// The window's defaults.
constexpr int GlimitOD = 20;
constexpr int GlimitDO = 70;
constexpr int Gkrok = 10;

// The first frame picture that loads becomes the background. Unreadable frames are skipped, and if
// none loads the result is an empty bitmap.
Bitmap prvniSnimek(const TSeznamString& snimky)
{
    for (const QString& s : snimky) {
        try {
            return nactiObrazek(s);
        } catch (const Chyba&) {
        }
    }
    return {};
}

} // namespace

bool vyhodnotTvarVSekvenci(const QString& slozkaStopy, const TSeznamString& snimky, const QString& vystup,
                           Interaction& ui)
{
    // An empty background means the picture is taken from the frames.
    return vyhodnotTvarVSekvenci(slozkaStopy, snimky, vystup, ui, Bitmap());
}

bool vyhodnotTvarVSekvenci(const QString& slozkaStopy, const TSeznamString& snimky, const QString& vystup,
                           Interaction& ui, const Bitmap& pozadi)
{
    try {
        OblastVSekvenci o(nactiStopuOblasti(slozkaStopy, snimky));
        o.dopocitatPocatky();
        o.urciHraniceVsech(GlimitOD, GlimitDO, Gkrok);
        o.urciPrimkyVsech();
        const TSeznamString neurcene = o.neurceneSnimky();
        // Frames without fitted lines are only reported; the evaluation continues without them.
        if (!neurcene.empty())
            ui.zprava(QStringLiteral("Ve snímcích %1 se nepodařilo proložit přímky hranic; výslednice je bez nich.")
                          .arg(QStringList(neurcene.begin(), neurcene.end()).join(QStringLiteral(", "))));
        // A non-empty text gives the reason no resultant exists, and nothing is written in that
        // case.
        const QString chyba = o.urciVyslednici();
        if (!chyba.isEmpty()) {
            ui.zprava(chyba);
            return false;
        }
        if (!QDir().mkpath(vystup))
            throw ChybaSouboru(vystup, QStringLiteral("složku se nepodařilo vytvořit"));
        const QDir dir(vystup);
        zapisCsv(o, dir.filePath(QStringLiteral("shape.csv")));
        zapisSesit(o, dir.filePath(QStringLiteral("shape.xlsx")));
        const Bitmap ref = pozadi.prazdna() ? prvniSnimek(snimky) : pozadi;
        // With no readable picture, the drawing is made on a white picture just large enough for
        // the track's extent, at least 1 × 1.
        const Bitmap bile(std::max(o.koncX + 1, 1), std::max(o.koncY + 1, 1), 0xFFFFFF);
        zapisObrazekVysledku(o, ref.prazdna() ? bile : ref, dir.filePath(QStringLiteral("shape.bmp")));
        // The plot needs fonts, which only a GUI application object provides.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
            zapisBajtyAtomicky(dir.filePath(QStringLiteral("shape.svg")), prubehSvg(prubehOblasti(o)));
        else
            ui.zprava(QStringLiteral("Graf shape.svg nelze bez grafického prostředí nakreslit."));
    } catch (const Chyba& e) {
        // Any Chyba from reading, from creating the folder or from writing ends up here, and files
        // already written stay in place.
        ui.zprava(e.zprava());
        return false;
    }
    return true;
}

} // namespace fravo
