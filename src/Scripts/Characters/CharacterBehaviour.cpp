/*
 * Drives an actor by pairing a state machine with a queue of parameters for the states to come.
 * The character's onTick callback reaches Tick, and StartNextAction feeds the machine from the
 * front of the queue. A machine that is replaced or disabled is parked rather than freed, because
 * the call that caused this may come from one of its own states.
 */
#include "Scripts/Characters/CharacterBehaviour.h"

#include "Engine/Scene/Search.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"
#include "Scripts/Characters/Character.h"
#include "Scripts/Characters/StateMachine/MoveToState.h"

namespace {

struct Switches {
    bool showAnimStates = false;
};

std::string ListClips(const Animator& animator) {
    const AssetPtr<AnimationClip> clip = animator.CurrentClip();
    std::string text = fmt::format("Current clip {}", clip ? clip->Name() : "<none>");
    if (const Ref<ClipPlayer> player = animator.GetComponent<ClipPlayer>()) {
        for (const ClipState& state : player->States()) {
            if (state.IsPlaying())
                text += fmt::format("\nCurrent clip {} {:.2f}", state.Name(), state.weight);
        }
    }
    return text;
}

}  // namespace

void CharacterBehaviour::Describe(Schema<CharacterBehaviour>& schema) {
    schema.Field("speed", &CharacterBehaviour::speed);
}

Ref<Character> CharacterBehaviour::GetCharacter() {
    // Looked up on first use and then cached; a failed lookup is tried again, and logged again, on
    // the next call.
    if (!_character) _character = GetComponent<Character>();
    if (!_character)
        Engine::Log::Error("{} inherits CharacterBehaviour but has not Character component", Name());
    return _character;
}

void CharacterBehaviour::EnqueueStateParams(const std::vector<StateParam>& params) {
    _stateQueue.insert(_stateQueue.end(), params.begin(), params.end());
}

void CharacterBehaviour::EnqueueCharacterDestination(DestinationRef destination) {
    EnqueueStateParam(std::make_shared<MoveToParam>(std::move(destination)));
}

CharacterBehaviour::StateMachine& CharacterBehaviour::Machine() const {
    if (!_machine) throw EmptyRefError();
    return *_machine;
}

Kvo::Core::StateType CharacterBehaviour::GetCurrentStateType() const {
    return _machine && _machine->currentState() ? _machine->currentState()->GetStateType() : typeid(void);
}

void CharacterBehaviour::SetLookAt(Vector3 position, bool instantLookAt) {
    Character& rig = *GetCharacter();
    if (instantLookAt) rig.LookAt(position);
    // The target is set in both cases, so an instant turn also leaves the rig aiming at the same
    // point.
    rig.lookAtTarget = position;
}

void CharacterBehaviour::EnableTick() {
    GetCharacter()->onTick = [self = Ref(this)] {
        // Parked machines go before Tick runs, when no state of theirs is still on the call stack.
        self->droppedMachines.clear();
        self->Tick();
    };
}

KVO_CHEAT(CharacterBehaviour, ToggleShowAnimStates, .category = Kvo::CheatCategory::InGame);
void CharacterBehaviour::ToggleShowAnimStates() {
    bool& show = Global<Switches>().showAnimStates;
    show = !show;
    if (!show) return;
    for (const Ref<Character>& rig : FindObjectsOfType<Character>()) {
        if (rig->GetAnimator())
            Kvo::CheatMessages::Append(rig->Name() + "\n" + ListClips(*rig->GetAnimator()));
    }
}

void CharacterBehaviour::OnDisable() {
    if (_machine) {
        // The local copy shares ownership, so the state outlives its own end() even if the machine
        // lets go of it.
        if (const StateMachine::State state = _machine->currentState()) state->end();
    }
    DropMachine();
    if (_character) _character->onTick = nullptr;
}

bool CharacterBehaviour::StartNextAction() {
    if (_stateQueue.empty()) return false;
    StateParam next = std::move(_stateQueue.front());
    // Popped before the change of state, so a state that edits the queue as it starts can't
    // disturb the entry being run.
    _stateQueue.pop_front();
    Machine().changeState(std::move(next));
    return true;
}

void CharacterBehaviour::DropMachine() {
    // Moving from the shared pointer leaves _machine null, which is what makes Machine() throw
    // while the actor is disabled.
    if (_machine) droppedMachines.push_back(std::move(_machine));
}
