/*
 * Runs HE bubble detection on a document's active region and turns the result into a free-form
 * region. detekceHEBublinUV stores every setting in numbered operation parameters and runs the
 * detection. prehrajDetekceHEBublin reads the same slots back, so both paths share
 * detail::detekceHEBublin. That function finds candidate bubbles, optionally splits them, removes
 * invalid ones, then builds a point set, a convex outline or an outline ordered by a genetic
 * search. Mutation settings travel as text through mutaceNaText and mutaceZTextu.
 */
#include "genetic/bubbles/bubble_detection.h"

#include "core/errors.h"
#include "core/parametry.h"
#include "core/progress.h"
#include "core/random.h"
#include "core/text.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "regions/curve.h"
#include "regions/free_form.h"
#include "regions/region.h"

#include <utility>

namespace fravo {
namespace {

// Types whose pipeline includes splitting into single bubbles, which adds a fourth progress step.
bool jeJB(TTypBublinoveOblasti typ)
{
    return typ == tboReprezentantiJB || typ == tboKonvexniJB || typ == tboKonkavniGAJB;
}

// Types whose result is points rather than an outline; they also get the family name "He bubliny".
bool jsouBody(TTypBublinoveOblasti typ)
{
    return typ == tboBubliny || typ == tboReprezentanti || typ == tboReprezentantiJB;
}

bool jeKonvexni(TTypBublinoveOblasti typ)
{
    return typ == tboKonvexni || typ == tboKonvexniJB;
}

// A free-form region needs at least one point; a picture without bubbles (or an
// outline the search could not order) ends the detection quietly without a family.
bool vytvorOblast(TFravoImage& doc, TTypBublinoveOblasti typ, const TSeznamBodu& body, int32_t obtainedIndex)
{
    if (body.empty())
        return false;
    doc.vytvorVolnouOblast(nazevRodinyBublin(typ), body, obtainedIndex);
    return true;
}

void overTyp(int32_t typ)
{
    // Only values from tboBubliny through tboKonkavniGAJB are accepted, whether they come from a
    // call or a replayed parameter.
    if (typ < tboBubliny || typ > tboKonkavniGAJB)
        throw Chyba(QStringLiteral("Detekce HE bublin: neznámý typ oblasti %1").arg(typ));
}

} // namespace

QString nazevRodinyBublin(TTypBublinoveOblasti typ)
{
    return jsouBody(typ) ? QStringLiteral("He bubliny") : QStringLiteral("He Tvar proudu²");
}

QString mutaceNaText(const TTypMutace& TypMutace)
{
    QString text;
    for (const double p : TypMutace)
        text += realNaText(p) + QLatin1Char(';');
    return text;
}

TTypMutace mutaceZTextu(const QString& text)
{
    TSeznamString kusy;
    rozdelText(kusy, text, QLatin1Char(';'));
    TTypMutace mutace;
    mutace.reserve(kusy.size());
    for (const QString& kus : kusy)
        mutace.push_back(textNaReal(kus));
    return mutace;
}

KontrolaPrahu overPrahBublin(const QString& text)
{
    try {
        // A failed conversion becomes a message instead of an exception; on success the message is
        // empty.
        return {textNaCele(text), QString()};
    } catch (const ChybaKonverze&) {
        return {std::nullopt, QStringLiteral("\"%1\" není celé číslo.").arg(text)};
    }
}

namespace detail {

bool detekceHEBublin(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int32_t obtainedIndex, int32_t prah,
                     TTypBublinoveOblasti TypOblasti, int32_t minimalniVelikostBubliny, const NastaveniGA& ga)
{
    overTyp(TypOblasti);
    TSeznamOblasti bubliny;
    {
        // Four progress steps for the splitting types and three otherwise, matching the step calls
        // below.
        BehOperace beh(doc, oblast, jeJB(TypOblasti) ? 4 : 3, QStringLiteral("Detekce HE bublin"));
        if (!oblast)
            return false;
        TFormMessageProgress* progress = beh.progress();
        const Bitmap& bmp = doc.aktivBitmap().bmp;

        // Each step returns true on cancel, and the detection then ends with false and no region.
        if (TFormMessageProgress::step(progress, QStringLiteral("Hledání potenciálních bublin")))
            return false;
        bubliny = najdiBubliny(oblast->radky(), bmp, prah, minimalniVelikostBubliny, oblast->vlastniPoradiBodu());

        if (jeJB(TypOblasti)) {
            if (TFormMessageProgress::step(progress, QStringLiteral("Rozdělení na jednotlivé bubliny")))
                return false;
            rozdelNaJednotliveBubliny(bubliny, bmp);
        }

        if (TFormMessageProgress::step(progress, QStringLiteral("Separace neplatných bublin")))
            return false;
        // Filtering runs only when bubbles were found. It needs the skeleton's mean and segments,
        // the region's box and the side the bubbles come from.
        if (!bubliny.empty()) {
            double prumer = 0;
            TSeznamUsecek usecky;
            kostraBublin(bubliny, prumer, usecky);
            const Ohraniceni box{oblast->PocX(), oblast->PocY(), oblast->KoncX(), oblast->KoncY()};
            odstranNeplatneBubliny(box, zdrojovaStrana(box, bubliny), bubliny, usecky, prumer);
        }

        if (TFormMessageProgress::step(progress, QStringLiteral("Vytvoření oblasti")))
            return false;
        // Plain bubbles: all points of all bubbles become one region.
        if (TypOblasti == tboBubliny) {
            TSeznamBodu body;
            for (const TSeznamBodu& b : bubliny)
                body.insert(body.end(), b.begin(), b.end());
            return vytvorOblast(doc, TypOblasti, body, obtainedIndex);
        }
        if (jsouBody(TypOblasti)) {
            TSeznamBodu body;
            body.reserve(bubliny.size());
            // Representative types keep only the first point of each bubble.
            for (const TSeznamBodu& b : bubliny)
                body.push_back(b[0]);
            return vytvorOblast(doc, TypOblasti, body, obtainedIndex);
        }
        // Convex types, and any type with at most two bubbles, outline the convex hull; the
        // remaining types go on to the genetic search.
        if (jeKonvexni(TypOblasti) || bubliny.size() <= 2) {
            return vytvorOblast(doc, TypOblasti, hraniceZReprezentantu(bubliny, konvexniObal(bubliny)),
                                obtainedIndex);
        }
    }
    // The search shows its own window; the worker's closes first.
    TSeznamInt poradi;
    // When the search gives no order, no region is made.
    if (!seradBublinyGA(doc.ui(), bubliny, doc.aktivBitmap().bmp, ga, poradi))
        return false;
    return vytvorOblast(doc, TypOblasti, hraniceZReprezentantu(bubliny, poradi), obtainedIndex);
}

} // namespace detail

void detekceHEBublinUV(TFravoImage& doc, int32_t prah, TTypBublinoveOblasti TypOblasti,
                       int32_t minimalniVelikostBubliny, int32_t velikostPopulace, int32_t pocDetiVGeneraci,
                       TTypVyberuRodicu typVyberuRodicu, TTypKrizeni typKrizeni, const TTypMutace& TypMutace,
                       TTypZmenyPopulace typZmenyPopulace, int32_t pocetGeneraci)
{
    overTyp(TypOblasti);
    // The random index ties the created region to this operation. Slot 0 stores it, so a replay
    // builds its region with the same index.
    const int32_t obtainedIndex = nahodneCislo();
    TParametry par;
    // The slot order must match the reads in prehrajDetekceHEBublin.
    par[0] = obtainedIndex;
    par[1] = prah;
    par[2] = int32_t(TypOblasti);
    par[3] = minimalniVelikostBubliny;
    par[4] = velikostPopulace;
    par[5] = pocDetiVGeneraci;
    par[6] = int32_t(typVyberuRodicu);
    par[7] = int32_t(typKrizeni);
    // The mutation list is stored as text because one slot holds one value.
    par[8] = mutaceNaText(TypMutace);
    par[9] = int32_t(typZmenyPopulace);
    par[10] = pocetGeneraci;

    const NastaveniGA ga{velikostPopulace, pocDetiVGeneraci, typVyberuRodicu, typKrizeni,
                         TypMutace,        typZmenyPopulace, pocetGeneraci};
    spustVAktivniOblasti(doc, iDetekceHEBublin, par, [&](std::shared_ptr<TOblast>& oblast) {
        detail::detekceHEBublin(doc, oblast, obtainedIndex, prah, TypOblasti, minimalniVelikostBubliny, ga);
    });
}

void prehrajDetekceHEBublin(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    const TParametry& par = op.par;
    // Reads the slots in the order detekceHEBublinUV wrote them, turning the stored integers back
    // into the enumerations.
    const NastaveniGA ga{par[4].naCele(),
                         par[5].naCele(),
                         TTypVyberuRodicu(par[6].naCele()),
                         TTypKrizeni(par[7].naCele()),
                         mutaceZTextu(par[8].naText()),
                         TTypZmenyPopulace(par[9].naCele()),
                         par[10].naCele()};
    detail::detekceHEBublin(doc, oblast, par[0].naCele(), par[1].naCele(), TTypBublinoveOblasti(par[2].naCele()),
                            par[3].naCele(), ga);
}

} // namespace fravo
