// A sequence: a document whose picture is the reference frame of a series of
// frames. Everything done to the reference frame is recorded as usual; the sequence
// replays that procedure on every frame, can move the whole history onto another
// reference frame, and saves the processed frames as a folder of pictures or as an
// uncompressed AVI file.
//
// The frames are the sequence's own copies in a working folder under the data
// folder (cestaKeSnimkum), deleted with the document. Processed frames go into the
// sub-folder "upravene" of it under the frame's own name, so no processed frame can
// take another frame's name.
#pragma once

#include "core/lists.h"
#include "document/fravo_image.h"

#include <QString>

#include <vector>

namespace fravo {

struct UpravaSnimku;

class TFravoSekvence : public TFravoImage {
public:
    // aBmp is the reference frame. The frame list is every frame file of
    // aCestaKeSnimkum in frame order (see frame_listing.h); empty without a folder.
    TFravoSekvence(Interaction& ui, const Bitmap& aBmp, const QString& aCestaKeZdroji,
                   const QString& aCestaKeSnimkum);
    // Deletes the working folder with the frames and the processed frames.
    ~TFravoSekvence() override;

    // Time between successive frames in 1/30 s of the AVI output; −1 when unknown.
    int diference = 1;
    // Full paths of the frames in the working folder, in frame order.
    TSeznamString seznamSouboru;
    // Threads for replaying the frames; 0: one per core.
    int vlakna = 0;

    int getIndexRef() const { return indexRef_; }
    const QString& cestaKeSnimkum() const { return cestaKeSnimkum_; }
    // Region tracks of a sequence live beside its frames.
    QString pracovniSlozka() const override
    {
        return cestaKeSnimkum_.isEmpty() ? TFravoImage::pracovniSlozka() : cestaKeSnimkum_;
    }
    // Where the processed version of frame i goes.
    QString upravenySnimek(size_t i) const;

    virtual bool snimkyPripraveny() const = 0;

    // A replay, a change of reference or a save is running: the document must not be
    // closed under it (its window stays responsive meanwhile).
    bool pracuje() const { return pracuje_ > 0; }

    // Asks for the time difference (whole number 1 … 99999); false when cancelled.
    bool setDiference();
    // Replays this document's procedure on every frame; false when there are no
    // frames ready or the user cancelled (frames finished before stay processed).
    bool upravitPodleReferencniho();
    // "Aktualizace oblasti": replays the procedure on every frame as
    // upravitPodleReferencniho does and writes the region of obtained index OI of each
    // processed frame, as its text form, into the family's track folder (emptied
    // first; see region_track.h). A frame whose replay gives no such region gets no
    // file. False when there are no frames ready or the user cancelled (tracks of the
    // frames finished before stay).
    bool ExportOblastiVSekvenci(int OI);
    // Asks for another reference frame and moves the history onto it by replaying it.
    // A cancel keeps the operations replayed so far; in every case the old history is
    // freed and the user's regions the replay did not recreate are carried over.
    void zmenaReferencnihoSnimku();

protected:
    void ulozDoSouboru(bool prepisovat) override;
    bool overPrepsani(bool& prepisovat) override;
    bool vyberCestu() override;

    // The frame's original for a sequence of a user's folder (never written over);
    // empty when the frames are the sequence's own.
    virtual QString puvodniSnimek(size_t i) const { return {}; }

    QString cestaKeSnimkum_;
    int indexRef_ = 0;

    struct Prace {
        explicit Prace(TFravoSekvence& s)
            : s(s)
        {
            ++s.pracuje_;
        }
        ~Prace() { --s.pracuje_; }
        TFravoSekvence& s;
    };

private:
    int pracuje_ = 0;
    int pocetVlaken() const;
    std::vector<UpravaSnimku> upravySnimku() const;
    bool cilJeSlozka() const;
    void ulozDoSlozky(bool prepisovat);
    void ulozDoAvi(bool prepisovat);
};

} // namespace fravo
