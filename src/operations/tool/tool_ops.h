// Operations that put a trained tool to work on the active region. The tool sees each
// pixel through the square window of its neighbourhood (neural/neighbourhood_inputs.h),
// read from the previous state's picture, so it is applied exactly as it was trained;
// its single output y counts as true from 0.5 up.
//
// Each operation records the tool with it (the record shares the tool, so the tool
// lives as long as the log that used it) and replays through prehraj... with the
// record's tool. Before anything is recorded each throws Chyba for a tool whose inputs
// fill no whole window (a hand-edited tool text), and the resize for a factor that is
// not a positive finite number; a document whose active family has no region records
// nothing. A cancel stops the worker at the pixel one step per pixel would stop at.
#pragma once

#include "core/types.h"

#include <memory>

namespace fravo {

class TFravoImage;
class TFravoOperace;
class TFravoPerceptronova;
class TOblast;

// iAplikovatNastroj, slots 0 barvaTrue, 1 barvaFalse. Progress "Aplikace nástroje":
// every pixel of the region becomes barvaTrue where the tool says true, else barvaFalse.
void AplikovatNastrojUV(TFravoImage& doc, std::shared_ptr<const TFravoPerceptronova> nastroj, TColor barvaTrue,
                        TColor barvaFalse);
void prehrajAplikovatNastroj(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iSpojitaDetekce, no slots. Progress "Spojitá detekce": every pixel of the region
// becomes the grey Round(y · 255), clamped to 0 … 255.
void SpojitaDetekceUV(TFravoImage& doc, std::shared_ptr<const TFravoPerceptronova> nastroj);
void prehrajSpojitaDetekce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iNastrojovaDetekce, a region-producing type (no new state), slot 0 the new family's
// random obtained index. Double progress "Nástrojová detekce" of four upper steps: the
// true pixels of the region are labelled in 4-connected patches, and the outline of the
// largest one (the first found column by column wins a tie) becomes the free-form region
// of a new active family "Nastroj " + the tool's name. No true pixel, or a cancel at any
// step, makes no region.
void NastrojovaDetekceUV(TFravoImage& doc, std::shared_ptr<const TFravoPerceptronova> nastroj);
void prehrajNastrojovaDetekce(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

// iRoztahnoutNastrojove, slots 0 koefX, 1 koefY. The target is the active region
// stretched about its top-left corner, as roztahnoutUV makes it. Progress "Změna
// velikosti": each target pixel mixes the sharp and the smoothed resize's colours by
// the tool's output at the sharp source pixel, y · sharp + (1 − y) · smoothed, rounded
// per channel; a tool answering 1 gives the sharp resize, 0 the smoothed one.
void roztahnoutNastrojoveUV(TFravoImage& doc, double koefX, double koefY,
                            std::shared_ptr<const TFravoPerceptronova> nastroj);
void prehrajRoztahnoutNastrojove(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op);

} // namespace fravo
