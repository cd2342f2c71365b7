#pragma once
// A closed interval of floats, min <= max.
#include <algorithm>

class FloatRange {
  public:
    float min = 0;
    float max = 0;

    FloatRange() = default;
    explicit FloatRange(float value) : min(value), max(value) {}
    // `max` is raised to `min` when it is smaller.
    FloatRange(float minValue, float maxValue) : min(minValue), max(std::max(maxValue, minValue)) {}

    float Min() const { return min; }
    float Max() const { return max; }
    float Avg() const { return (min + max) * 0.5f; }
    // Uniform in [min, max], both ends included, from the engine's random source.
    float RandomValueInRange() const;
    // min + clamp(t, 0, 1) * (max - min).
    float Lerp(float t) const { return min + std::clamp(t, 0.0f, 1.0f) * (max - min); }
    // Where `value` lies, limited to 0..1; 0 for an empty range.
    float InverseLerp(float value) const {
        if (min == max) return 0;
        return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
    }
    bool IsInRange(float value) const { return min <= value && value <= max; }
    float Clamp(float value) const {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
};
