/*
 * Holds the game's screen presets and picks the one closest to a given aspect. Loading refuses an
 * empty preset list, and NearestRatio relies on that when it dereferences its result.
 * ApplicationParametersManager is the way in for callers that must cope with the asset being
 * absent.
 */
#include "Scripts/Application/ApplicationParameters.h"

#include <algorithm>

#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"
#include "Framework/PopupManager/BaseWindow.h"

ENGINE_REGISTER(ApplicationParameters);

void sScreenRatio::Describe(Schema<sScreenRatio>& schema) {
    schema.Field("width", &sScreenRatio::width)
        .Field("height", &sScreenRatio::height)
        .Field("cameraZoom", &sScreenRatio::cameraZoom)
        .Field("uiFitterRatio", &sScreenRatio::uiFitterRatio)
        .Field("barTemplate", &sScreenRatio::barTemplate);
}

void ApplicationParameters::Describe(Schema<ApplicationParameters>& schema) {
    schema.Field("maxRatioForBottomBar", &ApplicationParameters::maxRatioForBottomBar)
        .Field("customerBalloonScaleRatio", &ApplicationParameters::customerBalloonScaleRatio)
        .Field("supportedRatios", &ApplicationParameters::supportedRatios)
        .Field("maxRatio", &ApplicationParameters::maxRatio);
}

std::string ApplicationParameters::GetVersionNumber() {
    return GAME_VERSION;
}

KVO_CHEAT(ApplicationParameters, CheatDisplayVersionNumber, .category = Kvo::CheatCategory::Global);
void ApplicationParameters::CheatDisplayVersionNumber() {
    Kvo::CheatMessages::Display("Version : " + GetVersionNumber());
}

// Compares by the distance between aspects. For a screen of 1.5, 16:9 is 0.278 away and 4:3 is
// 0.167 away, so 4:3 wins. The result refers into supportedRatios, so it lasts only as long as
// that list is unchanged.
const sScreenRatio& ApplicationParameters::NearestRatio(float screenRatio) const {
    return *std::ranges::min_element(supportedRatios, {}, [&](const sScreenRatio& preset) {
        // Both sides are cast first, since integer division would turn 16 / 9 into 1.
        return std::abs(static_cast<float>(preset.width) / static_cast<float>(preset.height) - screenRatio);
    });
}

void ApplicationParameters::OnLoaded(const DataNode& source) {
    if (supportedRatios.empty()) source.Fail("supportedRatios needs at least one entry");
}

AssetPtr<ApplicationParameters> ApplicationParametersManager::Parameters() {
    return ApplicationParameters::HasAsset() ? ApplicationParameters::Instance() : nullptr;
}
