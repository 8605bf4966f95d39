/*
 * Builds the pen-shape list once. Six nested round shapes come first: a single pixel, a cross, a
 * 3×3 square, a diamond, a 5×5 square without corners and the full 5×5 square. Four diagonal lines
 * follow.
 */
#include "operations/painting/painting_ops.h"

namespace fravo {

const std::vector<TSeznamBodu>& preddefinovaneTvaryPera()
{
    // Each round shape grows the previous one, so a thicker pen always covers the
    // thinner ones; (0, 0) comes first in every shape.
    static const std::vector<TSeznamBodu> tvary = [] {
        const TSeznamBodu bod{{0, 0}};
        TSeznamBodu kriz = bod;
        kriz.insert(kriz.end(), {{-1, 0}, {0, -1}, {1, 0}, {0, 1}});
        TSeznamBodu ctverec = kriz;
        ctverec.insert(ctverec.end(), {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}});
        TSeznamBodu kosoctverec = ctverec;
        kosoctverec.insert(kosoctverec.end(), {{-2, 0}, {0, 2}, {2, 0}, {0, -2}});
        TSeznamBodu kruh = kosoctverec;
        kruh.insert(kruh.end(), {{1, -2}, {-1, -2}, {1, 2}, {-1, 2}, {2, -1}, {-2, -1}, {2, 1}, {-2, 1}});
        TSeznamBodu velkyCtverec = kruh;
        velkyCtverec.insert(velkyCtverec.end(), {{-2, -2}, {2, -2}, {-2, 2}, {2, 2}});
        // Sizes run 1, 5, 9, 13, 21, 25; the last four are lines of 3 and 5 pixels along dx = dy,
        // then along dx = −dy.
        return std::vector<TSeznamBodu>{
            bod,
            kriz,
            ctverec,
            kosoctverec,
            kruh,
            velkyCtverec,
            {{0, 0}, {1, 1}, {-1, -1}},
            {{0, 0}, {1, 1}, {-1, -1}, {2, 2}, {-2, -2}},
            {{0, 0}, {-1, 1}, {1, -1}},
            {{0, 0}, {-1, 1}, {1, -1}, {-2, 2}, {2, -2}},
        };
    }();
    return tvary;
}

} // namespace fravo
