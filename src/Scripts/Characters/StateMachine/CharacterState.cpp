/*
 * Holds back updates during cut-scenes and turns idle or mistaken actors to the viewer.
 */
#include "Scripts/Characters/StateMachine/CharacterState.h"

bool CharacterState::ShouldUpdate() const {
    return FsmMonoState::ShouldUpdate() && (updateInStory() || !Character::IsCinePlaying());
}

void CharacterState::FaceViewer() const {
    // Looks at a point one unit from where it stands, so only the direction counts.
    _context->SetLookAt(_context->GetTransform().Position() - Axis::forward, false);
}

void IdleState::begin() {
    CharacterState::begin();
    FaceViewer();
}

void MistakeState::begin() {
    CharacterState::begin();
    FaceViewer();
    if (_context->StateQueueCount() == 0) Rig().AnimatorSetTrigger("mistake");
}
