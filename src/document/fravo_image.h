// The image document: one open picture with its region families, a short history of
// states and the log of every operation applied.
//
// Every image operation runs the same protocol:
//   1. fill its TParametry and choose its region (usually getAktivniOblast());
//   2. zaznamenejOperaci(record): log it and open the next history state;
//   3. run the worker inside a BehOperace (region prepared, progress shown, the
//      document marked changed when it ends, also on an error or a cancel), reading
//      from oldBitmap() and writing into aktivBitmap();
//   4. dokonciOperaci(): keep at most GpocetZpet states and mark the shown picture
//      out of date (it is rebuilt when a view asks), also when the worker threw.
// document/operation_run.h holds this frame (spustVAktivniOblasti, spustOperaci).
// Operations live beside the document (src/operations), never inside this class.
//
// Ownership: the document owns its states, its log, its families and (through
// shared_ptr, together with the log) every region; a region is freed once, when the
// last state or record that refers to it goes. A document belongs to one thread.
#pragma once

#include "core/bitmap.h"
#include "core/lists.h"
#include "document/history_state.h"
#include "document/operation_log.h"

#include <QString>

#include <memory>
#include <vector>

namespace fravo {

class Interaction;
class TFormMessageProgress;
class TFormMessageDoubleProgress;
class TOblast;
class TRodina;
class TFravoPerceptronova;

class TFravoImage {
public:
    // A document over a copy of aBmp opened from aCesta, with the whole-image family
    // "Celý snímek" (index 0) active. ui must outlive the document.
    // Takes the picture over; pass an rvalue where the caller does not keep it.
    TFravoImage(Interaction& ui, Bitmap aBmp, const QString& aCesta);
    virtual ~TFravoImage();
    TFravoImage(const TFravoImage&) = delete;
    TFravoImage& operator=(const TFravoImage&) = delete;

    Interaction& ui() const { return ui_; }

    // --- what the document shows and holds
    // The current state's picture with the active region's outline inverted on it,
    // built when first asked for after a change, so a batch of operations that nobody
    // looks at never pays for it.
    const Bitmap& zobrazenyObraz() const;
    // Marks the shown picture out of date: the next look rebuilds it from the state,
    // which drops every preview drawn on it.
    void aktualizujImage()
    {
        obrazPlatny_ = false;
        ++verzeObrazu_;
    }
    // The shown picture for drawing gesture previews on (pen stamps, rubber bands).
    // They stay until aktualizujImage(); the state's picture is never touched.
    Bitmap& upravitelnyObraz();
    // Changes whenever the shown picture may have changed, so a view can keep a
    // converted copy and redo it only when needed.
    uint64_t verzeObrazu() const { return verzeObrazu_; }

    // The file the document was opened from, and where it was last saved to.
    const QString& cestaZdroj() const { return cestaZdroj_; }
    void nastavCestuZdroj(const QString& cesta) { cestaZdroj_ = cesta; }
    const QString& cestaCil() const { return cestaCil_; }
    void nastavCestuCil(const QString& cesta) { cestaCil_ = cesta; }
    // Changed since it was opened or last saved.
    bool upraveno() const { return upraveno_; }
    void nastavUpraveno(bool upraveno = true) { upraveno_ = upraveno; }
    // Whether workers open their own progress windows.
    bool zobrazDilciProgress() const { return zobrazDilciProgress_; }
    void nastavZobrazDilciProgress(bool zobrazit) { zobrazDilciProgress_ = zobrazit; }
    // The outline being drawn; gestures extend it in place.
    const TSeznamBodu& gHranice() const { return gHranice_; }
    TSeznamBodu& gHranice() { return gHranice_; }

    // --- families
    const std::vector<std::unique_ptr<TRodina>>& listRodin() const { return listRodin_; }
    TRodina* aktivRodina() const { return aktivRodina_; }
    // Adds a family the document will own and returns it.
    TRodina* pridejRodinu(std::unique_ptr<TRodina> rodina);
    // Keeps a family alive for the document's life without listing it (families of
    // regions that replay brings in).
    TRodina* uchovejRodinu(std::unique_ptr<TRodina> rodina);

    // --- history
    TFravoBitmap& aktivBitmap() { return *stavy_[aktivni_]; }
    const TFravoBitmap& aktivBitmap() const { return *stavy_[aktivni_]; }
    // During an operation: the state it started from (workers read from it).
    const TFravoBitmap& oldBitmap() const { return *stavy_[stary_]; }
    int pocetBMP() const { return int(stavy_.size()); }
    int pocetBMPprev() const { return int(aktivni_); }
    int pocetBMPnext() const { return int(stavy_.size() - aktivni_ - 1); }
    const TFravoBitmap& stav(int i) const { return *stavy_[size_t(i)]; }
    const LogOperaci& log() const { return log_; }

