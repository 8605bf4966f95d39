#include "document/fravo_image.h"

#include "core/colour.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "core/image_io.h"
#include "core/interaction.h"
#include "core/paths.h"
#include "core/progress.h"
#include "document/operation_type.h"
#include "document/region_transforms.h"
#include "regions/family.h"
#include "regions/rectangle.h"
#include "regions/region.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace fravo {
namespace {

std::shared_ptr<TOblast> oblastCelehoSnimku(TRodina* rodina, int sirka, int vyska)
{
    const ParametryObdelniku p = parametryObdelniku(0, 0, sirka - 1, vyska - 1);
    return TObdelnikova::create(rodina, p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY, p.sklonA, p.sklonB);
}

// bmp at another size: its pixels where they are, the added area black, like a
// freshly made bitmap.
Bitmap veVelikosti(const Bitmap& bmp, int sirka, int vyska)
{
    Bitmap nova(sirka, vyska);
    const int w = std::min(sirka, bmp.sirka());
    const int h = std::min(vyska, bmp.vyska());
    for (int y = 0; y < h && w > 0; ++y)
        std::memcpy(nova.radek(y), bmp.radek(y), size_t(w) * sizeof(TColor));
    return nova;
}

void zmenVelikost(Bitmap& bmp, int sirka, int vyska)
{
    if (bmp.sirka() == sirka && bmp.vyska() == vyska)
        return;
    bmp = veVelikosti(bmp, sirka, vyska);
}

struct Velikost {
    int64_t sirka = 0;
    int64_t vyska = 0;
};

// The size pripravOblast gives a picture of bmp's size for a worker in oblast: the
// region's box for the whole image, otherwise the picture grown to hold the box.
Velikost velikostPro(const Bitmap& bmp, const TOblast& oblast)
{
    const Velikost box{int64_t(oblast.KoncX()) + 1, int64_t(oblast.KoncY()) + 1};
    if (oblast.rodina()->celySnimek())
        return box;
    return {std::max<int64_t>(bmp.sirka(), box.sirka), std::max<int64_t>(bmp.vyska(), box.vyska)};
}

// The same where it is a picture a document can hold; none otherwise (the worker's
// preparation then reports it, as for any other operation).
std::optional<Velikost> platnaVelikostPro(const Bitmap& bmp, const TOblast& oblast)
{
    const Velikost v = velikostPro(bmp, oblast);
    if (v.sirka < 1 || v.vyska < 1 || v.sirka * v.vyska > GmaxPixelu)
        return std::nullopt;
    return v;
}

// Refuses, before anything is recorded, a replayed region the picture could not
// grow to hold (the worker's pripravOblast would fail half-way otherwise).
void overVelikostCile(const Bitmap& bmp, const TOblast& cil)
{
    const Velikost v = velikostPro(bmp, cil);
    if (cil.rodina()->celySnimek() && (v.sirka < 1 || v.vyska < 1))
        throw ChybaVelikosti(QStringLiteral("Po operaci by z obrázku nezůstal žádný pixel (oblast končí na %1, %2).")
                                 .arg(cil.KoncX())
                                 .arg(cil.KoncY()));
    if (v.sirka * v.vyska > GmaxPixelu)
        throw ChybaVelikosti(QStringLiteral("Obrázek po operaci by měl %1 × %2 pixelů, nejvýše lze %3 pixelů.")
                                 .arg(v.sirka)
                                 .arg(v.vyska)
                                 .arg(GmaxPixelu));
}

// The picture a new state of operace starts as: a copy of stary, or for a geometric
// transform stary already at its target's size. pujceny lends its pages.
Bitmap obrazNovehoStavu(const Bitmap& stary, const TFravoOperace& operace, Bitmap pujceny)
{
    // A geometric transform's worker resizes the state to its target before it writes
    // every pixel the target region holds: the state starts at that size, with only
    // the part of the old picture that survives the resize copied.
    const PopisTypu& popis = popisTypu(operace.typOperace);
    const std::optional<Velikost> cil =
        popis.prevod && operace.oblast ? platnaVelikostPro(stary, *operace.oblast) : std::nullopt;
    if (!cil || (cil->sirka == stary.sirka() && cil->vyska == stary.vyska())) {
        pujceny = stary; // into the lent pages where their size fits
        return pujceny;
    }
    pujceny = Bitmap(); // its pages back to the reserve, where the new size may find them
    return veVelikosti(stary, int(cil->sirka), int(cil->vyska));
}

// Gives cil the regions of zdroj's families it lacks; a whole-image transform's
// regions are moved through the type's history rule against a sirka × vyska picture.
void prenesOblastiDo(const TFravoBitmap& zdroj, TFravoBitmap& cil, bool vpred, const TFravoOperace* operace, int sirka,
                     int vyska)
{
    const bool celySnimek = operace && operace->oblast && operace->oblast->rodina()->celySnimek();
    for (const auto& R : zdroj.listOblasti) {
        const bool maRodinu = std::any_of(cil.listOblasti.begin(), cil.listOblasti.end(),
                                          [&](const auto& o) { return o->rodina() == R->rodina(); });
        if (maRodinu)
            continue;
        if (!celySnimek) {
            cil.addOblast(R);
            continue;
        }
        const PrevodOblasti* prevod = popisTypu(operace->typOperace).prevod;
        if (prevod && prevod->historie)
            cil.addOblast(prevod->historie(*R, operace->par, vpred, sirka, vyska));
        else
            cil.addOblast(R);
    }
}

// The first state of a history: bmp with the whole-image region of family cely,
// made by the log's head record (iNeni).
std::unique_ptr<TFravoBitmap> prvniStav(LogOperaci& log, TRodina* cely, Bitmap bmp)
{
    auto prvni = std::make_unique<TFravoBitmap>();
    prvni->OperaceVzniku = log.zaradOperaciNaKonec(std::make_unique<TFravoOperace>(nullptr, nullptr, iNeni));
    prvni->addOblast(oblastCelehoSnimku(cely, bmp.sirka(), bmp.vyska()));
    prvni->bmp = std::move(bmp);
    return prvni;
}

} // namespace

