/*
 * Turns doubles and floats into text and back by leaning on snprintf, strtod and strtof, in two
 * separate paths. Writing first settles inf and nan, then searches for the shortest digits, lays
 * them out as fixed or scientific and copies the result into the caller's range; a given precision
 * skips the search and goes straight to snprintf. Reading first measures how much of the input is
 * a number and hands only that stretch to the C parser. Calls that print or parse floating values
 * must run inside a CLocaleScope.
 */
#include "engine/core/FloatChars.h"

#include <locale.h>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine::fallback {

namespace {

// printf and strtod follow the thread's locale; the texts here are always the C locale's, so
// a decimal comma of the user's locale never appears or is expected.
class CLocaleScope {
  public:
    // uselocale changes the calling thread only and returns what was set before, so scopes nest
    // and other threads keep their locale.
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    static locale_t CLocale() {
        // Made once on first use and kept for the life of the program, as later scopes reuse the
        // handle.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

std::to_chars_result Copy(char* first, char* last, std::string_view text) {
    // A text that does not fit writes nothing at all. No terminating zero is added on success
    // either.
    if (text.size() > static_cast<size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// "inf", "-inf", "nan", "-nan" as the library writes them in every format; false when finite.
bool Special(char* first, char* last, double value, std::to_chars_result& result) {
    // Once the value is not finite this answers true, even if the text did not fit; result then
    // carries the error.
    if (std::isfinite(value)) return false;
    const bool negative = std::signbit(value);
    const char* text =
        std::isinf(value) ? (negative ? "-inf" : "inf") : (negative ? "-nan" : "nan");
    result = Copy(first, last, text);
    return true;
}

template <class F>
F Parse(const char* text) {
    // A float goes through strtof, because strtod followed by a narrowing would round twice.
    if constexpr (std::is_same_v<F, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

// The shortest decimal digits of a finite value that read back exactly, found by trying each
// precision in turn, and the power of ten of the first digit.
struct Decimal {
    bool negative = false;
    // Room for 17 digits and a closing zero.
    char digits[std::numeric_limits<double>::max_digits10 + 1] = {};
    int count = 0;
    int exponent = 0;
};

template <class F>
Decimal Shortest(F value) {
    const CLocaleScope c;
    char text[48];
    for (int digits = 1; digits <= std::numeric_limits<F>::max_digits10; ++digits) {
        // The precision of %e counts digits after the point, so one less than the digits wanted.
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        // The test is made in F, so a float stops as soon as it reads back as the same float. 1500
        // fails as 2e+03 and stops at 1.5e+03, giving digits 15 and exponent 3.
        if (Parse<F>(text) == value) break;
    }
    Decimal d;
    const char* p = text;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    // Relies on the e that %e writes for finite values; inf has none, so callers must deal with
    // Special first.
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

// Where the shortest digits stop before the decimal point, the library writes the value's
// exact integer instead of padding them with zeros; %.0f gives that integer.
std::string Fixed(const Decimal& d, double value) {
    // 1500 has 2 digits but needs 4 places, so it comes here. For 1e23 the text is
    // 99999999999999991611392. The sign comes from printf.
    if (d.exponent + 1 > d.count) {
        const CLocaleScope c;
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    std::string text = d.negative ? "-" : "";
    if (d.exponent < 0) {
        text += "0.";
        // Digits 15 with exponent -3 get two zeros after the point: 0.0015.
        text.append(static_cast<size_t>(-d.exponent - 1), '0');
        text.append(d.digits, static_cast<size_t>(d.count));
        return text;
    }
    const int whole = d.exponent + 1;
    text.append(d.digits, static_cast<size_t>(whole));
    if (d.count > whole) {
        text += '.';
        text.append(d.digits + whole, static_cast<size_t>(d.count - whole));
    }
    return text;
}

std::string Scientific(const Decimal& d) {
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.count > 1) {
        text += '.';
        text.append(d.digits + 1, static_cast<size_t>(d.count - 1));
    }
    char exponent[16];
    // At least two exponent digits, as printf writes them: e+03, but e+100.
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
}

template <class F>
std::to_chars_result ShortestChars(char* first, char* last, F value) {
    std::to_chars_result result;
    if (Special(first, last, value, result)) return result;
    const Decimal d = Shortest(value);
    const std::string fixed = Fixed(d, value), scientific = Scientific(d);
    // 10000 ties with 1e+04 at five characters and stays fixed; 100000 is longer than 1e+05 and
    // turns scientific.
    return Copy(first, last, scientific.size() < fixed.size() ? scientific : fixed);
}

// The extent of the longest prefix that std::from_chars reads in the general format; `first`
// when there is none.
const char* NumberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    auto word = [&](const char* w) {
        const size_t n = std::strlen(w);
        if (static_cast<size_t>(last - p) < n) return false;
        // Setting bit 0x20 lowers ASCII capitals, so INF and Nan match too.
        for (size_t i = 0; i < n; ++i)
            if ((p[i] | 0x20) != w[i]) return false;
        return true;
    };
    // Must be tried before inf, which would otherwise match and leave inity unread.
    if (word("infinity")) return p + 8;
    if (word("inf")) return p + 3;
    if (word("nan")) {
        p += 3;
        const char* q = p;
        if (q != last && *q == '(') {
            for (++q; q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_');
                 ++q) {
            }
            // Without the closing parenthesis only nan itself counts.
            if (q != last && *q == ')') return q + 1;
        }
        return p;
    }
    auto digits = [&](const char*& at) {
        const char* from = at;
        while (at != last && *at >= '0' && *at <= '9') ++at;
        return at != from;
    };
    bool any = digits(p);
    if (p != last && *p == '.') {
        ++p;
        any = digits(p) || any;
    }
    if (!any) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        // The exponent is taken only if it has a digit: 1e+ ends after the 1.
        if (digits(q)) p = q;
    }
    return p;
}

template <class F>
std::from_chars_result ParseChars(const char* first, const char* last, F& value) {
    const char* end = NumberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // The copy ends where NumberEnd stopped, so strtod cannot read on: 0x10 yields just 0. It also
    // supplies the terminating zero that the input range may lack.
    const std::string text(first, end);
    const CLocaleScope c;
    // The C parsers set errno on a range error but do not clear it on success.
    errno = 0;
    const F parsed = Parse<F>(text.c_str());
    // A tiny value that still has a subnormal form reads as it; only an overflow to infinity
    // or an underflow to zero is out of range.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0))
        return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return ShortestChars(first, last, value);
}

// Widening to double first would turn 0.1f into 0.10000000149011612 instead of 0.1.
std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return ShortestChars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format) {
    std::to_chars_result result;
    if (Special(first, last, value, result)) return result;
    if (format != std::chars_format::fixed && format != std::chars_format::scientific)
        return ShortestChars(first, last, value);
    const Decimal d = Shortest(value);
    return Copy(first, last, format == std::chars_format::fixed ? Fixed(d, value) : Scientific(d));
}

std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision) {
    std::to_chars_result result;
    if (Special(first, last, value, result)) return result;
    const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                          : format == std::chars_format::scientific ? "%.*e"
                                                                    : "%.*g";
    const CLocaleScope c;
    // The first call only measures. 2.5 in fixed with precision 2 needs 4 characters, plus one for
    // the zero that the second call writes and pop_back drops.
    const int length = std::snprintf(nullptr, 0, pattern, precision, value);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, precision, value);
    text.pop_back();
    return Copy(first, last, text);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return ParseChars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return ParseChars(first, last, value);
}

}  // namespace engine::fallback
