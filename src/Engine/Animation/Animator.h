#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/Pose.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

class ClipPlayer;

/// Runs a controller on its object. All that follows from a parameter or a Play happens in the next
/// step, which takes one transition at most; triggers stay set until a transition consumes them.
/// Disabling the animator freezes it. Deactivating its object while it runs puts the fields back to rest,
/// the parameters to their first values and the machine to its start. Hooks and events may do anything.
/// A pose is written when it changes: while it stands still, a field that something else sets keeps that
/// value until the animator moves on. An animator with nothing left to play or wait for sleeps out of the
/// frame's steps until a parameter changes or a state is asked for; its state's time stops there.
class Animator : public Component {
public:
    /// A parameter, by its name or by the hash of that.
    struct Id {
        constexpr Id(int hash) : hash(hash) {}
        constexpr Id(std::string_view name) : hash(StringToHash(name)), name(name) {}
        constexpr Id(const char* name) : Id(std::string_view(name)) {}
        Id(const std::string& name) : Id(std::string_view(name)) {}

        int hash;
        std::string_view name;
    };

    static void Describe(Schema<Animator>& schema);

    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261;  // FNV-1a
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
        return static_cast<int>(hash);
    }

    /// The frame's step of every animator and clip player.
    static void StepAll();

    /// Poses the object as the clip at that time, until its animator next steps. An object without one
    /// gets a disabled one, to remember its rest pose.
    static void Sample(const AssetPtr<AnimationClip>& clip, GameObject& object, float time);

    const AssetPtr<AnimatorController>& Controller() const { return controller; }

    /// Starts that controller from scratch, with new behaviours.
    void SetController(AssetPtr<AnimatorController> value);

    /// Starts over as after a deactivation, and looks for the clips' targets anew.
    void Rebind();

    /// Looks for the targets of all the controller's clips now, so that any missing one is logged.
    void CheckClips();

    std::span<const AnimatorParameter> Parameters() const;
    bool HasParameter(Id parameter) const { return IndexOf(parameter).has_value(); }

    /// Naming a parameter that the controller lacks logs a warning.
    void SetTrigger(Id parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(Id parameter) { SetFloat(parameter, 0); }
    void SetBool(Id parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(Id parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(Id parameter, float value);
    bool GetBool(Id parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(Id parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(Id parameter) const;

    /// Cuts to the start of the state, even from that same state.
    void Play(std::string_view state);

    /// During a cross-fade, these tell of the state that is fading in.
    AnimatorStateInfo CurrentState() const;
    AssetPtr<AnimationClip> CurrentClip() const { return current.state ? current.state->clip : nullptr; }

    /// Its own behaviours that are a `T`, of all states.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const Behaviour& behaviour : behaviours ? *behaviours : std::span<const Behaviour>()) {
            if (auto* match = dynamic_cast<T*>(behaviour.code.get())) found.push_back(match);
        }
        return found;
    }

    float Speed() const { return speed; }
    void SetSpeed(float value);

    /// Whether it goes on while the game's time stands still.
    void SetUnscaled(bool value) { unscaled = value; }

    /// Takes a step by hand, even when disabled. From inside a step, it lengthens the next one instead.
    void Advance(float seconds);

private:
    friend class ClipPlayer;

    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    struct Behaviour {
        const AnimatorState* state;
        std::unique_ptr<Described> code;
    };
    /// A parameter's hash beside its value, so that finding it reads nothing but the animator's own.
    struct ParameterValue {
        int nameHash;
        float value;
    };
    struct Playback {
        float ClipTime() const;

        const AnimatorState* state = nullptr;
        double played = 0;  // seconds of the clip
        float weight = 1;   // among those that are fading out
    };

    void OnEnable() override;
    void OnDisable() override;

    void SetTriggerNamed(std::string_view name) { SetTrigger(name); }
    void ResetTriggerNamed(std::string_view name) { ResetTrigger(name); }
    std::optional<std::size_t> IndexOf(Id parameter) const;
    std::optional<std::size_t> Expect(Id parameter) const;

    void PrefetchOwn() const;
    void PrefetchPlaying() const;
    void PrefetchTracks() const;
    void Restart();
    void RunStates(float seconds);
    bool TakeTransition();
    bool IsOpen(const AnimatorTransition& transition) const;
    void Switch(const AnimatorState& next, float fade);
    void MoveOn(float seconds);
    float Pace(const AnimatorState& state) const;
    void Notify(Hook hook);
    void FireEvents(const AssetPtr<AnimationClip>& playing, double from, double to, bool backwards);
    void Show();
    bool CanSleep() const;
    void WakeUp() { asleep = false; }

    /// Whether game code has pulled the rug from under the step in hand.
    bool IsCutShort() const { return restarted || !IsAlive(); }

    AssetPtr<AnimatorController> controller;
    float speed = 1;
    bool unscaled = false;

    bool entered = false;  // the current state has had its first hook
    bool stepping = false;
    bool restarted = false;
    bool asleep = false;  // passed over by the frame's steps
    // The transitions from any state were found closed in this state, and none waits for a time: they
    // stay so until a parameter changes.
    bool anyClosed = false;
    float owed = 0;
    Playback current;
    double playedBefore = 0;         // by the current state, before its last move
    std::optional<float> settledAt;  // the clip time that the pose shows, if it shows nothing else
    float fadedIn = 1;
    float fadeLength = 0;
    const AnimatorState* requested = nullptr;
    ClipPlayer* clipPlayer = nullptr;  // while one is enabled
    std::vector<Playback> fadingOut;
    std::vector<ParameterValue> values;                  // in the order of the controller's parameters
    std::shared_ptr<std::vector<Behaviour>> behaviours;  // shared with a hook that is running
    Pose pose{*this};
};

}  // namespace Engine
