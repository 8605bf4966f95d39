/*
 * Builds a free-form region from its ordered outline pixels. The constructor checks the point
 * count and the bounding box, marks the outline in a one-byte-per-pixel matrix over the box, and
 * then floods inwards from the box border to find the interior. Membership, row runs and the
 * outline iterator all read the matrix or hranice_. The full point list is built lazily, once, by
 * seznamBodu, and only the region iterator needs it once it passes the outline. Every
 * transformation rebuilds an outline through the point_lists helpers and calls create again, so
 * each result goes through the same checks and the same fill.
 */
#include "regions/free_form.h"

#include "core/errors.h"
#include "regions/limits.h"
#include "regions/point_lists.h"

#include <limits>
#include <utility>

namespace fravo {

namespace {

// These are the cell states of maticeBodu_. kDosazeno exists only while vyplnVnitrek runs and is
// turned back into kVen before it returns, so hodnotaMatice only ever sees 0, 1 or 2.
constexpr uint8_t kVen = 0;
constexpr uint8_t kHranice = 1;
constexpr uint8_t kVnitrek = 2;
constexpr uint8_t kDosazeno = 3; // reached from the border while filling

// Runs before overeneOhraniceni, which requires a non-empty list. The size bound keeps
// posledniBodHranice_ and every iterator index representable as int32_t.
void overPocet(const TSeznamBodu& body)
{
    if (body.empty())
        throw Chyba(QStringLiteral("Oblast musí mít alespoň jeden bod."));
    // The iterators count points in a 32-bit J.
    if (body.size() >= size_t(std::numeric_limits<int32_t>::max()))
        throw ChybaVelikosti(QStringLiteral("Oblast má příliš mnoho bodů (%1).").arg(body.size()));
}

} // namespace

// Klic is private to the class, so outside code reaches the constructor only through create. Any
// throw from the checks propagates and nothing is returned.
std::shared_ptr<TVolna> TVolna::create(TRodina* aRodina, TSeznamBodu hranice)
{
    return std::make_shared<TVolna>(Klic(), aRodina, std::move(hranice));
}

TVolna::TVolna(Klic, TRodina* aRodina, TSeznamBodu hranice) : TOblast(aRodina), hranice_(std::move(hranice))
{
    overPocet(hranice_);
    // Throws before maticeBodu_ is sized, so an oversized or out-of-range box never costs memory.
    const OhraniceniBodu box = overeneOhraniceni(hranice_);
    nastavOhraniceni(box.minX, box.minY, box.maxX, box.maxY);
    // This is the last outline index. Both iterators use it to decide between reading hranice_ and
    // reading the full list.
    posledniBodHranice_ = int32_t(hranice_.size()) - 1;

    // A box one pixel wide or high has no inside, but the matrix is kept anyway so that
    // its outline pixels answer as members like those of every other region.
    maticeBodu_.assign(size_t(sirka()) * size_t(vyska()), kVen);
    // A pixel listed twice marks the same cell again, but it still counts twice in hranice_.size()
    // and so in pocetBodu.
    for (const TBod& p : hranice_)
        maticeBodu_[size_t(p.Y - PocY()) * size_t(sirka()) + size_t(p.X - PocX())] = kHranice;
    // With a width or height of 1, every cell touches the box border, so no cell could be interior
    // and the flood is skipped.
    if (sirka() >= 2 && vyska() >= 2)
        vyplnVnitrek();
}

void TVolna::vyplnVnitrek()
{
    // Labelling every 4-connected component of non-outline pixels and keeping those
    // that never touch the border is the same as flooding from every border pixel and
    // keeping what the flood did not reach; a scanline flood needs no label matrix and
    // a stack of runs rather than of pixels.
    const int32_t w = sirka();
    const int32_t h = vyska();
    uint8_t* const m = maticeBodu_.data();
    const auto at = [&](int32_t x, int32_t y) -> uint8_t& { return m[size_t(y) * size_t(w) + size_t(x)]; };

    std::vector<std::pair<int32_t, int32_t>> zasobnik;
    // Seeds every outside cell on the four edges. Corners can be pushed twice, and the kVen check
    // after popping discards the repeat.
    for (int32_t x = 0; x < w; ++x) {
        if (at(x, 0) == kVen)
            zasobnik.emplace_back(x, 0);
        if (at(x, h - 1) == kVen)
            zasobnik.emplace_back(x, h - 1);
    }
    for (int32_t y = 0; y < h; ++y) {
        if (at(0, y) == kVen)
            zasobnik.emplace_back(0, y);
        if (at(w - 1, y) == kVen)
            zasobnik.emplace_back(w - 1, y);
    }
    while (!zasobnik.empty()) {
        const auto [x, y] = zasobnik.back();
        zasobnik.pop_back();
        // The cell was already filled by an earlier run, either from a duplicate seed or from a
        // run that grew across it.
        if (at(x, y) != kVen)
            continue;
        // Widens the popped cell to the whole horizontal run of outside cells in its row and marks
        // the run as reached.
        int32_t x0 = x, x1 = x;
        while (x0 > 0 && at(x0 - 1, y) == kVen)
            --x0;
        while (x1 < w - 1 && at(x1 + 1, y) == kVen)
            ++x1;
        for (int32_t i = x0; i <= x1; ++i)
            at(i, y) = kDosazeno;
        // Looks only straight above and below the run, never diagonally, which keeps the flood
        // 4-connected. Only the leftmost cell of each outside stretch is pushed. For example, if
        // the row below reads 0 0 1 0 under x0..x1 = 0..3, the loop pushes (0, ny) and (3, ny).
        for (const int32_t ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            for (int32_t i = x0; i <= x1; ++i)
                if (at(i, ny) == kVen && (i == x0 || at(i - 1, ny) != kVen))
                    zasobnik.emplace_back(i, ny);
        }
    }

    // Cells the flood never reached are enclosed: they become kVnitrek and are counted. Reached
    // cells go back to kVen.
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* radek = m + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            if (radek[x] == kVen) {
                radek[x] = kVnitrek;
                ++pocetVnitrnich_;
            } else if (radek[x] == kDosazeno) {
                radek[x] = kVen;
            }
        }
    }
    // The iterators count points in a 32-bit J.
    if (int64_t(hranice_.size()) + pocetVnitrnich_ >= int64_t(std::numeric_limits<int32_t>::max()))
        throw ChybaVelikosti(QStringLiteral("Oblast má příliš mnoho bodů."));
}

