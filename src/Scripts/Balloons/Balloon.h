#pragma once

#include <functional>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Interface/Canvas.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/PointerManager/Pointable.h"

/// A speech bubble of the floor, alone in a small world canvas that is made for it and dies with it. It
/// opens and closes through its animator: the end of the closing animation is what destroys it.
class Balloon : public Kvo::KvoMono {
public:
    /// Where its canvas stands in depth as its character moves it: over the character, or on the camera.
    enum class zPositionEnum { overCharacter, onCamera };

    static void Describe(Schema<Balloon>& schema);

    /// Plays the closing animation, at whose end the balloon and its canvas go.
    void Close();

    /// The opening animation has played: the waiting callbacks run, once.
    void OnOpened();

    /// Runs at once if it has already opened.
    void SetOpenCallback(std::function<void()> callback);
    bool HasBeenOpened() const { return hasBeenOpened; }

    void DestroyBalloonAndCanvas();
    Ref<Animator> BalloonAnimator();

    /// Shows the picture of what is asked.
    virtual void ChangeBalloonDisplayedSprite(const AssetPtr<Sprite>& sprite) = 0;

    Ref<Canvas> parentCanvas;
    Ref<Kvo::UIPointable> pointable;  // only the kinds that can be tapped activate it
    bool wobbles = false;
    zPositionEnum zPosition = zPositionEnum::onCamera;

protected:
    Routine Init() override;

private:
    Ref<Animator> balloonAnimator;
    std::vector<std::function<void()>> onOpened;
    bool hasBeenOpened = false;
};

/// Goes on the state that ends a balloon's closing animation: leaving it destroys the balloon.
class BalloonDestroyedState : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    Ref<Balloon> parentBalloon;
};
