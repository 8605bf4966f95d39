// Region editing on the document: creating regions in new families, drawing
// free-hand outlines, choosing and deleting families, look-ups, copying a region
// out and region-list files.
#include "document/fravo_image.h"

#include "core/colour.h"
#include "core/constants.h"
#include "core/data_folder.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "core/progress.h"
#include "core/rounding.h"
#include "document/region_track.h"
#include "core/text_file.h"
#include "regions/curve.h"
#include "regions/ellipse.h"
#include "regions/family.h"
#include "regions/free_form.h"
#include "regions/rectangle.h"
#include "regions/region.h"
#include "regions/region_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace fravo {
namespace {

// How many of the latest outline pixels are the pen's own trail, not a crossing.
constexpr ptrdiff_t stopaPera = 6;

// Position of the first occurrence of bod in body, or −1 when it is absent.
ptrdiff_t najdi(const TSeznamBodu& body, TBod bod)
{
    const auto it = std::find(body.begin(), body.end(), bod);
    return it == body.end() ? -1 : it - body.begin();
}

// Appends ".txt" unless the extension already reads TXT in any case, so "a.TXT" stays as it is and
// "a.png" becomes "a.png.txt".
QString sPriponouTxt(const QString& jmeno)
{
    return rozdelCestu(jmeno).pripona.toUpper() == QLatin1String("TXT") ? jmeno : jmeno + QStringLiteral(".txt");
}

} // namespace

// Shared tail of every creator. The family joins the document and becomes active, the region joins
// only the current history state, and the picture is rebuilt.
TOblast* TFravoImage::pridejNovouOblast(std::unique_ptr<TRodina> rodina, std::shared_ptr<TOblast> oblast)
{
    TRodina* r = pridejRodinu(std::move(rodina));
    aktivRodina_ = r;
    // The raw pointer is taken before the move, because oblast is empty afterwards.
    TOblast* o = oblast.get();
    aktivBitmap().addOblast(std::move(oblast));
    aktualizujImage();
    return o;
}

TOblast* TFravoImage::vytvorObdelnikovouOblast(const QString& aNazev, int32_t aPocX, int32_t aPocY, int32_t aKoncX,
                                               int32_t aKoncY, int32_t aObtainedIndex)
{
    // Converts the two corners into half-diagonals, centre and slopes, then hands them to the
    // geometric overload.
    const ParametryObdelniku p = parametryObdelniku(aPocX, aPocY, aKoncX, aKoncY);
    return vytvorObdelnikovouOblast(aNazev, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA,
                                    p.sklonB, aObtainedIndex);
}

TOblast* TFravoImage::vytvorObdelnikovouOblast(const QString& aNazev, double pulUhloprickaA, double pulUhloprickaB,
                                               double stredX, double stredY, double sklonUhloprickyA,
                                               double sklonUhloprickyB, int32_t aObtainedIndex)
{
    // Each creator makes a fresh family, with the caller's name and index, for its single region.
    auto rodina = std::make_unique<TRodina>(aNazev, aObtainedIndex, false);
    auto oblast = TObdelnikova::create(rodina.get(), pulUhloprickaA, pulUhloprickaB, stredX, stredY,
                                       sklonUhloprickyA, sklonUhloprickyB);
    return pridejNovouOblast(std::move(rodina), std::move(oblast));
}

TOblast* TFravoImage::vytvorKruhOblast(const QString& aNazev, double aStredX, double aStredY, int32_t aObtainedIndex,
                                       double aPolomer)
{
    // A circle is an ellipse with equal semi-axes and no rotation, built by the overload that
    // takes the index second.
    return vytvorElyptickouOblast(aNazev, aObtainedIndex, aStredX, aStredY, aPolomer, aPolomer, 0);
}

TOblast* TFravoImage::vytvorElyptickouOblast(const QString& aNazev, double aStredX, double aStredY,
                                             int32_t aObtainedIndex, double aPoloosaX, double aPoloosaY)
{
    // Forwards with rotation 0 to the overload that takes the index before the centre.
    return vytvorElyptickouOblast(aNazev, aObtainedIndex, aStredX, aStredY, aPoloosaX, aPoloosaY, 0);
}

