/*
 * Converts field values to a Vector4 and back, so that one shape of data serves numbers, flags,
 * vectors, colours and rotations. The base of each specialisation tells how many of the four
 * floats carry meaning and which kind of motion suits the type. The primary template has no
 * definition, so a type without a specialisation fails to compile.
 */
#pragma once

#include <cmath>

#include "Engine/Assets/TypeInfo.h"
#include "Engine/Maths/Color.h"

namespace Engine {

/// How a type passes to and from the four floats that clips move.
template <class T>
struct Channels;

/// The types that a clip can't move, but can swap from key to key.
template <class T>
inline constexpr bool swappable = std::is_enum_v<T> || std::is_same_v<T, std::string>;
template <class T>
inline constexpr bool swappable<std::shared_ptr<const T>> = true;

template <int size, FieldInfo::Motion kind = FieldInfo::Motion::Linear>
struct ChannelShape {
    static constexpr int count = size;
    static constexpr FieldInfo::Motion motion = kind;
};

template <>
struct Channels<float> : ChannelShape<1> {
    static Vector4 Pack(float value) { return {value, 0, 0, 0}; }
    static float Unpack(Vector4 v) { return v.x; }
};

template <>
struct Channels<int> : ChannelShape<1> {
    static Vector4 Pack(int value) { return {value, 0, 0, 0}; }
    // Rounds to the nearest whole number: 2.6 gives 3, where a plain cast would give 2.
    static int Unpack(Vector4 v) { return static_cast<int>(std::lround(v.x)); }
};

template <>
struct Channels<bool> : ChannelShape<1, FieldInfo::Motion::Step> {
    static Vector4 Pack(bool value) { return {value ? 1 : 0, 0, 0, 0}; }
    // The halfway point counts as true: 0.5 is true, 0.49 is false.
    static bool Unpack(Vector4 v) { return v.x >= 0.5f; }
};

template <glm::length_t size>
struct Channels<glm::vec<size, float>> : ChannelShape<size> {
    static Vector4 Pack(glm::vec<size, float> value) {
        Vector4 packed;
        for (int i = 0; i < size; ++i) packed[i] = value[i];
        return packed;
    }
    static glm::vec<size, float> Unpack(Vector4 v) { return v; }
};

template <>
struct Channels<Color> : ChannelShape<4> {
    static Vector4 Pack(Color value) { return value.ToVector(); }
    static Color Unpack(Vector4 v) { return Color::FromVector(v); }
};

template <>
struct Channels<Quaternion> : ChannelShape<4, FieldInfo::Motion::Rotation> {
    static Vector4 Pack(Quaternion value) { return {value.x, value.y, value.z, value.w}; }
    // The constructor takes w first, though it is packed last. Blending component by component
    // shortens a quaternion, so it is brought back to unit length.
    static Quaternion Unpack(Vector4 v) { return glm::normalize(Quaternion(v.w, v.x, v.y, v.z)); }
};

}  // namespace Engine
