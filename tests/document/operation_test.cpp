/*
 * Checks TFravoOperace's text form: "z", the type number, then sixteen slots each ending in a
 * colon, left empty when unset. Reals follow the current locale's decimal separator (1.5 under
 * English, 1,5 under Czech), and a bool is written as True.
 */
#include "document/operation.h"

#include "support/locale_guard.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace fravo {
namespace {

TEST(TFravoOperace, TextFormListsTheTypeAndAllSixteenSlots)
{
    TParametry par;
    par[0] = 1.5;
    par[1] = 2.0;
    par[2] = true;

    const test::Lokalizace lokalizace{QLocale(QLocale::English, QLocale::UnitedStates)};
    EXPECT_EQ(TFravoOperace(nullptr, nullptr, iRoztahnout, par).toStr(),
              QStringLiteral("z:3:1.5:2:True::::::::::::::"));
    lokalizace.nastav(QLocale(QLocale::Czech));
    EXPECT_EQ(TFravoOperace(nullptr, nullptr, iRoztahnout, par).toStr(),
              QStringLiteral("z:3:1,5:2:True::::::::::::::"));
    EXPECT_EQ(TFravoOperace(nullptr, nullptr, iZpet).toStr(), QStringLiteral("z:1:") + QString(16, QLatin1Char(':')));
}

} // namespace
} // namespace fravo
