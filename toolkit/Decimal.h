#pragma once
// The 128-bit decimal number of the value layer: a 96-bit magnitude, a power-of-ten scale of 0
// to 28 and a sign, so that 0.1 is held exactly. Value equality ignores the scale (1.0 == 1.00).
// Only what persistence needs is here: construction, the decimal text forms and comparison.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/NumberCulture.h"

namespace TarnGames {

class Decimal {
  public:
    __extension__ using UInt128 = unsigned __int128;

    static constexpr int kMaxScale = 28;
    static constexpr UInt128 kMaxMagnitude = (static_cast<UInt128>(1) << 96) - 1;

    constexpr Decimal() = default;
    constexpr Decimal(int64_t value)  // NOLINT: a whole number is a decimal
        : magnitude_(value < 0 ? static_cast<UInt128>(-(value + 1)) + 1
                               : static_cast<UInt128>(value)),
          negative_(value < 0) {}
    // magnitude / 10^scale, negated when `negative`; none when out of range.
    static std::optional<Decimal> FromParts(UInt128 magnitude, int scale, bool negative);

    // The decimal style: blanks around, one sign before or after the digits, a point, group
    // separators after the first integer digit, no exponent. Digits past the 28th place, or past
    // what the 96 bits hold, are rounded half away from zero; an integer part beyond the
    // 96 bits is none.
    static std::optional<Decimal> Parse(std::string_view text,
                                        const NumberCulture& culture = NumberCulture::Invariant());

    // Exactly `places` digits after the point, rounded half away from zero; "-" only before a
    // non-zero result.
    std::string ToString(int places,
                         const NumberCulture& culture = NumberCulture::Invariant()) const;

    double ToDouble() const;
    UInt128 magnitude() const { return magnitude_; }
    int scale() const { return scale_; }
    bool negative() const { return negative_ && magnitude_ != 0; }

    friend bool operator==(const Decimal& a, const Decimal& b);

  private:
    UInt128 magnitude_ = 0;
    int scale_ = 0;
    bool negative_ = false;
};

}  // namespace TarnGames
