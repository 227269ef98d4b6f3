#pragma once

#include "Scripts/Projection/CharacterDestination.h"

/// A bare position as a destination, facing down the screen. Like any anchor point that is given no offset,
/// it lies 0.25 lower in the picture than the position that it is made from.
class NavmeshPoint final : public ICharacterDestination {
public:
    enum class SpaceParam { ScreenSpace, WorldSpace, NavmeshSpace };

    NavmeshPoint() = default;
    NavmeshPoint(Vector3 position, SpaceParam fromSpace) { SetPosition(position, fromSpace); }

    void SetPosition(Vector3 position, SpaceParam fromSpace);

    AnchorPointPtr GetNearestCharacterPoint(CharacterBehaviour&) override { return point; }
    const std::string& Name() const override;

    AnchorPointPtr point;
};
