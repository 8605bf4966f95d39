// The flood that turns the same-coloured area around a pixel into a free-form
// region: the area is found, its outer boundary traced from its leftmost pixel, and
// the boundary becomes the outline of a new family. No picture changes.
#include "operations/painting/painting_ops.h"

#include "core/bitmap.h"
#include "core/parametry.h"
#include "core/progress.h"
#include "core/random.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "document/operation_run.h"
#include "regions/region.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace fravo {
namespace {

// The area's matrix has a frame of one pixel around the picture that is never a
// member, so neighbours need no bounds checks.
enum : uint8_t {
    volny = 0,   // of the area's colour, not reached yet
    clen = 1,    // in the area
    mimo = 3,    // another colour, or the frame
    hranicni = 4 // added to a member already on the traced boundary
};

class Oblast {
public:
    Oblast(const Bitmap& bmp, int32_t X, int32_t Y)
        : sirka_(bmp.sirka() + 2), matice_(size_t(sirka_) * size_t(bmp.vyska() + 2), mimo), L_{X, Y}
    {
        const TColor s = bmp.radek(Y)[X];
        for (int32_t y = 0; y < bmp.vyska(); ++y) {
            const TColor* radek = bmp.radek(y);
            uint8_t* m = &matice_[index(0, y)];
            for (int32_t x = 0; x < bmp.sirka(); ++x)
                m[x] = radek[x] == s ? volny : mimo;
        }
        matice_[index(X, Y)] = clen;
        pocetClenu_ = 1;
    }

    // Walks the area from the start with a stack, taking the neighbours right, below,
    // left, above; the leftmost member found first becomes L.
    void najdiCleny()
    {
        const TBod soused[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        std::vector<TBod> zasobnik{L_};
        while (!zasobnik.empty()) {
            const TBod p = zasobnik.back();
            zasobnik.pop_back();
            for (const TBod& d : soused) {
                const TBod n{p.X + d.X, p.Y + d.Y};
                uint8_t& m = matice_[index(n.X, n.Y)];
                if (m != volny)
                    continue;
                m = clen;
                ++pocetClenu_;
                zasobnik.push_back(n);
                if (n.X < L_.X)
                    L_ = n;
            }
        }
    }

    // The outer boundary from L, each pixel once, in the order the trace meets them.
    //
    // The trace ends when it stands on L again about to repeat its first move. Coming
    // back to L is not enough: where L lies on a line one pixel wide the trace passes
    // L between the two sides of the line, and stopping there would lose the rest.
    TSeznamBodu obtahniHranici()
    {
        static constexpr TBod smer[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
        TSeznamBodu hranice{L_};
        matice_[index(L_.X, L_.Y)] |= hranicni;
        TBod p = L_;
        int f = 0;
        int prvniSmer = -1;
        // A trace is a walk over (pixel, direction) states; once it has taken more
        // moves than there are states it can only be circling without ever coming
        // back to its first move, so it ends there instead of running forever.
        const int64_t nejvicKroku = 8 * pocetClenu_ + 8;
        for (int64_t krok = 0; krok < nejvicKroku; ++krok) {
            if (f < 3)
                f += 8;
            int k = f - 3;
            for (; k <= f + 4; ++k) {
                const TBod& d = smer[k % 8];
                if ((matice_[index(p.X + d.X, p.Y + d.Y)] & 3) == clen)
                    break;
            }
            if (k > f + 4)
                break; // a single pixel
            f = k % 8;
            if (p == L_) {
                if (f == prvniSmer)
                    break;
                if (prvniSmer < 0)
                    prvniSmer = f;
            }
            p = {p.X + smer[f].X, p.Y + smer[f].Y};
            uint8_t& m = matice_[index(p.X, p.Y)];
            if (!(m & hranicni)) {
                m |= hranicni;
                hranice.push_back(p);
            }
        }
        return hranice;
    }

private:
    size_t index(int32_t x, int32_t y) const { return size_t(y + 1) * size_t(sirka_) + size_t(x + 1); }

    int32_t sirka_;
    std::vector<uint8_t> matice_;
    TBod L_;
    int64_t pocetClenu_ = 0;
};

void plechovkovaOblast(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, int32_t index, int32_t X, int32_t Y)
{
    BehOperace beh(doc, oblast, 3, QStringLiteral("Plechovková oblast"), BehOperace::Druh::dvojity);
    TFormMessageDoubleProgress* progress = beh.dvojityProgress();
    const Bitmap& bmp = doc.aktivBitmap().bmp;
    if (bmp.prazdna())
        return;
    X = std::clamp(X, 0, bmp.sirka() - 1);
    Y = std::clamp(Y, 0, bmp.vyska() - 1);

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Detekce bodů"), 0))
        return;
    Oblast o(bmp, X, Y);
    o.najdiCleny();

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Hranice bodů"), 0))
        return;
    const TSeznamBodu hranice = o.obtahniHranici();

    if (TFormMessageDoubleProgress::UpperStep(progress, QStringLiteral("Tvorba oblasti"), 0))
        return;
    doc.vytvorVolnouOblast(QStringLiteral("Oblast-úroveň"), hranice, index);
}

} // namespace

void plechovkovaOblastUV(TFravoImage& doc, int32_t X, int32_t Y)
{
    const int32_t index = nahodneCislo();
    TParametry par;
    par[0] = index;
    par[1] = X;
    par[2] = Y;
    spustOperaci(doc, TFravoImage::getOblastCelehoSnimku(doc.aktivBitmap()), iPlechovkovaOblast, par, [&](std::shared_ptr<TOblast>& oblast) {
        plechovkovaOblast(doc, oblast, index, X, Y);
    });
}

void prehrajPlechovkovaOblast(TFravoImage& doc, std::shared_ptr<TOblast>& oblast, const TFravoOperace& op)
{
    plechovkovaOblast(doc, oblast, op.par[0].naCele(), op.par[1].naCele(), op.par[2].naCele());
}

} // namespace fravo