TOblast* TFravoImage::vytvorElyptickouOblast(const QString& aNazev, int32_t aObtainedIndex, double aStredX,
                                             double aStredY, double aPoloosaX, double aPoloosaY, double uhelNatoceni)
{
    auto rodina = std::make_unique<TRodina>(aNazev, aObtainedIndex, false);
    auto oblast = TElypticka::create(rodina.get(), aStredX, aStredY, aPoloosaX, aPoloosaY, uhelNatoceni);
    return pridejNovouOblast(std::move(rodina), std::move(oblast));
}

TOblast* TFravoImage::vytvorVolnouOblast(const QString& aNazev, const TSeznamBodu& aHranice, int32_t aObtainedIndex)
{
    auto rodina = std::make_unique<TRodina>(aNazev, aObtainedIndex, false);
    auto oblast = TVolna::create(rodina.get(), aHranice);
    return pridejNovouOblast(std::move(rodina), std::move(oblast));
}

// Takes the outline drawn so far. It is moved out and gHranice_ is cleared before the region is
// created, because a moved-from vector has no guaranteed contents and the next drawing must start
// empty.
TOblast* TFravoImage::vytvorVnitrekVolneOblasti(const QString& aNazevOblasti, int32_t aObtainedIndex)
{
    const TSeznamBodu hranice = std::move(gHranice_);
    gHranice_.clear();
    return vytvorVolnouOblast(aNazevOblasti, hranice, aObtainedIndex);
}

TOblast* TFravoImage::vytvorKrivkuOblast(const QString& aNazev, const TSeznamBodu& aHranice, int32_t aObtainedIndex)
{
    auto rodina = std::make_unique<TRodina>(aNazev, aObtainedIndex, false);
    auto oblast = TKrivka::create(rodina.get(), aHranice);
    return pridejNovouOblast(std::move(rodina), std::move(oblast));
}

TOblast* TFravoImage::vytvorKrivkuOblast(const QString& aNazev, int32_t aObtainedIndex)
{
    // Same hand-over of the drawn outline as vytvorVnitrekVolneOblasti, but the points become a
    // curve region instead of a filled free region.
    const TSeznamBodu hranice = std::move(gHranice_);
    gHranice_.clear();
    return vytvorKrivkuOblast(aNazev, hranice, aObtainedIndex);
}

// Makes a curve region along the line through (X, Y) at angle uhel, clipped to the active picture.
TOblast* TFravoImage::vytvorOblastSklon(double uhel, int32_t X, int32_t Y, const QString& aNazev,
                                        int32_t aObtainedIndex)
{
    const int32_t W = aktivBitmap().bmp.sirka();
    const int32_t H = aktivBitmap().bmp.vyska();
    // Brings uhel into the range from 0 up to GpiD by whole steps of GpiD.
    while (uhel >= GpiD)
        uhel -= GpiD;
    while (uhel < 0)
        uhel += GpiD;

    // At angle 0 the line is the horizontal row Y across the whole width.
    TBod zacatek{0, Y};
    TBod konec{W - 1, Y};
    if (uhel != 0) {
        // Otherwise, with t the rows gained per column, the line is met with the top row and the
        // bottom row. A meeting point left or right of the picture is replaced by the hit on that
        // side's edge. Example: W = H = 100, X = Y = 50, t = 1 gives a start of (50 − 50, 0) = (0,
        // 0) and an end of (50 + 49, 99) = (99, 99).
        const double t = std::tan(uhel);
        const TBod levy{0, zaokrouhli(Y - X * t)};
        const TBod pravy{W - 1, zaokrouhli(Y + t * (W - 1 - X))};
        zacatek = {zaokrouhli(X - Y / t), 0};
        if (zacatek.X < 0)
            zacatek = levy;
        else if (zacatek.X > W - 1)
            zacatek = pravy;
        konec = {zaokrouhli(X + (H - 1 - Y) / t), H - 1};
        if (konec.X < 0)
            konec = levy;
        else if (konec.X > W - 1)
            konec = pravy;
    }
    TSeznamBodu body;
    // Fills body with the pixels of the segment from the start to the end.
    vratBodyUsecky(body, zacatek.X, zacatek.Y, konec.X, konec.Y);
    return vytvorKrivkuOblast(aNazev, body, aObtainedIndex);
}

