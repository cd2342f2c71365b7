#include "toolkit/Decimal.h"

#include <algorithm>
#include <utility>

#include "toolkit/NumberText.h"

namespace TarnGames {
namespace {

using UInt128 = Decimal::UInt128;

// 10^n for n in 0..38 (the largest power that fits 128 bits).
UInt128 Pow10(int n) {
    UInt128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// std::to_string has no 128-bit form, so digits are taken from the low end and reversed. Zero
// needs its own case because the loop would produce no digit.
std::string ToDigits(UInt128 value) {
    if (value == 0) return "0";
    std::string digits;
    while (value != 0) {
        digits += static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// Divides by 10^n, rounding half away from zero.
UInt128 DivRound(UInt128 value, int n) {
    if (n <= 0) return value;
    // 10^39 does not fit 128 bits, and any 128-bit value is less than half of it, so the rounded
    // result is 0.
    if (n > 38) return 0;
    UInt128 divisor = Pow10(n);
    UInt128 quotient = value / divisor;
    UInt128 remainder = value % divisor;
    // True from one half upwards: 25 by 10 leaves 5 against 10 - 5 and gives 3, while 24 leaves 4
    // against 6 and gives 2.
    if (remainder >= divisor - remainder) ++quotient;
    return quotient;
}

}  // namespace

std::optional<Decimal> Decimal::FromParts(UInt128 magnitude, int scale, bool negative) {
    if (magnitude > kMaxMagnitude || scale < 0 || scale > kMaxScale) return std::nullopt;
    Decimal d;
    d.magnitude_ = magnitude;
    d.scale_ = scale;
    d.negative_ = negative && magnitude != 0;
    return d;
}

std::optional<Decimal> Decimal::Parse(std::string_view text, const NumberCulture& culture) {
    std::optional<ScannedNumber> n =
        NumberText::Scan(text, culture, {.allowExponent = false, .allowTrailingSign = true});
    if (!n || n->kind != ScannedNumber::Kind::Finite) return std::nullopt;

    std::string_view integer = n->integerDigits;
    // For an empty or all-zero integer part the search returns npos; the minimum cuts that to the
    // size, so every digit is removed and the magnitude stays 0.
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    UInt128 magnitude = 0;
    for (char c : integer) {
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        // Tested after each digit, so the next multiplication starts from at most 96 bits and
        // cannot overflow 128.
        if (magnitude > kMaxMagnitude) return std::nullopt;
    }
    // Take fraction digits while both the scale and the 96 bits allow, then round on the next.
    int scale = 0;
    const std::string& fraction = n->fractionDigits;
    size_t i = 0;
    for (; i < fraction.size() && scale < kMaxScale; ++i) {
        UInt128 next = magnitude * 10 + static_cast<unsigned>(fraction[i] - '0');
        // Leaves i on the digit that did not fit, which then decides the rounding below.
        if (next > kMaxMagnitude) break;
        magnitude = next;
        ++scale;
    }
    if (i < fraction.size() && fraction[i] >= '5') {
        ++magnitude;
        if (magnitude > kMaxMagnitude) {  // all nines: one place fewer
            // The increment has gone one past the 96-bit limit, so the last digit is rounded away.
            // If no fraction digit was taken, the scale becomes -1 and FromParts returns none.
            magnitude = DivRound(magnitude, 1);
            --scale;
        }
    }
    return FromParts(magnitude, scale, n->negative);
}

std::string Decimal::ToString(int places, const NumberCulture& culture) const {
    places = std::clamp(places, 0, 60);
    UInt128 value = magnitude_;
    int scale = scale_;
    if (scale > places) {
        value = DivRound(value, scale - places);
        scale = places;
    }
    std::string digits = ToDigits(value);
    // Pad so that there is at least one integer digit, then the missing places.
    int fractionLength = scale;
    // Magnitude 5 with scale 3 gets 3 + 1 - 1 = 3 zeros in front: "0005" then splits into "0" and
    // "005".
    if (static_cast<int>(digits.size()) <= fractionLength)
        digits.insert(0, static_cast<size_t>(fractionLength + 1 - static_cast<int>(digits.size())),
                      '0');
    std::string text;
    // Looks at the rounded value, so -0.004 with two places prints as 0.00 without a sign.
    if (negative_ && value != 0) text += '-';
    text.append(digits, 0, digits.size() - static_cast<size_t>(fractionLength));
    if (places > 0) {
        text += culture.decimalPoint;
        text.append(digits, digits.size() - static_cast<size_t>(fractionLength));
        // Fills up when fewer places are stored than asked for: 1.5 with three places gets two
        // zeros and becomes 1.500.
        text.append(static_cast<size_t>(places - fractionLength), '0');
    }
    return text;
}

double Decimal::ToDouble() const {
    double value = static_cast<double>(magnitude_);
    for (int i = 0; i < scale_; ++i) value /= 10.0;
    return negative() ? -value : value;
}

bool operator==(const Decimal& a, const Decimal& b) {
    if (a.negative() != b.negative()) return false;
    // Trailing zeros of the fraction make no difference to the value: compare canonical forms.
    auto canonical = [](UInt128 magnitude, int scale) {
        // 1.50 is 150 with scale 2 and reduces to 15 with scale 1, the same pair as 1.5.
        while (scale > 0 && magnitude % 10 == 0) {
            magnitude /= 10;
            --scale;
        }
        if (magnitude == 0) scale = 0;
        return std::pair{magnitude, scale};
    };
    return canonical(a.magnitude_, a.scale_) == canonical(b.magnitude_, b.scale_);
}

}  // namespace TarnGames
