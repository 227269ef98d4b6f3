#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Scripts/Animations/AnimationProp.h"

namespace Engine {
class ClipPlayer;
}

/// A clip that a person plays over their animator for a stretch of level time, with props in hand. It is a
/// value, and its routines work on a copy. One without a clip plays the GameParameters' `defaultWork`
/// instead, with that one's duration and props.
struct TimedAnimation {
    /// Moves a person between two poses by hand.
    class IInterpolable {
    public:
        virtual ~IInterpolable() = default;

        /// Both take the pose that the person has now; SetEnd then puts the start back.
        virtual void SetStart() = 0;
        virtual void SetEnd() = 0;
        virtual void Interpolate(float f) = 0;

        Ref<Character> character;
    };
    class SlerpAnim;

    static void Describe(Schema<TimedAnimation>& schema);

    TimedAnimation() = default;

    /// The default work without its props; that duration serves only if it has none.
    explicit TimedAnimation(int defaultDuration);
    void SetDefault(int defaultDuration);

    bool HasClip() const { return clip != nullptr; }
    void SetClip(AssetPtr<AnimationClip> value) { clip = std::move(value); }

    /// The length of the clip, in seconds.
    float Duration() const { return clip ? clip->Length() : 0; }

    /// Blends in, plays for the duration plus the offset, and blends out.
    Routine PlayOn(Ref<Character> character, int durationOffset = 0) const;

    /// Blends in, and plays until it is stopped.
    void StartPlayOn(Character& character) const;

    /// Blends out, and only then lets go of the props.
    Routine Stop(Ref<Character> character, std::function<void()> onStopped = {}) const;

    /// Lets go of the props now, and leaves the clip to blend out.
    void StopPlayOn(Character& character) const;
    void RemoveProps(Character& character) const;

    /// Holds the clip still at that share of its length.
    void SetAdvance(Character& character, float ratio) const;

    /// None without a clip.
    Ref<ClipPlayer> GetClipPlayer(Character& character) const;

    /// Poses it as the clip at that time, which comes round at the clip's length.
    void SampleAnimation(Ref<GameObject> object, float time) const;
    void SampleAnimation(const Character& character, float time) const;

    /// Over all the bones from the person's "Skeleton" down.
    static std::shared_ptr<IInterpolable> CreateInterpolable(Character& character);

    /// Has it lead from the person's present pose to the clip's at that time.
    void SetupInterpolationTo(IInterpolable& interpolable, float timeInClip) const;

    int duration = 0;  // level ms
    AssetPtr<AnimationClip> clip;
    float blendLength = 0.3f;  // seconds of game time, in and out
    float speed = 1;
    std::vector<AnimationPropsSettings> propsSettings;
    bool initialized = false;
};
