/*
 * Converts between numbers and their texts under a culture's symbols. Reading has two steps: Scan
 * splits a text into sign, digit strings and exponent without computing a value, then ToFloating
 * rebuilds those parts as one plain text with "." and an exponent and converts that, so culture
 * symbols never reach the conversion. Writing runs the other way: the number is first formatted
 * with ".", which is then swapped for the culture's decimal point. Grouping is a separate step on
 * a finished digit string. Nothing is kept between calls; only NumberCulture::Current depends on
 * the process locale.
 */
#include "toolkit/NumberText.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <system_error>

#include "engine/core/FloatChars.h"

namespace TarnGames {
namespace {

// Scan stops accumulating exponent digits once this is reached, so the largest exponent it can
// hold is 9,999,999,999, well inside 64 bits however long the text is.
constexpr int64_t kExponentLimit = 1'000'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Drops `token` from the front of `text` if it is there. An empty token must count as absent: a
// culture without grouping has an empty separator, and matching it would keep Scan's digit loop
// running without consuming anything.
bool Consume(std::string_view& text, std::string_view token) {
    if (token.empty() || !text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
}

// The decimal position of the first non-zero digit (10^(m-1) <= |value| < 10^m); 0 for a zero.
std::optional<int64_t> Magnitude(const ScannedNumber& n) {
    // Leading zeros do not count: "0012" has its first non-zero digit at index 2 of 4, giving 2,
    // since 10 <= 12 < 100.
    size_t lead = n.integerDigits.find_first_not_of('0');
    if (lead != std::string::npos)
        return static_cast<int64_t>(n.integerDigits.size() - lead) + n.exponent;
    // "0.005" has two zeros after the point, giving -2, since 0.001 <= 0.005 < 0.01.
    size_t frac = n.fractionDigits.find_first_not_of('0');
    if (frac != std::string::npos) return -static_cast<int64_t>(frac) + n.exponent;
    return std::nullopt;
}

template <class F>
std::optional<F> ToFloating(const ScannedNumber& n) {
    if (n.kind == ScannedNumber::Kind::NaN) return std::numeric_limits<F>::quiet_NaN();
    if (n.kind == ScannedNumber::Kind::Infinity)
        return n.negative ? -std::numeric_limits<F>::infinity()
                          : std::numeric_limits<F>::infinity();
    std::string canonical;
    canonical.reserve(n.integerDigits.size() + n.fractionDigits.size() + 16);
    if (n.negative) canonical += '-';
    // A text such as ".5" has no integer digits and is rebuilt as "0.5e0".
    canonical += n.integerDigits.empty() ? std::string_view("0") : n.integerDigits;
    if (!n.fractionDigits.empty()) {
        canonical += '.';
        canonical += n.fractionDigits;
    }
    canonical += 'e';
    canonical += std::to_string(n.exponent);

    F value{};
    auto [end, ec] =
        engine::FloatFromChars(canonical.data(), canonical.data() + canonical.size(), value);
    // Too large and too small both end here, and the magnitude tells them apart: 1e400 has 401 and
    // becomes infinity, 1e-400 has -399 and becomes zero. Both keep the sign.
    if (ec == std::errc::result_out_of_range) {
        std::optional<int64_t> magnitude = Magnitude(n);
        F sign = n.negative ? F(-1) : F(1);
        if (magnitude && *magnitude > 0) return sign * std::numeric_limits<F>::infinity();
        return sign * F(0);
    }
    if (ec != std::errc() || end != canonical.data() + canonical.size()) return std::nullopt;
    return value;
}

std::string SpecialText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

void ReplacePoint(std::string& text, const NumberCulture& culture) {
    if (culture.decimalPoint == ".") return;
    size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, culture.decimalPoint);
}

}  // namespace

// The strings are copied because localeconv returns storage that a later locale call may
// overwrite. A missing or empty decimal point falls back to ".", while a missing separator or
// grouping stays empty, which turns grouping off.
NumberCulture NumberCulture::Current() {
    const std::lconv* conv = std::localeconv();
    NumberCulture culture;
    culture.decimalPoint =
        (conv && conv->decimal_point && *conv->decimal_point) ? conv->decimal_point : ".";
    culture.groupSeparator = (conv && conv->thousands_sep) ? conv->thousands_sep : "";
    culture.grouping = (conv && conv->grouping) ? conv->grouping : "";
    return culture;
}

std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<ScannedNumber> NumberText::Scan(std::string_view text, const NumberCulture& culture,
                                              NumberStyle style) {
    text = Trim(text);
    ScannedNumber n;
    bool leadingSign = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        n.negative = text.front() == '-';
        leadingSign = true;
        text.remove_prefix(1);
    }
    if (EqualsNoCase(text, "Infinity")) {
        n.kind = ScannedNumber::Kind::Infinity;
        return n;
    }
    if (EqualsNoCase(text, "NaN")) {
        n.kind = ScannedNumber::Kind::NaN;
        // A sign before NaN is accepted but dropped.
        n.negative = false;
        return n;
    }

