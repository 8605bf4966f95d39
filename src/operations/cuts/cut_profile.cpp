/*
 * Builds the outline profile of the active region and exports it. hraniceAktivniOblasti collects
 * the outline points. bodRezu, grafRezu and profilRezuCSV read each point's colour through
 * barvaBodu, so off-picture points read as zero. Both exports first pass through vyberCil, which
 * settles the target path and whether it may be replaced. Only then do they write.
 */
#include "operations/cuts/cut_profile.h"

#include "core/colour.h"
#include "core/errors.h"
#include "core/image_io.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "core/text_file.h"
#include "document/fravo_image.h"
#include "regions/family.h"
#include "regions/region.h"

#include <QFileInfo>
#include <QStringList>

namespace fravo {
namespace {

SlozkyBarvy barvaBodu(const Bitmap& bmp, TBod p)
{
    // Outline points may lie beyond the picture; they yield default-constructed components, not a
    // read out of bounds.
    if (p.X < 0 || p.Y < 0 || p.X >= bmp.sirka() || p.Y >= bmp.vyska())
        return {};
    return rozlozBarvu(bmp.radek(p.Y)[p.X]);
}

bool jeTentyzSoubor(const QString& a, const QString& b)
{
    // With no document file there is nothing to protect.
    if (b.isEmpty())
        return false;
    // canonicalFilePath is empty for a path that does not exist yet, so a new target never
    // matches.
    const QString ka = QFileInfo(a).canonicalFilePath();
    return !ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath();
}

// The shared steps of both exports: the chosen name with the extension its filter
// implies, and whether to replace an existing file. Nothing when the export ends.
struct Cil {
    QString cesta;
    bool prepisovat = true;
};

std::optional<Cil> vyberCil(Interaction& ui, const std::vector<FiltrSouboru>& filtry,
                            const std::vector<QString>& pripony, QString& iniDir, const QString& vstup)
{
    const auto vyber = ui.vyberSouborKUlozeni(filtry, iniDir);
    if (!vyber)
        return std::nullopt;
    Cil cil{vyber->cesta};
    bool znama = false;
    // The extension is compared without regard to case, so "a.BMP" counts as known.
    for (const QString& p : pripony)
        znama = znama || priponaSouboru(cil.cesta).compare(p, Qt::CaseInsensitive) == 0;
    // An unknown extension gets the one of the chosen filter, clamped into range. For example, JPG
    // (filter 1) turns "graf" into "graf.jpg" and "graf.png" into "graf.png.jpg".
    if (!znama)
        cil.cesta += QLatin1Char('.') + pripony[size_t(std::clamp<int>(vyber->filtr, 0, int(pripony.size()) - 1))];
    // The folder is remembered before the refusals below, so a declined export still moves iniDir.
    iniDir = adresarSouboru(cil.cesta);
    if (jeTentyzSoubor(cil.cesta, vstup)) {
        ui.zprava(QStringLiteral("Soubor \"") + cil.cesta + QStringLiteral("\" je otevřený snímek, export jej "
                                                                          "nepřepíše."));
        return std::nullopt;
    }
    // The question receives prepisovat; the caller then uses it to decide whether to replace the
    // file or write beside it.
    if (QFileInfo::exists(cil.cesta)
        && !ui.overeniExistence(QStringLiteral("Soubor \"") + cil.cesta + QStringLiteral("\" už existuje."),
                                cil.prepisovat))
        return std::nullopt;
    return cil;
}

} // namespace

std::optional<TSeznamBodu> hraniceAktivniOblasti(const TFravoImage& doc)
{
    const std::shared_ptr<TOblast> oblast = doc.getAktivniOblast();
    if (!oblast || !oblast->rodina() || oblast->rodina()->celySnimek())
        return std::nullopt;
    TSeznamBodu body;
    // The iterator starts from GzacatekIterace in all three variables. The call that sets J to
    // GkonecIterace ends the walk, and its X and Y are not kept.
    int32_t X = GzacatekIterace;
    int32_t Y = GzacatekIterace;
    int32_t J = GzacatekIterace;
    for (;;) {
        oblast->vratNasledujiciBodHranice(X, Y, J);
        if (J == GkonecIterace)
            break;
        body.push_back({X, Y});
    }
    return body;
}

BodRezu bodRezu(const Bitmap& bmp, const TSeznamBodu& body, size_t index)
{
    const TBod p = body.at(index);
    const SlozkyBarvy c = barvaBodu(bmp, p);
    return {int32_t(index), p.X, p.Y, (c.R + c.G + c.B) / 3, c.R, c.G, c.B};
}

Bitmap grafRezu(const Bitmap& bmp, const TSeznamBodu& body, KrivkyRezu krivky)
{
    if (body.empty())
        return {};
    Bitmap graf(int(body.size()), GvyskaGrafuRezu, 0);
    // Row 255 − v puts value 0 at the bottom; components stay within 0..255, so the row is always
    // in range.
    const auto bod = [&graf](int x, int v) -> TColor& { return graf.radek(255 - v)[x]; };
    for (size_t d = 0; d < body.size(); ++d) {
        const SlozkyBarvy c = barvaBodu(bmp, body[d]);
        const int x = int(d);
        bod(x, c.R) = 0;
        bod(x, c.G) = 0;
        bod(x, c.B) = 0;
        if (krivky.R)
            bod(x, c.R) += 0x0000FF;
        if (krivky.G)
            bod(x, c.G) += 0x00FF00;
        if (krivky.B)
            bod(x, c.B) += 0xFF0000;
        // Intensity is drawn last, so it overwrites any channel colour in its pixel.
        if (krivky.I)
            bod(x, (c.R + c.G + c.B) / 3) = 0xFFFFFF;
    }
    return graf;
}

TSeznamString profilRezuCSV(const Bitmap& bmp, const TSeznamBodu& body)
{
    TSeznamString radky{QStringLiteral("Index bodu;X;Y;I;R;G;B")};
    // One line more than the points, for the header.
    radky.reserve(body.size() + 1);
    for (size_t d = 0; d < body.size(); ++d) {
        const BodRezu b = bodRezu(bmp, body, d);
        QStringList pole;
        for (const int32_t v : {b.index, b.X, b.Y, b.I, b.R, b.G, b.B})
            pole.push_back(QString::number(v));
        radky.push_back(pole.join(QLatin1Char(';')));
    }
    return radky;
}

bool exportGrafuRezu(Interaction& ui, const Bitmap& graf, QString& iniDir, const QString& vstup)
{
    const auto cil = vyberCil(ui,
                              {{QStringLiteral("BMP"), QStringLiteral("*.bmp")},
                               {QStringLiteral("JPG"), QStringLiteral("*.jpg")}},
                              {QStringLiteral("bmp"), QStringLiteral("jpg")}, iniDir, vstup);
    if (!cil)
        return false;
    try {
        ulozObrazek(cil->cesta, graf, cil->prepisovat);
    } catch (const Chyba& e) {
        ui.zprava(e.zprava());
        return false;
    }
    ui.zprava(QStringLiteral("Snímek byl uložen."));
    return true;
}

bool exportProfiluRezu(Interaction& ui, const Bitmap& bmp, const TSeznamBodu& body, QString& iniDir,
                       const QString& vstup)
{
    const auto cil = vyberCil(ui, {{QStringLiteral("CSV"), QStringLiteral("*.csv")}}, {QStringLiteral("csv")},
                              iniDir, vstup);
    if (!cil)
        return false;
    try {
        // When replacing is declined, the CSV goes to a free name derived from the chosen one.
        zapisTextovySoubor(cil->prepisovat ? cil->cesta : volnaCesta(cil->cesta), profilRezuCSV(bmp, body));
    } catch (const Chyba& e) {
        ui.zprava(e.zprava());
        return false;
    }
    ui.zprava(QStringLiteral("Hodnoty řezu byly uloženy."));
    return true;
}

} // namespace fravo
