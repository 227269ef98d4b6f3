#pragma once

#include <string>
#include <vector>

#include "Framework/Core/KvoMono.h"
#include "Scripts/Application/ApplicationParameters.h"

struct LevelComposition;

/// Once a level is loaded, keeps it framed by the preset that is nearest to the screen's shape, and shows
/// that preset's top bar.
class ScreenRatio : public Kvo::KvoMono {
public:
    static void Describe(Schema<ScreenRatio>& schema);

    void OnRatioChange(const sScreenRatio& newRatio);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnLevelLoaded(const LevelComposition& level);
    Routine Poll();
    void ReplaceBar(Ref<Kvo::BaseWindow> barTemplate);

    float updateTime = 0.3f;  // scaled seconds between two looks at the screen
    float previousScreenRatio = -1;
    Ref<Kvo::BaseWindow> currentBarTemplate;
    Ref<Kvo::BaseWindow> currentBar;
    bool inGameIntro = false;
    RoutineHandle polling;
};

/// Narrows the resolution of a screen that is too wide, once, when it starts.
class ScreenMaxRatio : public Component {
    void Start() override;
};

/// Records where an element would go on the devices that have a notch. It moves nothing.
class NotchUIMover : public Component {
public:
    static void Describe(Schema<NotchUIMover>& schema);

    std::vector<std::string> modelNames;
    Vector2 position;
};