// Inverts one pixel of the cached display picture against the source colour, so an outline being
// drawn shows without a full rebuild. Points outside either picture are ignored. verzeObrazu_ is
// raised to mark the display picture as changed.
void TFravoImage::ukazInvertovane(TBod bod) const
{
    if (!obrazPlatny_)
        return; // the next rebuild draws gHranice anyway
    const Bitmap& zdroj = aktivBitmap().bmp;
    if (bod.X < 0 || bod.Y < 0 || bod.X >= zdroj.sirka() || bod.Y >= zdroj.vyska() || bod.X >= obraz_.sirka()
        || bod.Y >= obraz_.vyska())
        return;
    obraz_.radek(bod.Y)[bod.X] = inverzniBarva(zdroj.radek(bod.Y)[bod.X]);
    ++verzeObrazu_;
}

// Adds a pen stroke to the outline pixel by pixel. A pixel already present counts as a crossing
// only when it is older than the last stopaPera points; with 20 points, a repeat at index 13 or
// lower closes the loop and one at 14–19 is ignored. On a crossing, everything before that point
// is cut, the rest of the stroke is dropped, the picture is rebuilt and true is returned.
bool TFravoImage::oznacUsecku(int32_t pX, int32_t pY, int32_t kX, int32_t kY)
{
    TSeznamBodu usecka;
    vratBodyUsecky(usecka, pX, pY, kX, kY);
    for (const TBod& bod : usecka) {
        const ptrdiff_t i = najdi(gHranice_, bod);
        if (i < 0) {
            gHranice_.push_back(bod);
            ukazInvertovane(bod);
        } else if (i < ptrdiff_t(gHranice_.size()) - 1 - (stopaPera - 1)) {
            gHranice_.erase(gHranice_.begin(), gHranice_.begin() + i);
            aktualizujImage();
            return true;
        }
    }
    return false;
}

// Like oznacUsecku without the crossing test: every pixel is appended, repeats included.
void TFravoImage::oznacUseckuNeresPrunik(int32_t pX, int32_t pY, int32_t kX, int32_t kY)
{
    TSeznamBodu usecka;
    vratBodyUsecky(usecka, pX, pY, kX, kY);
    for (const TBod& bod : usecka) {
        gHranice_.push_back(bod);
        ukazInvertovane(bod);
    }
}

// Closes the outline with a segment from its last point back to its first. An empty outline
// returns false. Hits among the first stopaPera points are the join with the start, and hits near
// where the closing segment began are its own trail, so both are skipped. Any other hit is a
// self-crossing: the outline is discarded, the message is shown and false is returned.
bool TFravoImage::vytvorHraniceVolneOblasti()
{
    if (gHranice_.empty())
        return false;
    TSeznamBodu usecka;
    vratBodyUsecky(usecka, gHranice_.back().X, gHranice_.back().Y, gHranice_.front().X, gHranice_.front().Y);
    for (ptrdiff_t p = 0; p < ptrdiff_t(usecka.size()); ++p) {
        const TBod bod = usecka[size_t(p)];
        const ptrdiff_t i = najdi(gHranice_, bod);
        if (i < 0) {
            gHranice_.push_back(bod);
            ukazInvertovane(bod);
            continue;
        }
        if (i < stopaPera || i >= ptrdiff_t(gHranice_.size()) - p - (stopaPera - 1))
            continue;
        gHranice_.clear();
        aktualizujImage();
        ui_.zprava(QStringLiteral("Nepovolená oblast"));
        return false;
    }
    return true;
}

// Discards the outline being drawn, and the rebuild removes its inverted pixels.
void TFravoImage::snulujHranici()
{
    gHranice_.clear();
    aktualizujImage();
}

