#pragma once

#include <array>

#include "Engine/Interface/Image.h"
#include "Framework/Core/KvoMono.h"

/// One heart of a mood bar: full, empty, or the current one, which is larger, fills down and blinks
/// before it is spent. Its three images live beside it on the bar's canvas, so that the bar can layer
/// them across hearts; they follow it wherever it is placed.
class HeartUI : public Kvo::KvoMono {
    // What its bar reads every frame, first, so that it shares a cache line.
    float currentFillAmount = -1;
    bool fillShown = false;  // the images show that fill, as nothing has changed them since
    bool currentlySelected = false;
    bool isBlinking = false;
    bool golden = false;
    bool imagesMoved = false;

public:
    static void Describe(Schema<HeartUI>& schema);

    /// 0 to 1. Ignored once golden.
    void Fill(float amount);

    /// Whether that changed anything.
    bool SetSelected(bool selected);
    void SetGolden(bool value);
    void SetVisible(bool visible);
    void FadeOut(float seconds);
    void StartBlinking();
    void StopBlinking();
    bool IsSelected() const { return currentlySelected && !golden; }
    bool IsBlinking() const { return isBlinking; }
    RectTransform& GetSizeRect() const;
    float FillAmount() const { return currentFillAmount; }

    /// Moves the images onto the canvas, where they keep their offsets from the heart. From then on it
    /// sleeps between its moves.
    void MoveImagesTo(Transform& canvas);

    /// Its images, back to front.
    std::array<Ref<Image>, 3> Images() const { return {bgHeart, baseHeart, filledHeart}; }
    void DestroyWithImages();

    AssetPtr<Sprite> bgHeartSprite;
    AssetPtr<Sprite> regularHeart;
    AssetPtr<Sprite> goldHeart;
    AssetPtr<Sprite> emptyHeart;
    AssetPtr<Sprite> blink_1;
    AssetPtr<Sprite> blink_2;
    float selectedHeartScale = 2;
    Ref<Image> filledHeart;  // drawn over the base, and filled to what is left of the current heart
    Ref<Image> baseHeart;
    Ref<Image> bgHeart;

private:
    void OnEnable() override;
    void LateUpdate() override;
    Routine Blink();

    RoutineHandle blinkRoutine;
    std::array<Vector3, 3> offsets;  // of the images from the heart, in the order of Images
};
