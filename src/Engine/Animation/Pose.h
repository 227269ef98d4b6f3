#pragma once

#include <any>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Assets/Callbacks.h"

namespace Engine {

/// Blends clips onto the fields of a hierarchy. What a field held when a clip took it over is its rest
/// value; it goes back to that when the last clip lets go, and is then left alone. A clip's targets are
/// looked up the first time it is used, and those that are missing are logged.
class Pose {
public:
    /// Clips are played on the owner's object.
    explicit Pose(const Component& owner) : owner(owner) {}

    /// Adds a clip to the layer in hand. Where a field's weights come short of 1, what lies beneath
    /// shows through: earlier layers, and under them the rest value.
    void Add(const AssetPtr<AnimationClip>& clip, float time, float weight);
    void EndLayer();

    /// What becomes of the fields that were driven before and are not now, once they are back at rest.
    enum class Idle { Release, Keep };

    /// Shows the layers that were ended, and starts afresh.
    void Write(Idle idle = Idle::Release);

    void ReturnToRest();

    /// Looks the clip's targets up now rather than when it first plays.
    void Prepare(const AssetPtr<AnimationClip>& clip) { BindingOf(clip); }

    /// Returns to rest, and forgets the targets that were found.
    void Unbind();

    /// Makes the call of the clip's event with that index.
    void Fire(const AssetPtr<AnimationClip>& clip, std::size_t event);

    void PrefetchOwn() const;
    void PrefetchTargets() const;
    void PrefetchTracks(const AnimationClip* clip) const;

private:
    /// One field of one object. In a frame, a field that is moved rather than swapped whole needs only the
    /// first two cache lines, and one that is left alone only the first.
    struct alignas(64) Slot {
        void Drive(glm::bvec4 channels);
        void StartAtRest();
        void Blend(Vector4 keyed, glm::bvec4 channels, const ClipTrack& track, float share);
        void Show(glm::bvec4 channels);

        ObjectHandle target;
        void* owner;
        const FieldInfo* field;
        glm::bvec4 driven;  // by the pose being built
        glm::bvec4 shown;   // by the last one
        float weight = 0;   // in the layer in hand
        float leadWeight = 0;
        Vector4 rest;        // as keys have it: a rotation in degrees
        Vector4 packedRest;  // as the field has it
        Vector4 value;

        // The layer in hand.
        Vector4 change;
        Vector4 lead;  // the first rotation, or the heaviest of values that can't be blended

        // For a field that is swapped whole; null stands for the rest value.
        const std::any* leadWhole = nullptr;
        const std::any* whole = nullptr;
        const std::any* shownWhole = nullptr;
        std::any restWhole;
    };
    struct Link {
        const ClipTrack* track;
        std::size_t slot;
    };
    struct Binding {
        AssetPtr<AnimationClip> clip;
        std::vector<Link> links;  // sorted by slot
        std::vector<BoundCall> calls;
    };

    const Binding& BindingOf(const AssetPtr<AnimationClip>& clip);
    Object* FindTarget(const ClipTrack& track) const;
    std::size_t SlotOf(Object& target, const std::string& fieldName);

    const Component& owner;
    std::vector<Slot> slots;
    std::vector<Binding> bindings;
};

}  // namespace Engine
