#pragma once

#include "Scripts/Characters/Character.h"
#include "Scripts/Characters/CharacterBehaviour.h"

/// The base of every state that an actor runs. It is not updated during a cut-scene unless it asks to be.
class CharacterState : public FsmMonoState<CharacterBehaviour> {
public:
    void begin() override { timeInState = 0; }
    void update(float deltaTime) override { timeInState += deltaTime * 1000; }
    bool ShouldUpdate() const override;

    /// The player has picked the actor, or let go of it.
    virtual void OnSelected() {}
    virtual void OnDeselected() {}

    virtual bool updateInStory() const { return false; }

protected:
    Character& Rig() const { return *_context->GetCharacter(); }

    /// Has the actor turn to the viewer where it stands.
    void FaceViewer() const;

    float timeInState = 0;  // ms of the actor's clock
};

/// Stands facing the viewer until there is something to do.
class IdleState : public CharacterState {
public:
    void begin() override;
    bool IsInteruptible() const override { return true; }
};

/// Like idling, after a shrug if nothing else is waiting to be done.
class MistakeState : public CharacterState {
public:
    void begin() override;
    bool IsInteruptible() const override { return true; }
};
