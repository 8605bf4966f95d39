// Colour point operations of a document: each replaces every pixel of the active
// region by a function of that pixel alone, in a new history state.
//
// Every ...UV function records the operation with its parameters, runs the worker
// with a progress window of one step per region point ("Negativ", "Černobílý
// snímek", ...) and finishes the operation. A cancelled worker leaves the pixels it
// has not reached as they were; the state stays recorded either way. Errors of the
// worker propagate after the operation is finished.
//
// The prehraj... functions replay a recorded operation of the same type on another
// document: they run the worker in oblast (the document's own counterpart region)
// with the values read back from the record's slots.
//
// The per-pixel rules themselves are in the headers beside this one, so that
// previews and benchmarks use exactly the code the workers run.
#pragma once

#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TOblast;

// iInvertujBarvy, no slots: each channel c becomes 255 − c.
void InvertujBarvyUV(TFravoImage& doc);
void prehrajInvertujBarvy(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iCernobile, no slots: grey by luma (sedaPodleJasu).
void CernobileUV(TFravoImage& doc);
void prehrajCernobile(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iStaraFotka, no slots: sepia-like toning of the channel mean (TonStareFotky).
void StaraFotkaUV(TFravoImage& doc);
void prehrajStaraFotka(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iUpravJasKontrast, slot 0 = zmenaJasu (integer), slot 1 = zmenaKontrastu (real):
// the channel sum stretched by zmenaKontrastu around 382, then zmenaJasu added to
// each channel (JasKontrast). When neither changes anything (zmenaJasu = 0 and
// zmenaKontrastu = 1 or negative) the worker does nothing at all, not even open a
// progress window or mark the document changed; the state is recorded all the same,
// equal to the previous one.
void UpravJasKontrastUV(TFravoImage& doc, int zmenaJasu, double zmenaKontrastu);
void prehrajUpravJasKontrast(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iZmenaRGBIntenzit, slots 0..2 = kR, kG, kB (real), 3..7 = zR, zG, zB, zI, zK
// (Boolean): per-channel gain, optionally keeping the channel sum (ZmenaRGB). The
// factors apply as given, whatever the flags; the flags decide which channels absorb
// the change of intensity. This worker does not stop on a cancel: it always finishes.
void zmenaRGBIntenzitUV(TFravoImage& doc, double kR, double kG, double kB, bool zR, bool zG, bool zB, bool zI,
                        bool zK);
void prehrajZmenaRGBIntenzit(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iRedukceBarev, slots 0..2 = R, G, B (integer): each channel quantised to that many
// evenly spaced levels (RedukceBarev).
void redukceBarevUV(TFravoImage& doc, int R, int G, int B);
void prehrajRedukceBarev(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
