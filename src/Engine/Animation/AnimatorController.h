#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorTransition.h"
#include "Engine/Animation/StateBehaviour.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    AssetPtr<AnimationClip> clip;  // without one, the state is at its end at once
    float speed = 1;               // below 0, the clip plays from its end
    std::optional<std::size_t> speedParameter;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
};

/// The design of a state machine, which any number of animators can run.
class AnimatorController : public Asset {
public:
    static void Describe(Schema<AnimatorController>& schema);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }

    /// There is at least one.
    const std::vector<AnimatorState>& States() const { return states; }
    const AnimatorState& StartState() const { return states[startIndex]; }

    /// The transitions that lead out of every state, and come before a state's own.
    const std::vector<AnimatorTransition>& FromAnyState() const { return fromAnyState; }

private:
    void OnLoaded(const DataNode& source) override;
    void ReadState(const DataNode& entry, AnimatorState& state) const;
    std::vector<AnimatorTransition> ReadTransitions(const DataNode& node) const;
    std::size_t RequireState(const DataNode& name) const;

    float fade = 0;  // seconds, for the transitions that name none
    DataNode writtenParameters;
    DataNode writtenStates;
    DataNode writtenAny;
    DataNode writtenStart;  // by default, the first state

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState;
    std::size_t startIndex = 0;
};

}  // namespace Engine
