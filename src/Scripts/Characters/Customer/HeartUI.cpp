/*
 * Draws one heart by switching the sprite of its base image and filling a second image on top,
 * which is enabled only while the heart is selected and not golden. Fill skips work when the
 * amount shown is still right, so whatever else changes the base sprite must clear fillShown.
 * Blinking runs as a routine that swaps the base sprite. Once the images have been moved to the
 * canvas, LateUpdate carries them along with the heart.
 */
#include "Scripts/Characters/Customer/HeartUI.h"

#include <cmath>

#include "Engine/Animation/Tween.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Shift/LevelScheduler.h"

ENGINE_REGISTER(HeartUI);

void HeartUI::Describe(Schema<HeartUI>& schema) {
    schema.Field("bgHeartSprite", &HeartUI::bgHeartSprite)
        .Field("regularHeart", &HeartUI::regularHeart)
        .Field("goldHeart", &HeartUI::goldHeart)
        .Field("emptyHeart", &HeartUI::emptyHeart)
        .Field("blink_1", &HeartUI::blink_1)
        .Field("blink_2", &HeartUI::blink_2)
        .Field("selectedHeartScale", &HeartUI::selectedHeartScale)
        .Field("filledHeart", &HeartUI::filledHeart)
        .Field("baseHeart", &HeartUI::baseHeart)
        .Field("bgHeart", &HeartUI::bgHeart);
}

void HeartUI::OnEnable() {
    currentlySelected = false;
    // An amount outside 0 to 1, together with the cleared flag, makes the first Fill draw.
    currentFillAmount = -1;
    fillShown = false;
    filledHeart->SetEnabled(false);
    baseHeart->SetEnabled(true);
    GetTransform().WakeOnChange(*this);
}

void HeartUI::Fill(float amount) {
    // Its bar asks for a fill every frame, and most frames nothing has changed.
    if (golden || (fillShown && amount == currentFillAmount)) return;
    currentFillAmount = amount;
    fillShown = true;
    // A drain may end a hair away from zero, and the tolerance still shows that as empty.
    if (std::abs(amount) < 0.00001f) {
        baseHeart->sprite = emptyHeart;
        filledHeart->SetFillAmount(0);
    } else if (amount == 1) {
        filledHeart->SetFillAmount(1);
        // The selected heart shows its fullness through the overlay, above an empty base. The
        // others have no overlay, so the base itself must be the full heart.
        baseHeart->sprite = currentlySelected ? emptyHeart : regularHeart;
    } else {
        // The base is left alone here, so a blink sprite stays visible behind a partial fill.
        filledHeart->SetFillAmount(amount);
    }
}

bool HeartUI::SetSelected(bool selected) {
    if (selected == currentlySelected) return false;
    currentlySelected = selected;
    fillShown = false;
    const float scale = selected ? selectedHeartScale : 1;
    for (const Ref<Image>& image : Images()) image->GetTransform().SetLocalScale({scale, scale, 1});
    if (selected) {
        baseHeart->sprite = golden ? goldHeart : emptyHeart;
    } else {
        // This leaves the background sprite on the base until the next Fill, which the cleared
        // flag lets through even for an unchanged amount.
        StopBlinking();
    }
    filledHeart->SetEnabled(selected && !golden);
    return true;
}

void HeartUI::SetGolden(bool value) {
    golden = value;
    fillShown = false;
    baseHeart->sprite = value ? goldHeart : regularHeart;
}

void HeartUI::SetVisible(bool visible) {
    for (const Ref<Image>& image : Images()) image->GetGameObject().SetActive(visible);
}

void HeartUI::FadeOut(float seconds) {
    for (const Ref<Image>& image : Images()) Tweens::Fade(*image, 0, seconds);
}

void HeartUI::StartBlinking() {
    if (isBlinking) return;
    isBlinking = true;
    blinkRoutine = StartRoutine(Blink());
}

void HeartUI::StopBlinking() {
    if (!isBlinking) return;
    isBlinking = false;
    // The routine has to end before the sprite is set, or its next flash would overwrite it.
    blinkRoutine.Stop();
    baseHeart->sprite = bgHeartSprite;
    fillShown = false;
}

Routine HeartUI::Blink() {
    const GameParameters& tuning = GameParameters::Get();
    baseHeart->SetEnabled(true);
    int blinked = 0;  // level ms
    bool first = true;
    // Time is counted on the level clock, and a flash lasts at least one frame. With a duration of
    // 1000 and flashes of exactly 300, the third ends at 900, so a fourth starts and blinking ends
    // at 1200.
    while (blinked < tuning.heartBlinkTimeDuration) {
        baseHeart->sprite = first ? blink_1 : blink_2;
        fillShown = false;
        first = !first;
        const int from = LevelScheduler::levelTime();
        do {
            co_await NextFrame();
        } while (LevelScheduler::levelTime() - from < tuning.heartBlinkFlashDuration);
        blinked += LevelScheduler::levelTime() - from;
    }
    // The second blink sprite then stays, and isBlinking remains true until StopBlinking, so
    // StartBlinking cannot restart a finished blink.
    baseHeart->sprite = blink_2;
    fillShown = false;
}

RectTransform& HeartUI::GetSizeRect() const {
    return *filledHeart->GetComponent<RectTransform>();
}

void HeartUI::MoveImagesTo(Transform& canvas) {
    const auto images = Images();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Offsets must be taken while the images still belong to the heart. A second call would
        // record canvas positions instead.
        offsets[i] = images[i]->GetTransform().LocalPosition();
        images[i]->GetTransform().SetParent(canvas);
    }
    imagesMoved = true;
    Wake();
}

void HeartUI::LateUpdate() {
    // Most frames it stays where it is, and its images with it: its transform wakes it when it moves.
    Sleep();
    if (!imagesMoved) return;
    // The heart's local position is used as a canvas position, so both must share one space. An
    // offset of (0, 2, 0) with the heart at (30, 0, 0) puts the image at (30, 2, 0).
    const Vector3 position = GetTransform().LocalPosition();
    const auto images = Images();
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->GetTransform().SetLocalPosition(offsets[i] + position);
}

void HeartUI::DestroyWithImages() {
    // Images moved to the canvas are no longer children of the heart and would outlive it if not
    // destroyed one by one.
    for (const Ref<Image>& image : Images())
        if (image) Destroy(image->GetGameObject());
    Destroy(GetGameObject());
}