void TFravoImage::zmenaAktivniRodiny(TRodina* rodina)
{
    aktivRodina_ = rodina;
    aktualizujImage();
}

// The whole-picture family becomes active only when the current state has a whole-picture region;
// otherwise the active family is left unchanged.
void TFravoImage::NastavOblastCelySnimek()
{
    if (const auto cely = getOblastCelehoSnimku(aktivBitmap()))
        zmenaAktivniRodiny(cely->rodina());
}

QString TFravoImage::pracovniSlozka() const
{
    return datovaSlozka();
}

// Deletes the active family. With no active family, or with the whole-picture one, it returns
// zrusenoCelySnimek. It returns zrusenoPouzita when any logged record's region belongs to the
// family, because that region would keep pointing at the destroyed family.
int TFravoImage::zrusAktivniRodinu()
{
    TRodina* rodina = aktivRodina_;
    if (!rodina || rodina->celySnimek())
        return zrusenoCelySnimek;
    for (size_t i = 0; i < log_.size(); ++i)
        if (log_[i].oblast && log_[i].oblast->rodina() == rodina)
            return zrusenoPouzita;

    // Every region of the family goes, not only the first of each state: a region
    // left behind would outlive its family.
    bool odebrano = false;
    // Every history state is cleaned, not only the current one.
    for (auto& stav : stavy_) {
        auto& list = stav->listOblasti;
        const auto konec = std::remove_if(list.begin(), list.end(), [&](const auto& o) { return o->rodina() == rodina; });
        odebrano = odebrano || konec != list.end();
        list.erase(konec, list.end());
    }
    // The family's region track goes with it.
    if (odebrano)
        smazSlozku(slozkaStopyOblasti(pracovniSlozka(), rodina->GetObtainedIndex()));

    const auto it = std::find_if(listRodin_.begin(), listRodin_.end(), [&](const auto& r) { return r.get() == rodina; });
    // No region of the family is left in any state or record, so it can go.
    if (it != listRodin_.end())
        listRodin_.erase(it);
    // Afterwards the whole-picture family becomes active if the current state has one; otherwise
    // no family is active.
    aktivRodina_ = nullptr;
    NastavOblastCelySnimek();
    return zrusenoOk;
}

// Finds the current state's region with the same obtained index as oblast and falls back to oblast
// itself, so a non-null argument never gives null. The argument must not be null.
std::shared_ptr<TOblast> TFravoImage::getOblastDleOI(const std::shared_ptr<TOblast>& oblast) const
{
    for (const auto& o : aktivBitmap().listOblasti)
        if (o->getObtainedIndex() == oblast->getObtainedIndex())
            return o;
    return oblast;
}

// Like getOblastDleOI, but when nothing matches, the source region is copied into a new family
// with its name and index. That family becomes active, the copy joins the current state and the
// picture is rebuilt, so a second call finds the copy.
std::shared_ptr<TOblast> TFravoImage::getObtainedOblast(const TOblast& zdrojovaOblast)
{
    for (const auto& o : aktivBitmap().listOblasti)
        if (o->getObtainedIndex() == zdrojovaOblast.getObtainedIndex())
            return o;
    TRodina* rodina =
        pridejRodinu(std::make_unique<TRodina>(zdrojovaOblast.getNazev(), zdrojovaOblast.getObtainedIndex(), false));
    aktivRodina_ = rodina;
    auto kopie = zdrojovaOblast.newKopie(rodina);
    aktivBitmap().addOblast(kopie);
    aktualizujImage();
    return kopie;
}

