/*
 * Gives the painting functions of painting_ops.h bodies that take their arguments and change
 * nothing: no picture is painted, no state is pushed, nothing is recorded and gHranice is left as
 * it was. The two that return something return empty results: vratKruh an emptied list,
 * preddefinovaneTvaryPera a list with no shapes.
 */
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"

namespace fravo {

// The recorded tools return at once, so a call leaves the document's states, its record and its
// active region as they were.
void NamalovatUV(TFravoImage&, TColor) {}
void NamalovatObdelnikUV(TFravoImage&, int32_t, int32_t, int32_t, int32_t, int32_t, TColor, TColor, bool) {}
void NamalovatKruhUV(TFravoImage&, int32_t, int32_t, int32_t, int32_t, int32_t, TColor, TColor, bool) {}
void PlechovkaUV(TFravoImage&, int32_t, int32_t, TColor) {}
void plechovkovaOblastUV(TFravoImage&, int32_t, int32_t) {}
void VyplnUV(TFravoImage&, TColor) {}
void NahradBarvuUV(TFravoImage&, TColor, TColor) {}
void VypichniBarvuUV(TFravoImage&, TColor, TColor) {}
void OhranicBarvuUV(TFravoImage&, TColor, TColor) {}
void OhraniceniUV(TFravoImage&, TColor, const TSeznamBodu&) {}
void BarevnyOrezUV(TFravoImage&, TColor) {}
// A stroke stamped through this form neither grows gHranice nor shows on the picture.
void ObarviAZaradPeroDoHranice(TFravoImage&, int32_t, int32_t, TColor, const TSeznamBodu&) {}
void ObarviObdelnik(Bitmap&, int32_t, int32_t, int32_t, int32_t, int32_t, TColor, TColor, bool) {}
void ObarviKruh(Bitmap&, int32_t, int32_t, int32_t, int32_t, int32_t, TColor, TColor, bool) {}
void RefreshniObdelnik(TFravoImage&, int32_t, int32_t, int32_t, int32_t, int32_t, bool) {}
void RefreshniKruh(TFravoImage&, int32_t, int32_t, int32_t, int32_t, int32_t, bool) {}
void invertujObdelnik(TFravoImage&, int32_t, int32_t, int32_t, int32_t) {}
void invertujKruh(TFravoImage&, int32_t, int32_t, int32_t, int32_t) {}
// lhranice is still cleared, so a caller always gets a chain with no points, even for equal centre
// and point.
void vratKruh(int32_t, int32_t, int32_t, int32_t, TSeznamBodu& lhranice) { lhranice.clear(); }
const std::vector<TSeznamBodu>& preddefinovaneTvaryPera()
{
    // A function-local static, so the returned reference stays valid for the rest of the program.
    static const std::vector<TSeznamBodu> tvary;
    return tvary;
}
// The replay bodies read none of op's slots, so they throw nothing for a slot that cannot be read.
void prehrajNamalovat(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajNamalovatObdelnik(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajNamalovatKruh(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajPlechovka(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajPlechovkovaOblast(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajVypln(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajNahradBarvu(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajVypichniBarvu(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajOhranicBarvu(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajOhraniceni(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}
void prehrajBarevnyOrez(TFravoImage&, std::shared_ptr<TOblast>&, const TFravoOperace&) {}

} // namespace fravo