TFravoImage::TFravoImage(Interaction& ui, Bitmap aBmp, const QString& aCesta)
    : cestaZdroj_(aCesta), ui_(ui)
{
    aktivRodina_ = pridejRodinu(std::make_unique<TRodina>(QStringLiteral("Celý snímek"), 0, true));
    stavy_.push_back(prvniStav(log_, aktivRodina_, std::move(aBmp)));
    aktualizujImage();
}

void TFravoImage::zacniNovouHistorii(Bitmap bmp)
{
    stavy_.clear();
    log_ = LogOperaci();
    stavy_.push_back(prvniStav(log_, listRodin_.front().get(), std::move(bmp)));
    aktivni_ = stary_ = 0;
    aktualizujImage();
}

// States and records go first (they hold the regions), the families last, since
// regions point at them.
TFravoImage::~TFravoImage()
{
    stavy_.clear();
    log_ = LogOperaci();
}

TRodina* TFravoImage::pridejRodinu(std::unique_ptr<TRodina> rodina)
{
    listRodin_.push_back(std::move(rodina));
    return listRodin_.back().get();
}

TRodina* TFravoImage::uchovejRodinu(std::unique_ptr<TRodina> rodina)
{
    dalsiRodiny_.push_back(std::move(rodina));
    return dalsiRodiny_.back().get();
}

std::shared_ptr<TOblast> TFravoImage::getAktivniOblast() const
{
    for (const auto& o : aktivBitmap().listOblasti)
        if (o->rodina() == aktivRodina_)
            return o;
    return nullptr;
}

std::shared_ptr<TOblast> TFravoImage::getOblastCelehoSnimku(const TFravoBitmap& stav)
{
    for (const auto& o : stav.listOblasti)
        if (o->rodina()->celySnimek())
            return o;
    return nullptr;
}

const Bitmap& TFravoImage::zobrazenyObraz() const
{
    if (!obrazPlatny_) {
        obraz_ = aktivBitmap().bmp;
        if (const auto oblast = getAktivniOblast())
            vykresliHraniciOblasti(*oblast);
        obrazPlatny_ = true;
        ++verzeObrazu_;
        for (const TBod& b : gHranice_)
            ukazInvertovane(b);
    }
    return obraz_;
}

Bitmap& TFravoImage::upravitelnyObraz()
{
    zobrazenyObraz();
    ++verzeObrazu_;
    return obraz_;
}

