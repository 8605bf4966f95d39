#include "ui/import_report.h"

#include <QStringList>

namespace fravo {

QString zpravaOVynechanychRadcich(const TSeznamInt& radky)
{
    if (radky.empty())
        return {};
    // A long list of numbers helps nobody; the first few show where to look.
    constexpr size_t nejvic = 10;
    QStringList cisla;
    for (size_t i = 0; i < radky.size() && i < nejvic; ++i)
        cisla.push_back(QString::number(radky[i]));
    QString seznam = cisla.join(QStringLiteral(", "));
    if (radky.size() > nejvic)
        seznam += QStringLiteral(", …");
    const QString slovo = radky.size() == 1 ? QStringLiteral("řádek") : QStringLiteral("řádky");
    return QStringLiteral("Vynecháno nečitelných řádků: %1 (%2 %3).").arg(radky.size()).arg(slovo, seznam);
}

} // namespace fravo
