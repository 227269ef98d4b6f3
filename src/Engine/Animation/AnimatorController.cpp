/*
 * Turns the written form of a state machine into parameters, states and transitions that refer to
 * each other by index. Describe binds the raw nodes, and OnLoaded then resolves them in a fixed
 * order: parameters, the names of all states, the body of each state, and last the transitions
 * from any state and the start. That order matters because a transition is looked up by name in
 * both lists while it is read. Most entries are read under SkipOnError one by one, so that a bad
 * one costs no more than itself.
 */
#include "Engine/Animation/AnimatorController.h"

#include <cctype>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"

namespace Engine {
namespace {

AnimatorParameter ReadParameter(const DataNode& entry) {
    using enum AnimatorParameter::Type;
    const std::string& name = entry.Key();
    const std::string& text = entry.Text();
    const int hash = Animator::StringToHash(name);
    if (text == "trigger") return {name, hash, Trigger};
    if (text == "true" || text == "false") return {name, hash, Bool, text == "true" ? 1.f : 0.f};
    if (std::isalpha(static_cast<unsigned char>(text[0])))
        entry.Fail("expected 'trigger', or a first value such as false, 0 or 1.0");
    // The point alone tells the two apart: "1.0" declares a Float and "1" an Int, though both are
    // stored as a float.
    return {name, hash, text.find('.') == std::string::npos ? Int : Float, ReadAs<float>(entry)};
}

/// The clip that a state names, or else the one made of the entries that are not the state's own.
AssetPtr<AnimationClip> ReadClip(const DataNode& state) {
    // These keys belong to the state. What remains after erasing them describes a clip written in
    // place, so a state with just `speed` and `to` leaves nothing and gets a null clip.
    std::vector<std::string> keys{"clip", "speed", "behaviours", "to"};
    DataNode inPlace = state;
    for (const std::string& key : keys) inPlace.Erase(key);
    // Allowed but not erased above, so `extends` alone is enough to make a clip in place.
    keys.emplace_back("extends");
    for (const FieldInfo& field : TypeOf<AnimationClip>().fields) keys.push_back(field.name);
    state.AllowOnly(keys);

    if (const DataNode* named = state.Find("clip")) return ReadAs<AssetPtr<AnimationClip>>(*named);
    return inPlace.Entries().empty() ? nullptr : ReadAs<AssetPtr<AnimationClip>>(inPlace);
}

}  // namespace

ENGINE_REGISTER(AnimatorController);

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Field("parameters", &AnimatorController::writtenParameters)
        .Field("states", &AnimatorController::writtenStates)
        .Field("any", &AnimatorController::writtenAny)
        .Field("start", &AnimatorController::writtenStart)
        .Field("fade", &AnimatorController::fade);
}

void AnimatorController::OnLoaded(const DataNode& source) {
    for (const DataNode& entry : writtenParameters.Entries())
        SkipOnError([&] { parameters.push_back(ReadParameter(entry)); });

    const std::vector<DataNode>& entries = writtenStates.Entries();
    if (entries.empty()) source.Fail("a controller needs at least one state");
    // Every state gets its name and index before any body is read, so that a transition can lead
    // to a state further down. It also keeps states[i] in step with entries[i], even if a body
    // fails.
    for (const DataNode& entry : entries) states.push_back({entry.Key()});
    for (std::size_t i = 0; i < states.size(); ++i) SkipOnError([&] { ReadState(entries[i], states[i]); });
    fromAnyState = ReadTransitions(writtenAny);
    // Without a written start the index stays 0, which is valid because an empty list has failed
    // above.
    if (!writtenStart.IsNull()) startIndex = RequireState(writtenStart);
}

void AnimatorController::ReadState(const DataNode& entry, AnimatorState& state) const {
    // Caught on its own, so that a state with a bad clip still gets its transitions, behaviours
    // and speed.
    SkipOnError([&] { state.clip = ReadClip(entry); });
    if (const DataNode* to = entry.Find("to")) state.transitions = ReadTransitions(*to);
    if (const DataNode* behaviours = entry.Find("behaviours")) Read(*behaviours, state.behaviours, {});
    std::erase(state.behaviours, nullptr);

    const DataNode* speed = entry.Find("speed");
    if (!speed) return;
    // A first letter means the name of a parameter; "-1" or "0.5" is read as a number.
    if (std::isalpha(static_cast<unsigned char>(speed->Text()[0]))) {
        state.speedParameter = RequireParameter(*speed, parameters);
    } else {
        state.speed = ReadAs<float>(*speed);
    }
}

/// `{ State: condition, ... }`, or just the state that follows at the end.
std::vector<AnimatorTransition> AnimatorController::ReadTransitions(const DataNode& node) const {
    // A bare name such as `to: Walk` has no conditions, and its exit time of 1 makes it wait for
    // the end of the clip.
    if (node.IsScalar()) return {{.target = RequireState(node), .fade = fade, .exitTime = 1}};
    std::vector<AnimatorTransition> transitions;
    for (const DataNode& entry : node.Entries()) {
        if (entry.IsNull()) continue;  // taken out of the controller that this one extends
        SkipOnError([&] {
            // The key is the target and the value the sentence: `Walk: open or end` gives two
            // transitions to Walk, both starting from this one. They are added after the whole
            // sentence has parsed, so a bad one adds none.
            const AnimatorTransition plain{RequireState(entry.Piece(entry.Key())), fade};
            std::ranges::move(AnimatorTransition::Parse(entry, plain, parameters),
                              std::back_inserter(transitions));
        });
    }
    return transitions;
}

std::size_t AnimatorController::RequireState(const DataNode& name) const {
    std::vector<std::string> known;
    for (const AnimatorState& state : states) {
        // Each state passed over has added one name, so the size is the index of this one. Of two
        // states with the same name, the first is found.
        if (state.name == name.Text()) return known.size();
        known.push_back(state.name);
    }
    name.Fail(UnknownName("state", name.Text(), known));
}

}  // namespace Engine