// call_once makes concurrent first callers wait for a single build. seznamBodu_ is written only
// inside it, and after that it is only read.
const TSeznamBodu& TVolna::seznamBodu() const
{
    std::call_once(seznamHotov_, [this] {
        // Interior pixels go to the list column by column; counting them per column
        // first lets the matrix be walked row by row.
        const int32_t w = sirka();
        const int32_t h = vyska();
        const uint8_t* const m = maticeBodu_.data();
        // Entry x+1 first counts the interior cells of column x. The prefix sum then turns entry x
        // into the offset of column x's first pixel. For example, column counts 2, 0, 3 become 0,
        // 2, 2, 5.
        std::vector<int64_t> zacatkySloupcu(size_t(w) + 1, 0);
        for (int32_t y = 0; y < h; ++y) {
            const uint8_t* radek = m + size_t(y) * size_t(w);
            for (int32_t x = 0; x < w; ++x)
                zacatkySloupcu[size_t(x) + 1] += radek[x] == kVnitrek ? 1 : 0;
        }
        for (size_t x = 1; x <= size_t(w); ++x)
            zacatkySloupcu[x] += zacatkySloupcu[x - 1];
        TSeznamBodu seznam;
        seznam.reserve(hranice_.size() + size_t(pocetVnitrnich_));
        seznam.insert(seznam.end(), hranice_.begin(), hranice_.end());
        const size_t zacatek = seznam.size();
        seznam.resize(zacatek + size_t(pocetVnitrnich_));
        // Rows are walked in ascending y while each column's cursor is advanced, so every column's
        // pixels land in ascending y.
        for (int32_t y = 0; y < h; ++y) {
            const uint8_t* radek = m + size_t(y) * size_t(w);
            for (int32_t x = 0; x < w; ++x)
                if (radek[x] == kVnitrek)
                    seznam[zacatek + size_t(zacatkySloupcu[size_t(x)]++)] = {x + PocX(), y + PocY()};
        }
        seznamBodu_ = std::move(seznam);
    });
    return seznamBodu_;
}

TSeznamBodu TVolna::hranice() const
{
    return hranice_;
}

// Each run is a maximal stretch of non-zero cells in a row, so outline and interior pixels that
// lie side by side join into one run. A row with no member cells adds nothing.
RadkyOblasti TVolna::spocitejRadky() const
{
    SkladacRadku skladac;
    const int32_t w = sirka();
    for (int32_t y = 0; y < vyska(); ++y) {
        const uint8_t* radek = maticeBodu_.data() + size_t(y) * size_t(w);
        int32_t x = 0;
        while (x < w) {
            if (radek[x] == kVen) {
                ++x;
                continue;
            }
            const int32_t x0 = x;
            while (x < w && radek[x] != kVen)
                ++x;
            // x has stopped on the first outside cell or at w, so the run ends at x − 1.
            skladac.pridejUsek(y + PocY(), x0 + PocX(), x - 1 + PocX());
        }
    }
    return skladac.hotovo();
}

