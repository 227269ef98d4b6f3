#pragma once

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/Image.h"
#include "Framework/Core/KvoMono.h"

class SelfCookingItemButton;

/// The clock over a customer at work. It goes with its canvas when the work is due to end.
class WorkClock_UI : public Kvo::KvoMono {
public:
    static void Describe(Schema<WorkClock_UI>& schema);

    int StartTime = 0;  // level ms
    int EndTime = 0;

private:
    void Update() override;

    Ref<Image> filledImage;
    Ref<RectTransform> clockPointer;
};

/// The clock over a self-cooking item, whose hand runs through three thirds of a turn: cooking, ready and
/// decaying. Taking the item pauses it, blinks it and pops it away; a decayed item's clock pops at once.
class DecayClock_UI : public Kvo::KvoMono {
public:
    static void Describe(Schema<DecayClock_UI>& schema);

    int TotalDuration() const { return CookingDuration + ReadyDuration + DecayDuration; }
    void InitTimes();
    void DestroyWithParent();
    Routine ScaleDownAndClose(bool success);

    Ref<SelfCookingItemButton> parentButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnItemTaken(Ref<SelfCookingItemButton> button);

    Ref<Image> backgroundImage;
    AssetPtr<Sprite> normalBGSprite;
    AssetPtr<Sprite> readyBGSprite;
    Ref<RectTransform> clockPointer;
    int StartTime = -1;  // level ms; -1 until read from the item
    int CookingDuration = 0;
    int ReadyDuration = 0;
    int DecayDuration = 0;
    int PauseDuration = 1000;  // of the blink when the item is taken
    bool animateSuccess = true;
    bool isPaused = false;
    bool isClosing = false;
};

/// Hides the flying hearts while the game is paused.
class HeartVFXCanvas : public Kvo::KvoMono {
private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Canvas> _canvas;
};
