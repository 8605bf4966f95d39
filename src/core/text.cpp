/*
 * Converts between numbers and text for the program's forms. realNaText and textNaReal write and
 * read reals with "." regardless of locale. The ocisti… functions filter typed text into valid
 * numbers, and the decimal-digit helpers cut or pad text after its first separator. overVstup
 * combines parsing with range checks and reports failures through the Interaction. The remaining
 * helpers split, pad and repeat strings and take the fractional part of a quotient.
 */
#include "core/text.h"

#include "core/errors.h"
#include "core/interaction.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fravo {

QString realNaText(double x)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? QStringLiteral("NAN") : (x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    // Without this shortcut, zero (and −0, which compares equal) would fail the magnitude test
    // below and print as "0E0" or "-0E0".
    if (x == 0)
        return QStringLiteral("0");

    // 15 significant digits in scientific form give the digits and the exponent;
    // then the fixed form is chosen exactly when the integer part has at most 15
    // digits and the magnitude is at least 0.00001.
    char buf[64];
    // Precision 14 in scientific form means one digit before the point plus 14 after, so 15
    // significant digits rounded by to_chars.
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    const auto e = sci.find('e');
    std::string mant = sci.substr(0, e);
    const int exponent = std::atoi(sci.c_str() + e + 1);
    const bool negative = mant[0] == '-';
    if (negative)
        mant.erase(0, 1);
    std::string digits;
    for (char c : mant)
        if (c != '.')
            digits += c;
    // Trailing zeros go, but at least one digit stays. For 1234.5 the digits "123450000000000"
    // shrink to "12345", with exponent 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (exponent < 15 && std::fabs(x) >= 0.00001) {
        if (exponent >= 0) {
            // Continuing 1234.5: intPart takes exponent + 1 = 4 digits, "1234", and the rest gives
            // ".5". For 1.5e10 the digits "15" are padded to "15000000000".
            std::string intPart = digits.substr(0, std::min<size_t>(digits.size(), size_t(exponent) + 1));
            while (int(intPart.size()) < exponent + 1)
                intPart += '0';
            out = intPart;
            if (digits.size() > size_t(exponent) + 1)
                out += "." + digits.substr(size_t(exponent) + 1);
        } else {
            // A negative exponent needs −exponent − 1 zeros after "0.". For 0.00012 (exponent −4)
            // that is three zeros, giving "0.00012".
            out = "0." + std::string(size_t(-exponent - 1), '0') + digits;
        }
    } else {
        // Exponent form: 1e20 gives "1E20" and 0.000001 gives "1E-6".
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    if (negative)
        out.insert(out.begin(), '-');
    // The built text is pure ASCII, so Latin-1 conversion is exact.
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double textNaReal(const QString& s)
{
    QString t = s.trimmed();
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    // Only the first comma becomes a point. A second comma stops from_chars early, so "1,2,3" is
    // rejected.
    if (comma >= 0)
        t[comma] = QLatin1Char('.');
    QByteArray bytes = t.toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // from_chars does not accept a leading '+', so it is skipped here. A lone "+" then leaves
    // nothing and throws.
    if (first != last && *first == '+')
        ++first;
    double value = 0;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    // Empty text, trailing garbage, overflow (an error from from_chars) and "inf" or "nan" all
    // throw.
    if (first == last || res.ec != std::errc() || res.ptr != last || !std::isfinite(value))
        throw ChybaKonverze(s, QStringLiteral("reálné číslo"));
    return value;
}

int32_t textNaCele(const QString& s)
{
    bool ok = false;
    // toInt reports failure on any non-digit and on values outside the int range.
    const int32_t v = s.trimmed().toInt(&ok);
    if (!ok)
        throw ChybaKonverze(s, QStringLiteral("celé číslo"));
    return v;
}

// Examples: "1,2,3" gives "1.23" (later separators are dropped), "12-3" gives "123" (a minus
// counts only first), and "5." gives "5".
QString ocistiRealneCislo(const QString& s)
{
    QString r;
    bool tecka = false;
    for (QChar c : s) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            r += c;
        } else if (c == QLatin1Char('-')) {
            if (r.isEmpty())
                r = QStringLiteral("-");
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !tecka) {
            tecka = true;
            if (r.isEmpty())
                r = QStringLiteral("0.");
            else if (r == QLatin1String("-"))
                r = QStringLiteral("-0.");
            else
                r += QLatin1Char('.');
        }
    }
    if (r.isEmpty() || r == QLatin1String("-"))
        return QStringLiteral("0");
    if (r.endsWith(QLatin1Char('.')))
        r.chop(1);
    return r;
}