    std::shared_ptr<TOblast> getAktivniOblast() const;
    static std::shared_ptr<TOblast> getOblastCelehoSnimku(const TFravoBitmap& stav);

    void zpetUV();
    void vpredUV();

    // Saves, asking for the path when asked to or when none is known yet; false when
    // the user gave up. File errors throw ChybaSouboru and leave upraveno set.
    bool ulozit(bool zeptatSeNaCestu);

    bool jeNastrojVSeznamuOperaci(const TFravoPerceptronova* nastroj) const;

    // --- region editing (region_editing.cpp). Every creation makes a new family
    // (whole-image flag false), makes it active, adds the region to the current state
    // only and records nothing.
    TOblast* vytvorObdelnikovouOblast(const QString& aNazev, int32_t aPocX, int32_t aPocY, int32_t aKoncX,
                                      int32_t aKoncY, int32_t aObtainedIndex);
    TOblast* vytvorObdelnikovouOblast(const QString& aNazev, double pulUhloprickaA, double pulUhloprickaB,
                                      double stredX, double stredY, double sklonUhloprickyA,
                                      double sklonUhloprickyB, int32_t aObtainedIndex);
    TOblast* vytvorKruhOblast(const QString& aNazev, double aStredX, double aStredY, int32_t aObtainedIndex,
                              double aPolomer);
    TOblast* vytvorElyptickouOblast(const QString& aNazev, double aStredX, double aStredY, int32_t aObtainedIndex,
                                    double aPoloosaX, double aPoloosaY);
    TOblast* vytvorElyptickouOblast(const QString& aNazev, int32_t aObtainedIndex, double aStredX, double aStredY,
                                    double aPoloosaX, double aPoloosaY, double uhelNatoceni);
    TOblast* vytvorVolnouOblast(const QString& aNazev, const TSeznamBodu& aHranice, int32_t aObtainedIndex);
    // From gHranice, which is emptied.
    TOblast* vytvorVnitrekVolneOblasti(const QString& aNazevOblasti, int32_t aObtainedIndex);
    TOblast* vytvorKrivkuOblast(const QString& aNazev, const TSeznamBodu& aHranice, int32_t aObtainedIndex);
    // From gHranice, which is emptied.
    TOblast* vytvorKrivkuOblast(const QString& aNazev, int32_t aObtainedIndex);
    // The straight line through (X, Y) at angle uhel across the whole picture.
    TOblast* vytvorOblastSklon(double uhel, int32_t X, int32_t Y, const QString& aNazev, int32_t aObtainedIndex);

    // Free-hand drawing into gHranice. oznacUsecku stops and returns true when the
    // outline closes on itself; vytvorHraniceVolneOblasti closes it with a straight
    // segment, refusing ("Nepovolená oblast") one that crosses the outline.
    bool oznacUsecku(int32_t pX, int32_t pY, int32_t kX, int32_t kY);
    void oznacUseckuNeresPrunik(int32_t pX, int32_t pY, int32_t kX, int32_t kY);
    bool vytvorHraniceVolneOblasti();
    void snulujHranici();

    void zmenaAktivniRodiny(TRodina* rodina);
    void NastavOblastCelySnimek();
    enum VysledekZruseni { zrusenoOk = 0, zrusenoCelySnimek = 1, zrusenoPouzita = 2 };
    // 1: the whole-image family; 2: a log record uses the family; 0: deleted.
    int zrusAktivniRodinu();
    // The folder this document keeps its working files in (region tracks among them).
    virtual QString pracovniSlozka() const;

    std::shared_ptr<TOblast> getOblastDleOI(const std::shared_ptr<TOblast>& oblast) const;
    std::shared_ptr<TOblast> getObtainedOblast(const TOblast& zdrojovaOblast);

    // The active region into bmpCil (its bounding box; pixels outside the region
    // black); false when the user cancelled.
    bool zkopirujOblastDoBMP(Bitmap& bmpCil);
    // Region-list files: ".txt" is added when missing. Throw ChybaSouboru.
    void exportSeznamuOblasti(const QString& jmenoSouboru) const;
    void exportAktualniOblasti(const QString& jmenoSouboru) const;
    struct VysledekImportu {
        int nacteno = 0;   // regions added
        int vynechano = 0; // lines that held a broken region text
        TSeznamInt vynechaneRadky; // their numbers, from 1
    };
    // Nothing happens unless the file exists with a ".txt" extension. The whole file
    // is read and parsed before the document changes: a file that is not text or is
    // too large throws ChybaSouboru and leaves the document as it was.
    VysledekImportu importSeznamuOblasti(const QString& jmenoSouboru);
    // The same for the lines of such a file already in memory.
    VysledekImportu importSeznamuOblasti(const TSeznamString& radky);

