/*
 * Reads a region track from disk. nactiStopuOblasti lists a folder's "*.txt" files in name order,
 * and nactiSnimek turns each into a SnimekStopy through the region text reader. obrysOblasti walks
 * the region's boundary into an outline. A frame's number comes from the sequence's expected track
 * file names where one matches.
 */
#include "evaluation/region_track_reader.h"

#include "core/errors.h"
#include "core/text_file.h"
#include "document/region_track.h"
#include "regions/region.h"
#include "regions/region_text.h"

#include <QDir>
#include <QFileInfo>

#include <unordered_map>

namespace fravo {
namespace {

// A track line is one region's text; a megabyte holds outlines far longer than any
// picture's perimeter.
constexpr qint64 GmaxBajtuStopy = qint64(16) << 20;

SnimekStopy nactiSnimek(const QString& cesta)
{
    // Only the first line is used, and an empty file passes an empty string to strToOblast. The
    // read is capped at 16 << 20 = 16 777 216 bytes.
    const TSeznamString radky = nactiTextovySoubor(cesta, GmaxBajtuStopy);
    const QString radek = radky.empty() ? QString() : radky.front();
    NactenaOblast nactena;
    try {
        nactena = strToOblast(radek);
    } catch (const Chyba& e) {
        throw ChybaSouboru(cesta, e.zprava());
    }
    if (!nactena)
        throw ChybaSouboru(cesta, QStringLiteral("soubor neobsahuje oblast"));
    SnimekStopy s;
    s.soubor = QFileInfo(cesta).fileName();
    s.cesta = cesta;
    s.obrys = obrysOblasti(*nactena.oblast);
    if (s.obrys.empty())
        throw ChybaSouboru(cesta, QStringLiteral("oblast nemá žádný bod hranice"));
    s.pocX = nactena.oblast->PocX();
    s.pocY = nactena.oblast->PocY();
    s.koncX = nactena.oblast->KoncX();
    s.koncY = nactena.oblast->KoncY();
    return s;
}

} // namespace

TSeznamBodu obrysOblasti(const TOblast& oblast)
{
    TSeznamBodu body;
    // The count cap of one more than pocetBodu() ends the walk even if the iteration never reports
    // GkonecIterace.
    const int64_t nejvys = int64_t(oblast.pocetBodu()) + 1;
    int32_t X = GzacatekIterace, Y = GzacatekIterace, J = GzacatekIterace;
    while (int64_t(body.size()) < nejvys) {
        oblast.vratNasledujiciBodHranice(X, Y, J);
        if (J == GkonecIterace)
            break;
        body.push_back({X, Y});
    }
    return body;
}

std::vector<SnimekStopy> nactiStopuOblasti(const QString& slozka, const TSeznamString& snimky)
{
    const QDir dir(slozka);
    if (!dir.exists())
        throw Chyba(QStringLiteral("Složka \"%1\" se stopou oblasti neexistuje.").arg(slozka));
    const QStringList soubory =
        dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden, QDir::Name);
    if (soubory.isEmpty())
        throw Chyba(QStringLiteral("Složka \"%1\" neobsahuje žádný snímek stopy oblasti.").arg(slozka));

    std::unordered_map<QString, int> cisla;
    // Maps each frame's expected track file name to the frame's 1-based number; for example,
    // snimky of two frames map their track names to 1 and 2.
    for (size_t i = 0; i < snimky.size(); ++i)
        cisla.emplace(QFileInfo(souborStopyOblasti(slozka, snimky[i])).fileName(), int(i) + 1);

    std::vector<SnimekStopy> vysledek;
    vysledek.reserve(size_t(soubory.size()));
    for (const QString& jmeno : soubory) {
        SnimekStopy s = nactiSnimek(dir.filePath(jmeno));
        const auto c = cisla.find(jmeno);
        // A file that no frame names gets its own position among the files read so far plus one;
        // for example, the third file read gets 3.
        s.cisloSnimku = c != cisla.end() ? c->second : int(vysledek.size()) + 1;
        vysledek.push_back(std::move(s));
    }
    return vysledek;
}

} // namespace fravo
