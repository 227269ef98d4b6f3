#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Interface/Image.h"
#include "Engine/Interface/PointerEvent.h"
#include "Engine/Interface/Text.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/Localization/TextKey.h"
#include "Framework/PopupManager/PopupBaseWindow.h"
#include "Scripts/Gestures/GestureParameters.h"

class SimpleGameGauge;

/// The popup of one touch gesture: a cursor to drag along a path that ants show, an optional counter of
/// loops and an optional gauge. It raises onGestureProgress as its progress (0 to 1) moves, and calls its
/// handlers once when complete, closing itself. Positions are in the world, on the popup's plane; only x
/// and y count in distances.
class BaseGesture : public Kvo::PopupBaseWindow {
public:
    class GestureAction;

    static void Describe(Schema<BaseGesture>& schema);

    /// The host calls it right after popping the gesture.
    void InitWithParams(const GestureParameters& parameters);

    /// A handler is called once, when the gesture completes; a gesture closed otherwise calls none.
    void AddOnGestureComplete(const void* owner, std::function<void()> handler);
    void RemoveOnGestureComplete(const void* owner);
    void Complete();
    void CheatFinish();

    /// Whether the stroke that completes it sounds, as it does unless its game sounds its end in its place.
    void SetSoundsItsEnd(bool value) { soundsItsEnd = value; }

    int CountToGo() const { return countToGo; }
    /// Shows it on the counter, if there is one; at 0 the gesture is done.
    void SetCountToGo(int count);
    int WantedCount() const { return wantedCount; }
    void SetWantedCount(int count) { wantedCount = count; }
    float TotalProgress() const { return totalProgress; }
    void SetTotalProgress(float progress);
    bool IsCompleted() const { return completed; }

    /// A stroke runs from pressing the cursor to letting it go. It is heard once its release has counted,
    /// since a tap fills its gauge only on the click that follows.
    void BeginStroke() { strokeGained = strokeEnded = false; }
    void EndStroke() { strokeEnded = true; }

    using PopupBaseWindow::Open;
    void Open() override;
    void SetVisible(bool visible) override;

    /// How far the heroine's animation is shown, from 0 to 1.
    virtual float AnimProgess() const;
    const TimedAnimation& HeroAnimation() const { return heroAnimation; }
    AnimationProgressType AnimationProgress() const { return animationProgressType; }

    /// Puts the popup's middle under that point of the screen, on its own plane.
    void PlaceAtScreenPoint(Vector2 point);
    /// Shows what the gesture is done to, such as the cup that it stirs, under its path; none hides it.
    void ShowPicture(const AssetPtr<Sprite>& sprite);

    const Ref<GestureAction>& Action() const { return gestureAction; }

    Ref<Image> cursorImage;
    Ref<Image> arrowFill;
    Ref<Image> picture;                     // optional, under the path
    Ref<Animator> gameplayAnimator;         // takes the float "direction"
    float toleranceCursorDistance = 0.25f;  // world units between the finger and the cursor that it drags
    float toleranceDistance2 = 0;           // the same, squared

protected:
    /// Makes the kind's action on the cursor, and sets it up.
    virtual void CreateGestureAction(const GestureParameters& parameters) = 0;
    void SetAction(Ref<GestureAction> action) { gestureAction = std::move(action); }

    void OnOpening() override;
    void OnClosed() override;
    void OnDisable() override;

private:
    void Update() override;
    void InitAnts(const GestureParameters& parameters);
    void UpdateAnts();
    void OnPauseChanged(bool isPaused);
    void RunHandlers();

    Ref<Text> countText;  // "x{0}"
    Ref<GameObject> ant;  // one ant; its parent holds them all
    Ref<SimpleGameGauge> simpleGameGauge;
    int antCount = 0;
    float antSpeed = 10;  // ant progress a second
    Kvo::TextKey dragText = "DRAG";
    Kvo::TextKey touchText = "TOUCH";
    Kvo::TextKey clickText = "CLICK";
    Kvo::TextKey rubText = "RUB";
    TimedAnimation heroAnimation;
    AnimationProgressType animationProgressType = AnimationProgressType::Global;
    AssetPtr<Kvo::SFX> onStrokeSFX;       // a stroke that moved it on, and the one that finishes it
    AssetPtr<Kvo::SFX> onWrongStrokeSFX;  // a stroke that left it no further on
    bool strokeGained = false;
    bool strokeEnded = false;
    bool soundsItsEnd = true;
    bool paused = false;
    std::vector<std::pair<const void*, std::function<void()>>> onGestureComplete;
    Ref<Text> cursorText;  // found once, under the cursor image
    Ref<GestureAction> gestureAction;
    std::vector<Ref<GameObject>> ants;
    int countToGo = 0;
    float totalProgress = 0;
    int wantedCount = 1;
    bool shouldUpdateAnts = false;
    float antProgress = 0;
    bool completed = false;
};

/// What a kind of gesture does with the finger. It sits on the cursor image, whose pointer events it
/// hears: the finger drags the cursor only while it stays near it.
class BaseGesture::GestureAction : public Kvo::KvoMono, public HoverHandler, public DragHandler {
public:
    /// The progress that the heroine's animation shows.
    virtual float AnimProgress() const;

    /// The stuck timer's push: delta units of the kind's progress a second, for this frame.
    virtual void ForceProgress(float delta) = 0;

    virtual bool IsFingerInPositionToDrag() const;
    virtual void SetCursorDraged(bool dragged);
    virtual bool CursorDraged() const { return cursorDragged; }

    /// The point of the path at that fraction of it, for the ants.
    virtual Vector3 GetAntPos(float f) const = 0;

    float Progress() const { return owner->TotalProgress(); }
    void SetProgress(float progress) { owner->SetTotalProgress(progress); }
    Vector3 HandlePosition() const { return moveThisTransform->Position(); }
    /// Keeps the cursor on the popup's plane.
    void SetHandlePosition(Vector2 position);

    bool Forcing() const { return forcing; }

    float gameTolerance = 0.8f;
    bool transitionState = false;  // the gesture has completed under the finger

protected:
    /// The kind's move, with the finger already where the pointer is.
    virtual void OnDragMove() = 0;

    /// The first step of every kind's set-up.
    void BaseInit(BaseGesture& gesture, const GestureParameters& parameters);

    /// The value of the curve for a step, or the step itself without one.
    float Increase(float step) const { return increaseCurve.IsEmpty() ? step : increaseCurve.Evaluate(step); }

    /// Drains a gauge while it is neither empty nor full, but not while the stuck timer pushes it.
    void UpdateGauge(float decreaseSpeed);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    float Z() const;

    AnimationCurve increaseCurve;
    Vector2 fingerPosition{};  // world
    Ref<RectTransform> rectTransform;
    RoutineHandle safetyClose;
    Ref<BaseGesture> owner;
    Ref<Transform> moveThisTransform;
    bool cursorDragged = false;
    bool pointerOnCursor = false;
    bool autoFinishWhenStuck = false;
    bool forcing = false;  // the stuck timer is pushing it

private:
    Routine SafetyClose();
    void MoveFinger(Vector2 screenPoint);
};