void TFravoImage::vykresliHraniciOblasti(const TOblast& oblast) const
{
    const Bitmap& zdroj = aktivBitmap().bmp;
    // The estimate pocetBodu() is the parallelogram's area, smaller than the outline of
    // a small rectangle; the exact pixel count bounds every outline as well.
    const int64_t nejvic = std::max<int64_t>(oblast.pocetBodu(), oblast.radky().pocetPixelu()) + 1;
    int32_t X = -1, Y = -1, J = -1;
    for (int64_t n = 0; n < nejvic; ++n) {
        oblast.vratNasledujiciBodHranice(X, Y, J);
        if (J == -2)
            break;
        if (X >= 0 && Y >= 0 && X < obraz_.sirka() && Y < obraz_.vyska())
            obraz_.radek(Y)[X] = inverzniBarva(zdroj.radek(Y)[X]);
    }
}

TFravoOperace* TFravoImage::zaznamenejOperaci(std::unique_ptr<TFravoOperace> operaceVlastni)
{
    TFravoOperace* operace = log_.zaradOperaciNaKonec(std::move(operaceVlastni));
    const std::shared_ptr<TOblast> W = getOblastCelehoSnimku(aktivBitmap());
    stary_ = aktivni_;

    if (!jeOblastniOperace(operace->typOperace)) {
        zrusVetevVpred();
        auto novy = std::make_unique<TFravoBitmap>();
        // The oldest state would be dropped when the operation finishes; dropping it
        // now lends its pages to the new state. A fresh picture of a large image costs
        // far more in page faults than the copy itself.
        if (stavy_.size() >= size_t(GpocetZpet) && stary_ > 0) {
            novy->bmp = std::move(stavy_.front()->bmp);
            smazNejstarsiStav();
        }
        novy->bmp = obrazNovehoStavu(stavy_[stary_]->bmp, *operace, std::move(novy->bmp));
        novy->OperaceVzniku = operace;
        if (operace->oblast)
            novy->addOblast(operace->oblast);
        stavy_.push_back(std::move(novy));
        aktivni_ = stavy_.size() - 1;
    }

    const TOblast* r = operace->oblast.get();
    if (r && W && !r->rodina()->celySnimek() && (W->KoncX() < r->KoncX() || W->KoncY() < r->KoncY())) {
        const ParametryObdelniku p = parametryObdelniku(0, 0, std::max(W->KoncX(), r->KoncX()),
                                                        std::max(W->KoncY(), r->KoncY()));
        auto vetsi = TObdelnikova::create(W->rodina(), p.pulUhloprickaA, p.pulUhloprickaB, p.stredX, p.stredY,
                                          p.sklonA, p.sklonB);
        auto& list = aktivBitmap().listOblasti;
        // A region-producing operation stays in the state that already holds W: the
        // grown rectangle takes W's place there, so the state never has two.
        const auto it = std::find(list.begin(), list.end(), W);
        if (it != list.end())
            *it = std::move(vetsi);
        else
            list.push_back(std::move(vetsi));
    }

    // Regions carried into the new state are placed against the picture the operation
    // starts from, whatever size the state already has.
    if (stary_ != aktivni_) {
        const Bitmap& stary = stavy_[stary_]->bmp;
        prenesOblastiDo(*stavy_[stary_], aktivBitmap(), true, operace, stary.sirka(), stary.vyska());
    }
    return operace;
}

void TFravoImage::prenesOblasti(const TFravoBitmap& zdroj, TFravoBitmap& cil, bool vpred, const TFravoOperace* operace)
{
    prenesOblastiDo(zdroj, cil, vpred, operace, cil.bmp.sirka(), cil.bmp.vyska());
}

void TFravoImage::zrusVetevVpred()
{
    const TFravoOperace* od = stavy_[stary_]->OperaceVzniku;
    bool odebrano = true;
    while (odebrano) {
        odebrano = false;
        ptrdiff_t i = log_.pozice(od) + 1;
        while (i + 1 < ptrdiff_t(log_.size())) {
            const TFravoOperace& a = log_[size_t(i)];
            const TFravoOperace& b = log_[size_t(i + 1)];
            if (!jeOblastniOperace(a.typOperace) && a.typOperace != iZpet && b.typOperace == iZpet) {
                log_.odeber(&b);
                log_.odeber(&a);
                odebrano = true;
            } else {
                ++i;
            }
        }
    }
    stavy_.erase(stavy_.begin() + ptrdiff_t(stary_) + 1, stavy_.end());
}

void TFravoImage::smazNejstarsiStav()
{
    if (stavy_.size() < 2)
        return;
    stavy_.erase(stavy_.begin());
    --aktivni_;
    if (stary_ > 0)
        --stary_;
}

void TFravoImage::dokonciOperaci()
{
    while (stavy_.size() > size_t(GpocetZpet))
        smazNejstarsiStav();
    aktualizujImage();
}

