#include "operations/edges/canny_trace.h"

#include <vector>

namespace fravo {
namespace {

constexpr uint8_t prujezdny = HranyCanny::bod | HranyCanny::slaby;
constexpr uint8_t prujezdnyNeoznaceny = HranyCanny::bod | HranyCanny::slaby | HranyCanny::hrana;

// The trace over the marks of the indices [od, po): from each silny point of it, and
// from each index the caller puts on the stack, along 8-neighbours with bod and
// slaby. A step to an index outside [od, po) goes to predane unread, since another
// thread may be writing it.
class Stopa {
public:
    Stopa(uint8_t* z, ptrdiff_t w, size_t od, size_t po)
        : z_(z)
        , od_(od)
        , po_(po)
        , sousede_{-w - 1, -1, w - 1, -w, w, -w + 1, 1, w + 1}
    {
    }

    // Traces from every silny point of the indices [od, po).
    void zeSilnych()
    {
        for (size_t i = od_; i < po_; ++i)
            if ((z_[i] & (HranyCanny::silny | HranyCanny::hrana)) == HranyCanny::silny) {
                z_[i] |= HranyCanny::hrana;
                zasobnik_.push_back(i);
                sleduj();
            }
    }

    // Traces from index i when it is an unmarked point an edge may pass.
    void z(size_t i)
    {
        if ((z_[i] & prujezdnyNeoznaceny) != prujezdny)
            return;
        z_[i] |= HranyCanny::hrana;
        zasobnik_.push_back(i);
        sleduj();
    }

    std::vector<size_t>& predane() { return predane_; }

private:
    // An explicit stack: an edge can be as long as the region.
    void sleduj()
    {
        while (!zasobnik_.empty()) {
            const size_t p = zasobnik_.back();
            zasobnik_.pop_back();
            for (const ptrdiff_t o : sousede_) {
                const size_t q = size_t(ptrdiff_t(p) + o);
                if (q < od_ || q >= po_) {
                    predane_.push_back(q);
                    continue;
                }
                if ((z_[q] & prujezdnyNeoznaceny) == prujezdny) {
                    z_[q] |= HranyCanny::hrana;
                    zasobnik_.push_back(q);
                }
            }
        }
    }

    uint8_t* z_;
    size_t od_, po_;
    ptrdiff_t sousede_[8];
    std::vector<size_t> zasobnik_;
    std::vector<size_t> predane_;
};

} // namespace

void sledujHrany(HranyCanny& hrany, PasovaVlakna& vlakna)
{
    if (hrany.prazdne())
        return;
    uint8_t* z = hrany.data();
    const size_t w = hrany.radkovyKrok();
    // Rows of the marks, the unmarked border rows included; a band is whole rows.
    const int64_t radku = hrany.y1() - hrany.y0() + 3;
    std::vector<std::vector<size_t>> predane(size_t(vlakna.vlakna()));
    vlakna.rozdel(
        radku, [](int64_t) { return int64_t(1); },
        [&](int cast, int64_t od, int64_t po) {
            Stopa stopa(z, ptrdiff_t(w), size_t(od) * w, size_t(po) * w);
            stopa.zeSilnych();
            predane[size_t(cast)] = std::move(stopa.predane());
        });

    // What crossed a band's border, followed on across the whole box.
    Stopa celek(z, ptrdiff_t(w), 0, w * size_t(radku));
    for (const std::vector<size_t>& pas : predane)
        for (const size_t i : pas)
            celek.z(i);
}

} // namespace fravo
