#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/Sprite.h"
#include "Framework/Maths/MinMaxRange.h"
#include "Framework/Prelude.h"

class CompoundBalloon;
class ObjectiveBallon;
class ServiceBalloon;
class StationBalloon;

/// The templates of every balloon, and how dialog balloons point at whoever speaks.
class BalloonParameters : public Asset {
public:
    static constexpr const char* path = "Parameters/BalloonParameters";

    /// A style of the pointer under a dialog balloon.
    struct BalloonPointer {
        static void Describe(Schema<BalloonPointer>& schema);

        std::string name;
        AssetPtr<Sprite> centerSprite;
        AssetPtr<Sprite> leftSprite;
        AssetPtr<Sprite> rightSprite;
        float spriteHeight = 0;  // interface units
    };

    static void Describe(Schema<BalloonParameters>& schema);

    std::vector<std::string> AllPointersName() const;

    std::vector<BalloonPointer> pointers;
    float maxWidth = 300;                              // of a dialog balloon's text, in interface units
    Kvo::Core::MinMaxRange minMaxPointerOffset;        // shares of the canvas width
    Kvo::Core::MinMaxRange minMaxCenterPointerOffset;  // where the centred pointer is used
    Ref<CompoundBalloon> compoundBalloonTemplate;
    // TODO(dialogs): dialogBalloonTemplate, and extraDialogBalloons by name with AllExtraBalloonsName.
    Ref<ServiceBalloon> serviceBalloonTemplate;
    Ref<StationBalloon> stationBalloonTemplate;
    Ref<ObjectiveBallon> objectiveBallonTemplate;
};
