#pragma once

#include <vector>

#include "Engine/Rendering/Sprite.h"
#include "Scripts/Levels/LevelVisibility.h"

/// Stays in sight where a LevelVisibility would hide, and swaps sprites on and below its object instead.
class SpritePerVisibility : public LevelVisibility {
public:
    struct SpriteVisibility {
        static void Describe(Schema<SpriteVisibility>& schema);

        AssetPtr<Sprite> originalSprite;
        AssetPtr<Sprite> newSprite;
    };

    static void Describe(Schema<SpritePerVisibility>& schema);

    bool ApplyVisibilityFor(const AssetPtr<LevelBalancing>& level) override;
    void SetInvisible() override {}
    void SanityCheck() override {}

    /// For the running level.
    void ApplyVisibility();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<SpriteVisibility> spriteChanges;
};
