#pragma once

#include "Scripts/Balloons/Balloon.h"

class BaseObjective;

/// Calls the player to a level objective; its button raises objectiveClicked.
class ObjectiveBallon : public Balloon {
public:
    static void Describe(Schema<ObjectiveBallon>& schema);

    ObjectiveBallon& InitWithObjective(Ref<BaseObjective> value);
    void ChangeBalloonDisplayedSprite(const AssetPtr<Sprite>& /*sprite*/) override {}
    void OnClic();

    Ref<BaseObjective> objective;
};
