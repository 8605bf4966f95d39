#include "document/operation.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace fravo {
namespace {

TEST(TFravoOperace, TextFormListsTheTypeAndAllSixteenSlots)
{
    const QLocale saved;
    TParametry par;
    par[0] = 1.5;
    par[1] = 2.0;
    par[2] = true;

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TFravoOperace(nullptr, nullptr, iRoztahnout, par).toStr(),
              QStringLiteral("z:3:1.5:2:True::::::::::::::"));
    QLocale::setDefault(QLocale(QLocale::Czech));
    EXPECT_EQ(TFravoOperace(nullptr, nullptr, iRoztahnout, par).toStr(),
              QStringLiteral("z:3:1,5:2:True::::::::::::::"));
    EXPECT_EQ(TFravoOperace(nullptr, nullptr, iZpet).toStr(), QStringLiteral("z:1:") + QString(16, QLatin1Char(':')));
    QLocale::setDefault(saved);
}

} // namespace
} // namespace fravo