QString ocistiCeleCislo(const QString& s)
{
    // "--5" gives "-5": the second minus is ignored because r is no longer empty.
    QString r;
    for (QChar c : s) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
        else if (c == QLatin1Char('-') && r.isEmpty())
            r = QStringLiteral("-");
    }
    if (r.isEmpty() || r == QLatin1String("-"))
        return QStringLiteral("0");
    return r;
}

namespace {

qsizetype oddelovacDesetin(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == QLatin1Char(',') || s[i] == QLatin1Char('.'))
            return i;
    return -1;
}

} // namespace

QString orizniDesetiny(const QString& s, int n)
{
    const qsizetype p = oddelovacDesetin(s);
    if (p < 0)
        return s;
    // n below 1 is treated as 1. "3.14159" with n = 2 has p = 1 and rez = 4, giving "3.14". With n
    // = 0 it gives "3.1". Shorter text is returned unchanged.
    const qsizetype rez = p + std::max(n, 1) + 1; // length up to and including the cut character
    return s.size() >= rez ? s.left(rez) : s;
}

QString naPocetDesetin(const QString& s, int n)
{
    const qsizetype p = oddelovacDesetin(s);
    // With no separator a point is always added, so "3" with n = 2 gives "3.00", but with n = 0 it
    // gives "3.".
    if (p < 0)
        return s + QLatin1Char('.') + QString(std::max(n, 0), QLatin1Char('0'));
    const qsizetype rez = p + std::max(n, 1) + 1;
    if (s.size() >= rez)
        return s.left(rez);
    // "3.1" with n = 2 has one digit after p, so one zero is added, giving "3.10".
    const qsizetype mame = s.size() - p - 1;
    return s + QString(std::max<qsizetype>(n - mame, 0), QLatin1Char('0'));
}

bool overVstup(Interaction& ui, const QString& s, TypVstupu typ, double min, double max,
               bool kontrolaMin, bool kontrolaMax, double& hodnota)
{
    double v = 0;
    bool ok = false;
    QString popis;
    switch (typ) {
    case TypVstupu::celeCislo:
        // Integers are parsed into the same double so the range checks below serve every type.
        v = s.trimmed().toInt(&ok);
        popis = QStringLiteral("celé číslo.");
        break;
    case TypVstupu::realneLokalni:
        // Uses the default locale's separator and also rejects infinite results.
        v = QLocale().toDouble(s.trimmed(), &ok);
        ok = ok && std::isfinite(v);
        popis = QStringLiteral("reálné číslo ve tvaru XXX,YYY .");
        break;
    case TypVstupu::realneTeckou:
        try {
            v = textNaReal(s);
            ok = true;
        } catch (const ChybaKonverze&) {
            ok = false;
        }
        popis = QStringLiteral("reálné číslo ve tvaru XXX.YYY .");
        break;
    }
    if (!ok) {
        ui.zprava(QLatin1Char('"') + s + QLatin1Char('"') + QStringLiteral(" není ") + popis);
        return false;
    }
    // Contradictory bounds matter only when both checks are on. They are tested after parsing, so
    // a malformed text is reported first.
    if (kontrolaMin && kontrolaMax && max < min) {
        ui.zprava(QStringLiteral("Hodnota maxima je menší než hodnota minima. Žádné číslo nemůže splňovat podmínku."));
        return false;
    }
    if ((kontrolaMax && v > max) || (kontrolaMin && v < min)) {
        ui.zprava(QStringLiteral("Hodnota musí být v intervalu < %1, %2 >.").arg(realNaText(min), realNaText(max)));
        return false;
    }
    // hodnota is written only on success.
    hodnota = v;
    return true;
}

void rozdelText(TSeznamString& seznam, const QString& s, QChar oddelovac)
{
    seznam.clear();
    if (s.isEmpty())
        return;
    QString kus;
    for (QChar c : s) {
        if (c == oddelovac) {
            seznam.push_back(kus);
            kus.clear();
        } else {
            kus += c;
        }
    }
    // Without this test, "a,b," would end with an empty piece. Note that "a,,b" still keeps its
    // middle empty piece, and "," gives one empty piece.
    if (s.back() != oddelovac)
        seznam.push_back(kus);
}

QString retezecZnaku(QChar znak, int n)
{
    // Zero or negative n gives an empty string.
    return n <= 0 ? QString() : QString(n, znak);
}

QString zarovnejVpravo(const QString& s, int n)
{
    // Longer text keeps its right end: "12345" with n = 3 gives "345".
    if (s.size() > n)
        return s.right(n);
    return QString(n - s.size(), QLatin1Char(' ')) + s;
}

double zlomek(double delenec, double delitel)
{
    const double q = delenec / delitel;
    // 7 / 2 = 3.5 gives 0.5 and −7 / 2 gives −0.5. A zero divisor gives NaN under IEEE arithmetic.
    return q - std::trunc(q);
}

} // namespace fravo
