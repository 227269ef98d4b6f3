#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Interface/Text.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Framework/Core/KvoMono.h"

namespace Engine {
class Animator;
class Canvas;
}  // namespace Engine

/// A floating text or message. It lives on a small canvas of its own, and takes that with it when its
/// animation leaves the state that carries a VFXAnimationState.
class VFXUI : public Kvo::KvoMono {
public:
    static void Describe(Schema<VFXUI>& schema);

    void DestroyVFXAndCanvas();

    Ref<Canvas> parentCanvas;

protected:
    Routine Init() override;
};

class GenericTextFeedbackUI : public VFXUI {
public:
    static void Describe(Schema<GenericTextFeedbackUI>& schema);

    Ref<Text> text;
};

class TextWithScoreFeedbackUI : public VFXUI {
public:
    static void Describe(Schema<TextWithScoreFeedbackUI>& schema);

    Ref<Text> feedbackText;
    Ref<Text> scoreText;
};

/// A message in the middle of the screen, which starts to go after its delay of scaled time.
class VFXMessageFeedbackUI : public VFXUI {
public:
    static void Describe(Schema<VFXMessageFeedbackUI>& schema);

    void PlayParticles(int particleCount);

    Ref<Text> messageText;
    int delayBeforeDisappearAnimation = 1000;  // ms

private:
    Routine Init() override;
    void Update() override;

    Ref<Animator> animator;
    Ref<ParticleSystem> particleSystem;
    double startTime = 0;  // s of scaled time
    bool update = false;
};

/// A message that another part of the game words; unless told to stay, it goes by itself.
class VFXSimpleText : public VFXUI {
public:
    static void Describe(Schema<VFXSimpleText>& schema);

    void SetText(std::string text) { messageText->SetText(std::move(text)); }
    void MakeDisappear();

    int delayBeforeDisappearAnimation = 250;  // ms
    bool autoDisappear = true;

private:
    Routine Init() override;
    Routine DisappearWhenDue();

    Ref<Text> messageText;
    Ref<Animator> animator;
};

/// Marks the state of a floating text's animation after which the text is gone.
class VFXAnimationState : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    Ref<VFXUI> parentVFX;
};
