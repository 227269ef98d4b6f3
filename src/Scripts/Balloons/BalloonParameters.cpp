/*
 * Describes the balloon asset to the engine's schema: the pointer sprites, the size limits and the
 * templates that BalloonManager copies. It also lists the pointers' names.
 */
#include "Scripts/Balloons/BalloonParameters.h"

#include "Scripts/Balloons/CompoundBalloon.h"
#include "Scripts/Balloons/ObjectiveBallon.h"
#include "Scripts/Balloons/ServiceBalloon.h"
#include "Scripts/Balloons/StationBalloon.h"

ENGINE_REGISTER(BalloonParameters);

// The elements of the pointers list have a description of their own, so a new member of
// BalloonPointer is added here and not in the outer Describe.
void BalloonParameters::BalloonPointer::Describe(Schema<BalloonPointer>& schema) {
    schema.Field("name", &BalloonPointer::name)
        .Field("centerSprite", &BalloonPointer::centerSprite)
        .Field("leftSprite", &BalloonPointer::leftSprite)
        .Field("rightSprite", &BalloonPointer::rightSprite)
        .Field("spriteHeight", &BalloonPointer::spriteHeight);
}

void BalloonParameters::Describe(Schema<BalloonParameters>& schema) {
    schema.Field("pointers", &BalloonParameters::pointers)
        .Field("maxWidth", &BalloonParameters::maxWidth)
        .Field("minMaxPointerOffset", &BalloonParameters::minMaxPointerOffset)
        .Field("minMaxCenterPointerOffset", &BalloonParameters::minMaxCenterPointerOffset)
        .Field("compoundBalloonTemplate", &BalloonParameters::compoundBalloonTemplate)
        .Field("serviceBalloonTemplate", &BalloonParameters::serviceBalloonTemplate)
        .Field("stationBalloonTemplate", &BalloonParameters::stationBalloonTemplate)
        .Field("objectiveBallonTemplate", &BalloonParameters::objectiveBallonTemplate);
}

// Builds a new list on each call, in the order of pointers, so an index in one matches the other.
// Repeated names are kept, and no pointers give an empty list.
std::vector<std::string> BalloonParameters::AllPointersName() const {
    std::vector<std::string> names;
    for (const BalloonPointer& pointer : pointers) names.push_back(pointer.name);
    return names;
}
