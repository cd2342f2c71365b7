#pragma once
// A short keyed animation of one object: local position, local scale, local rotation (euler
// degrees) and colour, each an optional track of keys sampled linearly and held at both ends.
// Built by chaining keys, e.g. the coin pop:
//   AnimationClip("GenerateCoin").Scale(0, {0,0,0}).Scale(0.15f, {1,1,1}).Position(0, {0,1,0})...
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class AnimationClip {
  public:
    struct Pose {
        bool hasPosition = false, hasScale = false, hasRotation = false, hasColor = false;
        Vector3 position{0}, scale{1}, eulerAngles{0};
        Color color = Color::White();
    };

    explicit AnimationClip(std::string name = "Clip") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Keys may come in any order; each track is kept sorted by time (seconds, >= 0).
    AnimationClip& Position(float time, Vector3 localPosition);
    AnimationClip& Scale(float time, Vector3 localScale);
    AnimationClip& Rotation(float time, Vector3 localEulerDegrees);
    AnimationClip& Tint(float time, Color color);

    // Time of the last key of any track.
    float length() const { return length_; }
    // The pose at `time`; tracks without keys leave their has-flag false.
    void Sample(float time, Pose& pose) const;

  private:
    template <class T>
    struct Key {
        float time;
        T value;
    };
    template <class T>
    AnimationClip& Insert(std::vector<Key<T>>& track, float time, const T& value);
    template <class T>
    static T SampleTrack(const std::vector<Key<T>>& track, float time);

    std::string name_;
    std::vector<Key<Vector3>> positions_, scales_, rotations_;
    std::vector<Key<Color>> colors_;
    float length_ = 0;
};

}  // namespace engine
