/*
 * Stores keyframes in a separate track per property and turns a time into a pose. The chained
 * calls feed one shared insertion routine that keeps a track sorted, and sampling relies on that
 * order to find the neighbouring keys by binary search.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

namespace {
Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Color Mix(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// A key with the same time as an earlier one goes after it, so equal times keep their call order.
// A negative time is stored as 0.
template <class T>
AnimationClip& AnimationClip::Insert(std::vector<Key<T>>& track, float time, const T& value) {
    length_ = std::max(length_, time);
    time = std::max(time, 0.0f);
    auto at = std::upper_bound(track.begin(), track.end(), time,
                               [](float t, const Key<T>& k) { return t < k.time; });
    track.insert(at, Key<T>{time, value});
    return *this;
}

template <class T>
T AnimationClip::SampleTrack(const std::vector<Key<T>>& track, float time) {
    if (time <= track.front().time) return track.front().value;
    if (time >= track.back().time) return track.back().value;
    auto next = std::upper_bound(track.begin(), track.end(), time,
                                 [](float t, const Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return span > 0 ? Mix(prev->value, next->value, (time - prev->time) / span) : next->value;
}

AnimationClip& AnimationClip::Position(float time, Vector3 localPosition) {
    return Insert(positions_, time, localPosition);
}

AnimationClip& AnimationClip::Scale(float time, Vector3 localScale) {
    return Insert(scales_, time, localScale);
}

AnimationClip& AnimationClip::Rotation(float time, Vector3 localEulerDegrees) {
    return Insert(rotations_, time, localEulerDegrees);
}

AnimationClip& AnimationClip::Tint(float time, Color color) {
    return Insert(colors_, time, color);
}

// The flags are rewritten on each call, but the value of a keyless track stays as the caller left
// it.
void AnimationClip::Sample(float time, Pose& pose) const {
    pose.hasPosition = !positions_.empty();
    pose.hasScale = !scales_.empty();
    pose.hasRotation = !rotations_.empty();
    pose.hasColor = !colors_.empty();
    if (pose.hasPosition) pose.position = SampleTrack(positions_, time);
    if (pose.hasScale) pose.scale = SampleTrack(scales_, time);
    if (pose.hasRotation) pose.eulerAngles = SampleTrack(rotations_, time);
    if (pose.hasColor) pose.color = SampleTrack(colors_, time);
}

}  // namespace engine
