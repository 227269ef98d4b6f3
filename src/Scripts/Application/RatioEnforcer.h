#pragma once

#include <string>

#include "Scripts/Events/EventTypes.h"

/// Keeps something within the widest shape that the game is drawn for, while the location or a popup asks
/// for that.
class RatioEnforcer : public Component {
public:
    static void Describe(Schema<RatioEnforcer>& schema);

    static float TargetAspect();
    static bool NoCorrectionNeeded();

    static void ToggleRatio();
    static std::string DisplayEnforceRatio();

    /// An override calls this first.
    virtual void Enforce(bool enforce) { lastEnforce = enforce; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    bool lastEnforce = false;

private:
    void OnLevelLoaded(const LevelComposition& level);
    void FollowLocation(const AssetPtr<Location>& location);
    void OnOpenPopup(Ref<Kvo::PopupBaseWindow> popup);
    void OnClosedPopup(Ref<Kvo::PopupBaseWindow> popup);

    bool applyWhenEnable = false;
};

/// Confines its camera to the middle of a screen that is too wide, and follows a window that is resized.
class CameraRectRatioEnforcer : public RatioEnforcer {
public:
    void Enforce(bool enforce) override;

private:
    void Start() override;
    void OnRatioChanged();

    bool pillarBoxed = false;
};

/// Switches its camera on when the screen is too wide, even unenforced: that camera fills the sides.
class CameraEnableForRatioEnforcer : public RatioEnforcer {
public:
    void Enforce(bool enforce) override;
};

/// Gives its canvas scaler another match when the screen is too wide, even unenforced.
class CanvasScalerRatioEnforcer : public RatioEnforcer {
public:
    static void Describe(Schema<CanvasScalerRatioEnforcer>& schema);

    void Enforce(bool enforce) override;

private:
    float enforcedWidthOrHeight = 0;
    float freeWidthOrHeight = 1;
};
