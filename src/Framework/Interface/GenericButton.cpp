/*
 * Forwards pointer presses and releases to an animator and plays a sound on the press; a button
 * without an animator still plays it.
 */
#include "Framework/Interface/GenericButton.h"

#include "Framework/Sound/SFXSingletonPlayer.h"

namespace Kvo {

ENGINE_REGISTER(GenericButton);

void GenericButton::Describe(Schema<GenericButton>& schema) {
    schema.Field("myAnimator", &GenericButton::myAnimator)
        .Field("playSound", &GenericButton::playSound)
        .Field("overrideGenericSFX", &GenericButton::overrideGenericSFX)
        .Field("overrideAMG", &GenericButton::overrideAMG);
}

void GenericButton::Start() {
    // An animator set beforehand wins over the one on the object.
    if (!myAnimator) myAnimator = GetComponent<Animator>();
}

void GenericButton::OnPointerDown(const PointerEvent&) {
    if (myAnimator) myAnimator->SetTrigger("Pressed");
    // The getters are virtual, so a derived button can choose another sound or mixer group.
    if (playSound) SFXSingletonPlayer::StaticPlay(GetSFX(), GetAMG());
}

void GenericButton::OnPointerUp(const PointerEvent&) {
    if (myAnimator) myAnimator->SetTrigger("Normal");
}

}  // namespace Kvo
