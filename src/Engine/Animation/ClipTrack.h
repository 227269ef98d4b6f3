#pragma once

#include <any>
#include <string>
#include <vector>

#include "Engine/Animation/Keys.h"
#include "Engine/Assets/TypeInfo.h"

namespace Engine {

/// The keys of one field, or of one channel of it, on one object. Its key in data is
/// `Path:Type.field.channel`, of which only the field is a must, then perhaps "+" or "*" to add to the
/// rest value or multiply it, then perhaps " optional". Rotations are keyed in degrees.
struct ClipTrack {
    enum class Mode { Set, Add, Multiply };

    /// What a clip decides for all its tracks.
    struct Style {
        float length = 0;
        bool loop = false;
        Ease ease = Ease::Smooth;
        bool relative = false;  // positions and rotations add to the rest pose, and scales multiply it
    };

    ClipTrack(const DataNode& entry, const Style& style);

    /// The same movement on the other side of a body, `delay` seconds later.
    ClipTrack Mirrored(float delay) const;

    bool IsStepped() const;
    bool Overlaps(const ClipTrack& other) const;

    /// For a field that is swapped whole, x is an index into `wholes`.
    Vector4 Evaluate(float time) const;

    /// Lays the track's value at that time over `value`.
    Vector4 Apply(Vector4 value, float time) const;

    // What a pose reads in every frame comes first, to share as few cache lines as it can.
    glm::bvec4 channels;
    Mode mode = Mode::Set;
    float period = 0;  // none unless it loops
    std::vector<TimedValue<Vector4>> keys;
    std::vector<std::any> wholes;
    const FieldInfo* field = nullptr;
    const TypeInfo* type = nullptr;
    bool optional = false;
    DataNode source;  // to blame
    std::string path;

private:
    /// Returns the channel, or -1 for the whole field.
    int ReadTarget(std::string_view target);
    Vector4 ReadValue(const DataNode& node, int channel);
};

}  // namespace Engine