    while (!text.empty()) {
        if (IsDigit(text.front())) {
            n.integerDigits += text.front();
            text.remove_prefix(1);
        } else if (!n.integerDigits.empty() && Consume(text, culture.groupSeparator)) {
            // Group separators are accepted anywhere after the first digit, sizes unchecked.
        } else {
            break;
        }
    }
    // The point needs no digits after it, so "5." reads as 5; a lone "." is refused just below for
    // having no digits at all.
    if (Consume(text, culture.decimalPoint)) {
        while (!text.empty() && IsDigit(text.front())) {
            n.fractionDigits += text.front();
            text.remove_prefix(1);
        }
    }
    if (n.integerDigits.empty() && n.fractionDigits.empty()) return std::nullopt;

    if (style.allowExponent && !text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        std::string_view rest = text.substr(1);
        bool negativeExponent = false;
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            negativeExponent = rest.front() == '-';
            rest.remove_prefix(1);
        }
        // An exponent letter must be followed by a digit, so "1e" and "1e+" are refused.
        if (rest.empty() || !IsDigit(rest.front())) return std::nullopt;
        int64_t exponent = 0;
        while (!rest.empty() && IsDigit(rest.front())) {
            if (exponent < kExponentLimit) exponent = exponent * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        n.exponent = negativeExponent ? -exponent : exponent;
        text = rest;
    }
    // Accepts "5-" and "5 -" as -5. After a leading sign this is skipped, so "-5-" keeps its last
    // character and is refused below.
    if (style.allowTrailingSign && !leadingSign) {
        std::string_view rest = Trim(text);
        if (rest.size() == 1 && (rest.front() == '+' || rest.front() == '-')) {
            n.negative = rest.front() == '-';
            text = {};
        }
    }
    if (!text.empty()) return std::nullopt;
    return n;
}

std::optional<double> NumberText::ParseDouble(std::string_view text, const NumberCulture& culture) {
    std::optional<ScannedNumber> n = Scan(text, culture);
    if (!n) return std::nullopt;
    return ToFloating<double>(*n);
}

// Converts straight to float instead of narrowing a double, which avoids rounding twice; "1e39"
// exceeds the float range and gives infinity.
std::optional<float> NumberText::ParseFloat(std::string_view text, const NumberCulture& culture) {
    std::optional<ScannedNumber> n = Scan(text, culture);
    if (!n) return std::nullopt;
    return ToFloating<float>(*n);
}

std::string NumberText::FormatFixed(double value, int places, const NumberCulture& culture) {
    if (!std::isfinite(value)) return SpecialText(value);
    // The largest double has 309 integer digits.
    char buffer[400];
    auto [end, ec] = engine::FloatToChars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::fixed, places);
    if (ec != std::errc()) return SpecialText(value);
    std::string text(buffer, end);
    ReplacePoint(text, culture);
    return text;
}

std::string NumberText::FormatGeneral(double value, int significantDigits,
                                      const NumberCulture& culture) {
    if (!std::isfinite(value)) return SpecialText(value);
    char buffer[64];
    auto [end, ec] = engine::FloatToChars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::general, significantDigits);
    if (ec != std::errc()) return SpecialText(value);
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    ReplacePoint(text, culture);
    return text;
}

std::string NumberText::GroupDigits(std::string_view digits, const NumberCulture& culture) {
    std::string_view sign;
    if (!digits.empty() && digits.front() == '-') {
        sign = digits.substr(0, 1);
        digits.remove_prefix(1);
    }
    if (culture.groupSeparator.empty() || culture.grouping.empty())
        return std::string(sign) + std::string(digits);

    // Cut points from the right, then assemble left to right.
    std::string result;
    // Group sizes count from the right, so the result is built backwards and turned round at the
    // end. The separator is appended reversed too, so that one of several bytes comes out intact.
    std::string reversed;
    size_t groupIndex = 0;
    int inGroup = 0;
    int size = static_cast<unsigned char>(culture.grouping[0]);
    bool grouping = size > 0 && size != CHAR_MAX;
    std::string separatorReversed(culture.groupSeparator.rbegin(), culture.groupSeparator.rend());
    for (size_t i = digits.size(); i-- > 0;) {
        // A separator is added only when another digit follows, so "123" stays as it is and
        // "1234567" in threes becomes "1,234,567".
        if (grouping && inGroup == size) {
            reversed += separatorReversed;
            inGroup = 0;
            // Moves to the next size while there is one, and otherwise repeats the last: sizes 3
            // then 2 turn "1234567" into "12,34,567". A size of zero or CHAR_MAX leaves the
            // remaining digits in one run.
            if (groupIndex + 1 < culture.grouping.size()) {
                ++groupIndex;
                size = static_cast<unsigned char>(culture.grouping[groupIndex]);
                grouping = size > 0 && size != CHAR_MAX;
            }
        }
        reversed += digits[i];
        ++inGroup;
    }
    result.assign(sign);
    result.append(reversed.rbegin(), reversed.rend());
    return result;
}

}  // namespace TarnGames
