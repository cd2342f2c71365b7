#pragma once
// A designer's curve: keys of (time, value) with an incoming and an outgoing slope each,
// joined by cubic Hermite segments. Before the first key the curve holds the first value, after
// the last key the last value; with no key it reads 0, with one key that key's value. An
// infinite slope on either side of a segment holds the earlier value over it (a stepped key).
// A time that is not a number reads as the first value; a key at such a time is refused.
//
// Typical use, a speed factor that eases in over the first half of a stick's travel:
//   AnimationCurve::EaseInOut(0, 0, 0.5f, 1)
// Evaluate allocates nothing; keys stay sorted by time, at most one per time.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope (value per unit of time) arriving at the key
    float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line between two keys (the slopes are the line's).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both keys, an S between them.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Index of the new key, or -1 when a key already sits at that time or the time is not a
    // number (the curve is unchanged).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void RemoveKey(int index);  // out-of-range indices change nothing
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