void TFravoImage::pripravOblast(std::shared_ptr<TOblast>& oblast)
{
    if (!oblast)
        return;
    for (const auto& o : aktivBitmap().listOblasti)
        if (o->getObtainedIndex() == oblast->getObtainedIndex()) {
            oblast = o;
            break;
        }
    Bitmap& bmp = aktivBitmap().bmp;
    if (oblast->rodina()->celySnimek())
        zmenVelikost(bmp, oblast->KoncX() + 1, oblast->KoncY() + 1);
    else
        zmenVelikost(bmp, std::max(bmp.sirka(), oblast->KoncX() + 1), std::max(bmp.vyska(), oblast->KoncY() + 1));
}

void TFravoImage::zpetUV()
{
    if (aktivni_ == 0)
        return;
    log_.zaradOperaciNaKonec(std::make_unique<TFravoOperace>(nullptr, nullptr, iZpet));
    --aktivni_;
    const TFravoBitmap& opusteny = *stavy_[aktivni_ + 1];
    prenesOblasti(opusteny, aktivBitmap(), false, opusteny.OperaceVzniku);
    aktualizujImage();
}

void TFravoImage::vpredUV()
{
    if (aktivni_ + 1 >= stavy_.size())
        return;
    const TFravoOperace* posledni = log_.getPosledniOperace();
    if (posledni && posledni->typOperace == iZpet)
        log_.odeber(posledni);
    else
        log_.zaradOperaciNaKonec(std::make_unique<TFravoOperace>(nullptr, nullptr, iVpred));
    ++aktivni_;
    prenesOblasti(*stavy_[aktivni_ - 1], aktivBitmap(), true, aktivBitmap().OperaceVzniku);
    aktualizujImage();
}

TFravoOperace* TFravoImage::zaznamenejOperaciPostupu(const TFravoOperace& cizi)
{
    const TTypOperace typ = cizi.typOperace;
    if (typ == iZpet || typ == iVpred) {
        const bool zpet = typ == iZpet;
        if (zpet ? aktivni_ == 0 : aktivni_ + 1 >= stavy_.size())
            return nullptr;
        TFravoOperace* kopie =
            log_.zaradOperaciNaKonec(std::make_unique<TFravoOperace>(nullptr, cizi.nastroj, typ, cizi.par, cizi.schema));
        TFravoBitmap& soused = *stavy_[zpet ? aktivni_ - 1 : aktivni_ + 1];
        prenesOblasti(aktivBitmap(), soused, !zpet, zpet ? aktivBitmap().OperaceVzniku : soused.OperaceVzniku);
        return kopie;
    }

    if (!cizi.oblast)
        throw Chyba(QStringLiteral("Záznam operace %1 nemá oblast, nelze ji přiřadit oblast snímku.")
                        .arg(QString::fromLatin1(popisTypu(typ).nazev)));
    TParametry par = cizi.par;
    const PopisTypu& popis = popisTypu(typ);
    if (popis.prevod && popis.prevod->overSloty)
        popis.prevod->overSloty(par);

    std::shared_ptr<TOblast> protejsek;
    for (const auto& o : aktivBitmap().listOblasti)
        if (o->getObtainedIndex() == cizi.oblast->getObtainedIndex()) {
            protejsek = o;
            break;
        }

    std::shared_ptr<TOblast> oblast;
    if (!protejsek) {
        const TRodina& zaznamenana = *cizi.oblast->rodina();
        TRodina* rodina = uchovejRodinu(std::make_unique<TRodina>(
            zaznamenana.GetNazev(), zaznamenana.GetObtainedIndex(), zaznamenana.celySnimek()));
        oblast = cizi.oblast->newKopie(rodina);
        if (popis.oblastni)
            aktivBitmap().addOblast(oblast);
    } else if (popis.oblastni) {
        oblast = protejsek;
    } else if (popis.prevod && popis.prevod->protejsek) {
        const Bitmap& bmp = aktivBitmap().bmp;
        oblast = popis.prevod->protejsek(*protejsek, par, bmp.sirka(), bmp.vyska());
    } else {
        oblast = protejsek;
    }

    if (meniSnimek(typ))
        overVelikostCile(aktivBitmap().bmp, *oblast);
    return zaznamenejOperaci(std::make_unique<TFravoOperace>(std::move(oblast), cizi.nastroj, typ, par, cizi.schema));
}

