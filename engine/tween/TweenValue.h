#pragma once
// The values a tween can animate, packed into one fixed-size record so that every tween of
// every type lives in the same pool, and the accessor that reads and writes the animated
// value through the caller's getter and setter.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/math/Types.h"

namespace engine::tween {

enum class ValueKind : uint8_t {
    None,  // callbacks only (sequence steps)
    Float,
    Int,
    Vector2,
    Vector3,  // also Euler angles in degrees
    Vector4,
    Quaternion,
    Color,
    Text,
    Shake,  // a Vector3 offset added to the start value
    Punch,
    Sequence,
};

// Floats in f (x, y, z, w or r, g, b, a; quaternions as x, y, z, w); integers in i, so that
// values beyond 2^24 stay exact.
struct TweenValue {
    float f[4] = {0, 0, 0, 0};
    int64_t i = 0;
};

template <class T>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static TweenValue Pack(float v) { return {{v, 0, 0, 0}, 0}; }
    static float Unpack(const TweenValue& v) { return v.f[0]; }
};
template <>
struct ValueTraits<int> {
    static constexpr ValueKind kind = ValueKind::Int;
    static TweenValue Pack(int v) { return {{0, 0, 0, 0}, v}; }
    static int Unpack(const TweenValue& v) { return static_cast<int>(v.i); }
};
template <>
struct ValueTraits<Vector2> {
    static constexpr ValueKind kind = ValueKind::Vector2;
    static TweenValue Pack(Vector2 v) { return {{v.x, v.y, 0, 0}, 0}; }
    static Vector2 Unpack(const TweenValue& v) { return {v.f[0], v.f[1]}; }
};
template <>
struct ValueTraits<Vector3> {
    static constexpr ValueKind kind = ValueKind::Vector3;
    static TweenValue Pack(Vector3 v) { return {{v.x, v.y, v.z, 0}, 0}; }
    static Vector3 Unpack(const TweenValue& v) { return {v.f[0], v.f[1], v.f[2]}; }
};
template <>
struct ValueTraits<Vector4> {
    static constexpr ValueKind kind = ValueKind::Vector4;
    static TweenValue Pack(Vector4 v) { return {{v.x, v.y, v.z, v.w}, 0}; }
    static Vector4 Unpack(const TweenValue& v) { return {v.f[0], v.f[1], v.f[2], v.f[3]}; }
};
template <>
struct ValueTraits<Quaternion> {
    static constexpr ValueKind kind = ValueKind::Quaternion;
    static TweenValue Pack(Quaternion q) { return {{q.x, q.y, q.z, q.w}, 0}; }
    static Quaternion Unpack(const TweenValue& v) { return {v.f[3], v.f[0], v.f[1], v.f[2]}; }
};
template <>
struct ValueTraits<Color> {
    static constexpr ValueKind kind = ValueKind::Color;
    static TweenValue Pack(Color c) { return {{c.r, c.g, c.b, c.a}, 0}; }
    static Color Unpack(const TweenValue& v) { return {v.f[0], v.f[1], v.f[2], v.f[3]}; }
};

template <class T>
concept TweenableValue = requires {
    ValueTraits<T>::kind;
};

// Reads and writes the animated value; lives inside the tween's slot (see TweenSlot).
class Accessor {
  public:
    virtual ~Accessor() = default;
    virtual void Get(TweenValue& out) = 0;
    virtual void Set(const TweenValue& value) = 0;
    virtual void GetText(std::string& /*out*/) {}
    virtual void SetText(const std::string& /*value*/) {}
};

template <class T, class Getter, class Setter>
class ValueAccessor final : public Accessor {
  public:
    ValueAccessor(Getter g, Setter s) : get_(std::move(g)), set_(std::move(s)) {}
    void Get(TweenValue& out) override { out = ValueTraits<T>::Pack(static_cast<T>(get_())); }
    void Set(const TweenValue& value) override { set_(ValueTraits<T>::Unpack(value)); }

  private:
    Getter get_;
    Setter set_;
};

// Getter returns the text (anything convertible to std::string_view); Setter takes
// const std::string&, so that assigning into an existing string reuses its capacity.
template <class Getter, class Setter>
class TextAccessor final : public Accessor {
  public:
    TextAccessor(Getter g, Setter s) : get_(std::move(g)), set_(std::move(s)) {}
    void Get(TweenValue&) override {}
    void Set(const TweenValue&) override {}
    void GetText(std::string& out) override { out.assign(std::string_view(get_())); }
    void SetText(const std::string& value) override { set_(value); }

  private:
    Getter get_;
    Setter set_;
};

}  // namespace engine::tween
