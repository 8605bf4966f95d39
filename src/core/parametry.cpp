/*
 * Converts a Parametr to the kind a caller asks for. Each conversion visits the variant h_, which
 * holds nothing, an int32_t, a double, a bool or a text. Empty gives 0, false or empty text. Text
 * is parsed as a number in the user's locale and, failing that, in the C locale. A value that
 * cannot be converted throws ChybaKonverze, which names the original value and the kind that was
 * wanted.
 */
#include "core/parametry.h"

#include "core/errors.h"
#include "core/rounding.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace fravo {
namespace {

// For example, "1.5" under a comma locale fails the first parse and then reads as 1.5 in the C
// locale. The isfinite check rejects infinite and NaN results even when parsing succeeded.
double textNaCisloLokalne(const QString& s)
{
    // A slot holds one number, never a grouped one: "1,500" written under a comma
    // locale is one and a half, and must not read as 1500 under a dot locale.
    bool ok = false;
    const QString t = s.trimmed();
    QLocale uzivatel;
    uzivatel.setNumberOptions(uzivatel.numberOptions() | QLocale::RejectGroupSeparator);
    double v = uzivatel.toDouble(t, &ok);
    if (!ok) {
        QLocale c = QLocale::c(); // whole numbers and C-form texts from older files
        c.setNumberOptions(c.numberOptions() | QLocale::RejectGroupSeparator);
        v = c.toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(v))
        throw ChybaKonverze(s, QStringLiteral("číslo"));
    return v;
}

int32_t naCeleZReal(double v, const QString& puvod)
{
    // std::round rounds halves away from zero, so 2.5 gives 3 and −2.5 gives −3. The range check
    // comes before the cast because converting an out-of-range double is undefined; 3e9, for
    // example, throws instead.
    const double r = std::round(v);
    if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        throw ChybaKonverze(puvod, QStringLiteral("celé číslo"));
    return int32_t(r);
}

} // namespace

int32_t Parametr::naCele() const
{
    struct V {
        int32_t operator()(std::monostate) const { return 0; }
        int32_t operator()(int32_t v) const { return v; }
        int32_t operator()(double v) const { return naCeleZReal(v, QString::number(v)); }
        int32_t operator()(bool v) const { return v ? 1 : 0; }
        // Text is rounded like a double: "2,6" under a comma locale reads as 2.6 and gives 3.
        int32_t operator()(const QString& s) const { return naCeleZReal(textNaCisloLokalne(s), s); }
    };
    return std::visit(V{}, h_);
}

double Parametr::naRealne() const
{
    struct V {
        double operator()(std::monostate) const { return 0; }
        double operator()(int32_t v) const { return v; }
        double operator()(double v) const { return v; }
        double operator()(bool v) const { return v ? 1 : 0; }
        double operator()(const QString& s) const { return textNaCisloLokalne(s); }
    };
    return std::visit(V{}, h_);
}

bool Parametr::naBool() const
{
    struct V {
        bool operator()(std::monostate) const { return false; }
        bool operator()(int32_t v) const { return v != 0; }
        bool operator()(double v) const { return v != 0; }
        bool operator()(bool v) const { return v; }
        bool operator()(const QString& s) const
        {
            const QString t = s.trimmed();
            // Matched case-insensitively after trimming, so naText's "True" and "False" read back.
            // Any other text must be a number, and non-zero means true.
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return true;
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return false;
            try {
                return textNaCisloLokalne(t) != 0;
            } catch (const ChybaKonverze&) {
                // The error names the untrimmed original text and asks for a logical value rather
                // than a number.
                throw ChybaKonverze(s, QStringLiteral("logická hodnota"));
            }
        }
    };
    return std::visit(V{}, h_);
}

QString Parametr::naText() const
{
    struct V {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(int32_t v) const { return QString::number(v); }
        QString operator()(double v) const
        {
            QLocale loc;
            // Group separators are left out because textNaCisloLokalne rejects them. For example,
            // 1234.5 under a comma locale becomes "1234,5", which reads back.
            loc.setNumberOptions(QLocale::OmitGroupSeparator);
            // The shortest text that reads back to the same double, so a replayed procedure
            // sees exactly the recorded value.
            return loc.toString(v, 'g', QLocale::FloatingPointShortest);
        }
        QString operator()(bool v) const { return v ? QStringLiteral("True") : QStringLiteral("False"); }
        QString operator()(const QString& s) const { return s; }
    };
    return std::visit(V{}, h_);
}

} // namespace fravo