void TFravoImage::posunZpet()
{
    if (aktivni_ == 0)
        throw Chyba(QStringLiteral("Není kam se vrátit: snímek je v prvním stavu."));
    --aktivni_;
}

void TFravoImage::posunVpred()
{
    if (aktivni_ + 1 >= stavy_.size())
        throw Chyba(QStringLiteral("Není kam postoupit: snímek je v posledním stavu."));
    ++aktivni_;
}

bool TFravoImage::jeNastrojVSeznamuOperaci(const TFravoPerceptronova* nastroj) const
{
    for (size_t i = 0; i < log_.size(); ++i)
        if (log_[i].nastroj.get() == nastroj)
            return true;
    return false;
}

bool TFravoImage::ulozit(bool zeptatSeNaCestu)
{
    bool prepisovat = true;
    if (zeptatSeNaCestu || cestaCil_.isEmpty()) {
        if (!vyberCestu())
            return false;
        if (!overPrepsani(prepisovat))
            return false;
    }
    try {
        ulozDoSouboru(prepisovat);
    } catch (const UlozeniZruseno&) {
        return false;
    }
    upraveno_ = false;
    return true;
}

namespace {

// The picture types a document is saved as; the extension decides the type.
bool znamaPripona(const QString& cesta)
{
    const QString pripona = rozdelCestu(cesta).pripona.toUpper();
    return pripona == QLatin1String("BMP") || pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG")
           || pripona == QLatin1String("PNG");
}

} // namespace

bool TFravoImage::vyberCestu()
{
    const std::vector<FiltrSouboru> filtry{{QStringLiteral("*.bmp"), QStringLiteral("*.bmp *.BMP")},
                                           {QStringLiteral("*.jpg"), QStringLiteral("*.jpg *.JPG")},
                                           {QStringLiteral("*.png"), QStringLiteral("*.png *.PNG")}};
    const auto vyber = ui_.vyberSouborKUlozeni(filtry, cestaCil_.isEmpty() ? cestaZdroj_ : cestaCil_);
    if (!vyber)
        return false;
    cestaCil_ = vyber->cesta;
    // A typed picture extension is what the user asked for, whichever filter is shown;
    // otherwise the filter's extension is added.
    if (!znamaPripona(cestaCil_)) {
        static const std::array<QString, 3> pripony{QStringLiteral(".bmp"), QStringLiteral(".jpg"),
                                                    QStringLiteral(".png")};
        cestaCil_ += pripony[size_t(std::clamp(vyber->filtr, 0, 2))];
    }
    return true;
}

bool TFravoImage::overPrepsani(bool& prepisovat)
{
    if (!QFileInfo::exists(cestaCil_)) {
        prepisovat = true;
        return true;
    }
    return ui_.overeniExistence(QStringLiteral("Soubor \"") + cestaCil_ + QStringLiteral("\" už existuje."), prepisovat);
}

void TFravoImage::ulozDoSouboru(bool prepisovat)
{
    if (!znamaPripona(cestaCil_))
        cestaCil_ += QLatin1Char('.') + rozdelCestu(cestaZdroj_).pripona;
    ulozObrazek(cestaCil_, aktivBitmap().bmp, prepisovat);
}

// --- BehOperace

BehOperace::BehOperace(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const QString& caption)
    : doc_(doc)
{
    doc_.pripravOblast(oblast);
    if (doc_.zobrazDilciProgress() && oblast)
        TFormMessageProgress::beginning(doc_.ui(), progress_, caption, oblast->pocetBodu(), false, 250);
}

BehOperace::BehOperace(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int kroky, const QString& caption,
                       Druh druh)
    : doc_(doc)
{
    doc_.pripravOblast(oblast);
    if (!doc_.zobrazDilciProgress())
        return;
    if (druh == Druh::dvojity)
        TFormMessageDoubleProgress::beginning(doc_.ui(), dvojity_, caption, kroky, 250);
    else
        TFormMessageProgress::beginning(doc_.ui(), progress_, caption,
                                        druh == Druh::body && oblast ? oblast->pocetBodu() : kroky, false, 250);
}

BehOperace::~BehOperace()
{
    doc_.nastavUpraveno();
    TFormMessageProgress::ending(progress_);
    TFormMessageDoubleProgress::ending(dvojity_);
}

int64_t BehOperace::kroky(int64_t n, bool& zruseno)
{
    return TFormMessageProgress::steps(progress_.get(), n, zruseno);
}

bool BehOperace::krok()
{
    return TFormMessageProgress::step(progress_.get());
}

} // namespace fravo
