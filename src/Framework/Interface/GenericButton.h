#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Interface/PointerEvent.h"
#include "Framework/Prelude.h"

namespace Kvo {

class SFX;

/// Answers a press with a sound and the animator's trigger "Pressed", and the release with "Normal".
class GenericButton : public Component, public PressHandler {
public:
    static void Describe(Schema<GenericButton>& schema);

protected:
    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    virtual AssetPtr<SFX> GetSFX() const { return overrideGenericSFX; }
    virtual AudioMixerGroup GetAMG() const { return overrideAMG; }

    Ref<Animator> myAnimator;  // none: its object's
    bool playSound = true;
    AssetPtr<SFX> overrideGenericSFX;
    AudioMixerGroup overrideAMG;
};

}  // namespace Kvo