// Copies the active region's pixels into bmpCil. With no active region or the whole-picture one,
// the whole picture is copied and true is returned. Otherwise bmpCil is sized to the region's box,
// and each row span is shifted so that (PocX, PocY) lands at (0, 0). Cancelling in the progress
// window returns false with bmpCil partly filled.
bool TFravoImage::zkopirujOblastDoBMP(Bitmap& bmpCil)
{
    const auto oblast = getAktivniOblast();
    if (!oblast || oblast->rodina()->celySnimek()) {
        bmpCil = aktivBitmap().bmp;
        return true;
    }
    std::unique_ptr<TFormMessageProgress> progress;
    TFormMessageProgress::beginning(ui_, progress, QStringLiteral("Tvorba nového snímku"), oblast->pocetBodu(), false,
                                    250);
    // Closes the progress window on every exit: finish, cancel or exception.
    struct Konec {
        std::unique_ptr<TFormMessageProgress>& p;
        ~Konec() { TFormMessageProgress::ending(p); }
    } konec{progress};

    bmpCil = Bitmap(oblast->sirka(), oblast->vyska());
    const Bitmap& zdroj = aktivBitmap().bmp;
    for (const RadekOblasti& r : oblast->radky()) {
        bool zruseno = false;
        // steps grants k pixels of this row and reports cancelling. Only those pixels are copied:
        // for a row from x0 = 10 to x1 = 19, k = 4 copies 10–13.
        const int64_t k = TFormMessageProgress::steps(progress.get(), int64_t(r.x1) - r.x0 + 1, zruseno);
        // Rows outside the source are skipped, and columns are clipped to 0 and to the source
        // width.
        if (r.y >= 0 && r.y < zdroj.vyska()) {
            const TColor* z = zdroj.radek(r.y);
            TColor* c = bmpCil.radek(r.y - oblast->PocY());
            const int32_t x1 = std::min<int64_t>(r.x1, r.x0 + k - 1);
            for (int32_t x = std::max(r.x0, 0); x <= x1 && x < zdroj.sirka(); ++x)
                c[x - oblast->PocX()] = z[x];
        }
        if (zruseno)
            return false;
    }
    return true;
}

// One text line per region of the current state, leaving out the whole-picture region.
void TFravoImage::exportSeznamuOblasti(const QString& jmenoSouboru) const
{
    TSeznamString radky;
    for (const auto& o : aktivBitmap().listOblasti)
        if (!o->rodina()->celySnimek())
            radky.push_back(o->toStr());
    zapisTextovySoubor(sPriponouTxt(jmenoSouboru), radky);
}

// With no active region, an empty file is written.
void TFravoImage::exportAktualniOblasti(const QString& jmenoSouboru) const
{
    TSeznamString radky;
    if (const auto o = getAktivniOblast())
        radky.push_back(o->toStr());
    zapisTextovySoubor(sPriponouTxt(jmenoSouboru), radky);
}

// Returns an empty result, with nothing loaded and nothing skipped, unless the path is an existing
// file whose extension reads TXT in any case.
TFravoImage::VysledekImportu TFravoImage::importSeznamuOblasti(const QString& jmenoSouboru)
{
    VysledekImportu vysledek;
    if (!QFileInfo(jmenoSouboru).isFile() || rozdelCestu(jmenoSouboru).pripona.toUpper() != QLatin1String("TXT"))
        return vysledek;

    return importSeznamuOblasti(nactiTextovySoubor(jmenoSouboru));
}

// Every line is parsed before any region is added, so parsing errors never leave the document
// half-changed. Lines that parse to an empty result are dropped without being counted.
TFravoImage::VysledekImportu TFravoImage::importSeznamuOblasti(const TSeznamString& radky)
{
    VysledekImportu vysledek;
    std::vector<NactenaOblast> nactene;
    for (size_t i = 0; i < radky.size(); ++i) {
        try {
            NactenaOblast n = strToOblast(radky[i]);
            if (n)
                nactene.push_back(std::move(n));
        } catch (const Chyba&) {
            // A broken line is skipped like a line that holds no region; the caller
            // learns which ones there were.
            ++vysledek.vynechano;
            // Reported line numbers are 1-based.
            vysledek.vynechaneRadky.push_back(int32_t(i) + 1);
        }
    }
    // Regions join only the current state. Each family in turn becomes active, so the last loaded
    // region ends up active.
    for (NactenaOblast& n : nactene) {
        aktivRodina_ = pridejRodinu(std::move(n.rodina));
        aktivBitmap().addOblast(std::move(n.oblast));
        ++vysledek.nacteno;
    }
    aktualizujImage();
    return vysledek;
}

} // namespace fravo
