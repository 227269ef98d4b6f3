#pragma once

#include <string>
#include <vector>

#include "Framework/Core/AssetSingleton.h"

namespace Kvo {
class BaseWindow;
}

/// How a level is framed on screens of about one shape.
struct sScreenRatio {
    static void Describe(Schema<sScreenRatio>& schema);

    int width = 16;
    int height = 9;
    float cameraZoom = 6;  // half the height that the cameras show
    float uiFitterRatio = 0;
    Ref<Kvo::BaseWindow> barTemplate;  // the top bar
};

/// The shapes of screen that the game is laid out for.
class ApplicationParameters : public Kvo::AssetSingleton<ApplicationParameters> {
public:
    static constexpr Kvo::ScriptableSingletonFolderAttribute storedIn{"Parameters"};

    static void Describe(Schema<ApplicationParameters>& schema);

    static std::string GetVersionNumber();
    static void CheatDisplayVersionNumber();

    /// The first of equals.
    const sScreenRatio& NearestRatio(float screenRatio) const;

    float maxRatioForBottomBar = 1.38f;
    float customerBalloonScaleRatio = 1;
    std::vector<sScreenRatio> supportedRatios;  // at least one
    float maxRatio = 2;                         // the widest shape that is shown in full

private:
    void OnLoaded(const DataNode& source) override;
};

namespace ApplicationParametersManager {

/// None, without a word, while the asset is missing.
AssetPtr<ApplicationParameters> Parameters();

}  // namespace ApplicationParametersManager