QString TVolna::toStr() const
{
    QString s = TOblast::toStr() + QStringLiteral("v:");
    for (const TBod& p : hranice_)
        s += QString::number(p.X) + QLatin1Char(':') + QString::number(p.Y) + QLatin1Char(':');
    return s;
}

int32_t TVolna::pocetBodu() const
{
    // This fits in int32_t because construction refused any total at or above the int32_t maximum.
    return int32_t(int64_t(hranice_.size()) + pocetVnitrnich_);
}

int32_t TVolna::pocetBoduHranice() const
{
    return posledniBodHranice_ + 1;
}

void TVolna::vratNasledujiciBodHranice(int32_t& X, int32_t& Y, int32_t& J) const
{
    // A J already at GkonecIterace returns at once and leaves X and Y untouched. A negative J
    // starts the walk at index 0.
    if (J == GkonecIterace)
        return;
    J = J < 0 ? 0 : J + 1;
    if (J > posledniBodHranice_)
        return konecIterace(X, Y, J);
    X = hranice_[size_t(J)].X;
    Y = hranice_[size_t(J)].Y;
}

void TVolna::vratNasledujiciBodOblasti(int32_t& X, int32_t& Y, int32_t& J) const
{
    if (J == GkonecIterace)
        return;
    J = J < 0 ? 0 : J + 1;
    // An index still inside the outline never needs the count. Only past the outline does the
    // total count decide the end.
    if (J > posledniBodHranice_ && int64_t(J) >= int64_t(pocetBodu()))
        return konecIterace(X, Y, J);
    // The outline needs no list; past it the whole list is made once.
    const TBod& p = J <= posledniBodHranice_ ? hranice_[size_t(J)] : seznamBodu()[size_t(J)];
    X = p.X;
    Y = p.Y;
}

std::shared_ptr<TOblast> TVolna::newOblastRoztazena(double koefX, double koefY, bool celySnimek) const
{
    if (koefX == 1 && koefY == 1)
        return sdilenaKopie();
    // Only the outline is scaled. roztazenyRetez closes the chain and bridges the gaps that
    // enlarging opens, and the new constructor fills the interior again.
    return create(rodina(), roztazenyRetez(hranice(), koefX, koefY, celySnimek, PocX(), PocY(), true));
}

std::shared_ptr<TOblast> TVolna::newOblastPosunuta(int32_t aPosunX, int32_t aPosunY) const
{
    return create(rodina(), posunuteBody(hranice(), aPosunX, aPosunY));
}

std::shared_ptr<TOblast> TVolna::newOblastPreklopena(bool vodorovnaOsa, bool celySnimek, int32_t sirkaSnimku,
                                                     int32_t vyskaSnimku) const
{
    // m is the coordinate sum that a pixel and its mirror share. It is the frame size − 1 for a
    // whole-frame mirror, and otherwise PocY + KoncY (or PocX + KoncX), so the box maps onto
    // itself. For example, box rows 2..5 give m = 7, and row 2 swaps with row 5.
    const int64_t m = vodorovnaOsa ? (celySnimek ? int64_t(vyskaSnimku) - 1 : int64_t(PocY()) + KoncY())
                                   : (celySnimek ? int64_t(sirkaSnimku) - 1 : int64_t(PocX()) + KoncX());
    return create(rodina(), zrcadleneBody(hranice(), vodorovnaOsa, m));
}

std::shared_ptr<TOblast> TVolna::newOblastOtocenaLib(double uhel, double& stredOX, double& stredOY,
                                                     bool stredOUrcen) const
{
    // The current bounding box supplies the default centre when stredOUrcen is false, and the
    // computed centre is written back through stredOX and stredOY.
    const OhraniceniBodu box{PocX(), PocY(), KoncX(), KoncY()};
    return create(rodina(), otocenyRetez(hranice(), box, uhel, stredOX, stredOY, stredOUrcen, true));
}

std::shared_ptr<TOblast> TVolna::newKopie(TRodina* aRodina) const
{
    // The same outline under another family; the constructor recomputes the interior.
    return create(aRodina, hranice());
}

} // namespace fravo