    // --- the operation protocol, for operations
    // Logs the record and, for picture-changing types, opens the next state. Returns
    // the record as the log keeps it.
    TFravoOperace* zaznamenejOperaci(std::unique_ptr<TFravoOperace> operace);
    // Maps oblast to the current state's region of the same obtained index and grows
    // (or, for the whole image, sizes) the current bitmap to cover it.
    void pripravOblast(std::shared_ptr<TOblast>& oblast);
    void dokonciOperaci();

    // --- replaying a record that comes from another document or a procedure file
    // Records a copy of operace here; operace itself is not changed and nothing of
    // this document refers to its region afterwards. The copy takes operace's slots,
    // tool and schema and works in this document's counterpart: the current state's
    // first region with the obtained index of operace's region, transformed as a
    // geometric type needs (a rotation writes the centre it chose into slots 1 and 2
    // of the copy). Without a counterpart the copy works in a copy of operace's region
    // in a new family with the recorded name, index and whole-image flag, kept for the
    // document's life but not listed.
    //   Picture-changing types open the next state as zaznamenejOperaci does;
    //   region-producing types only log (a copied region joins the current state);
    //   iZpet and iVpred log the copy and carry the regions to the neighbouring state
    //   that posunZpet / posunVpred are then to make current.
    // Returns the copy as the log keeps it, or null when nothing was recorded: an
    // iZpet at the first state or an iVpred at the last. Throws, before anything is
    // recorded, Chyba for resize factors that are not positive finite numbers and
    // ChybaVelikosti when the picture the copy needs could not be held, and Chyba for
    // a record without a region (other than iZpet or iVpred).
    TFravoOperace* zaznamenejOperaciPostupu(const TFravoOperace& operace);
    // Replaces the whole history and the log by one first state holding bmp, under a
    // new iNeni head, with the whole picture as region of the whole-image family. The
    // families stay; the old states and records go (callers keep copies of what they
    // still need), and with them every region nobody else holds.
    void zacniNovouHistorii(Bitmap bmp);

    // Make the previous / next state current, nothing else; only after
    // zaznamenejOperaciPostupu of an iZpet / iVpred record returned the copy. Throw
    // Chyba when there is no such state.
    void posunZpet();
    void posunVpred();

protected:
    // Thrown by ulozDoSouboru when the save was abandoned without an error (the user
    // cancelled, or was told why): ulozit then returns false and upraveno stays set.
    struct UlozeniZruseno {};
    virtual void ulozDoSouboru(bool prepisovat);
    virtual bool overPrepsani(bool& prepisovat);
    virtual bool vyberCestu();

private:
    void prenesOblasti(const TFravoBitmap& zdroj, TFravoBitmap& cil, bool vpred, const TFravoOperace* operace);
    void zrusVetevVpred();
    void smazNejstarsiStav();
    void vykresliHraniciOblasti(const TOblast& oblast) const;
    TOblast* pridejNovouOblast(std::unique_ptr<TRodina> rodina, std::shared_ptr<TOblast> oblast);
    // Shows a drawn outline pixel inverted on the shown picture.
    void ukazInvertovane(TBod bod) const;

    QString cestaZdroj_;
    QString cestaCil_;
    bool upraveno_ = false;
    bool zobrazDilciProgress_ = true;
    TSeznamBodu gHranice_;
    Interaction& ui_;
    std::vector<std::unique_ptr<TRodina>> listRodin_;
    std::vector<std::unique_ptr<TRodina>> dalsiRodiny_;
    TRodina* aktivRodina_ = nullptr;
    LogOperaci log_;
    std::vector<std::unique_ptr<TFravoBitmap>> stavy_; // oldest first
    size_t aktivni_ = 0;
    size_t stary_ = 0;
    mutable Bitmap obraz_;
    mutable bool obrazPlatny_ = false;
    mutable uint64_t verzeObrazu_ = 0;
};

// One run of an operation's worker: prepares the region, opens the progress window
// the document wants, and on leaving (normally, by a cancel or by an error) closes
// it and marks the document changed.
class BehOperace {
public:
    enum class Druh { body, kroky, dvojity };

    // Progress of oblast->pocetBodu() steps (Druh::body) or of the given count.
    BehOperace(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const QString& caption);
    BehOperace(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int kroky, const QString& caption,
               Druh druh = Druh::kroky);
    ~BehOperace();
    BehOperace(const BehOperace&) = delete;
    BehOperace& operator=(const BehOperace&) = delete;

    TFormMessageProgress* progress() const { return progress_.get(); }
    TFormMessageDoubleProgress* dvojityProgress() const { return dvojity_.get(); }

    // n units of work at once; returns how many to do (see TFormMessageProgress::steps).
    int64_t kroky(int64_t n, bool& zruseno);
    // One unit; true means stop.
    bool krok();

private:
    TFravoImage& doc_;
    std::unique_ptr<TFormMessageProgress> progress_;
    std::unique_ptr<TFormMessageDoubleProgress> dvojity_;
};

} // namespace fravo
