/*
 * Swaps sprites between two looks, depending on whether ShouldHide holds for a level. The events
 * registered in OnEnable rerun the same pass for the running level. It works in both directions
 * and leaves unlisted sprites alone, so it keeps no record of what it changed before.
 */
#include "Scripts/Levels/SpritePerVisibility.h"

#include "Engine/Rendering/SpriteRenderer.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(SpritePerVisibility);

void SpritePerVisibility::SpriteVisibility::Describe(Schema<SpriteVisibility>& schema) {
    schema.Field("originalSprite", &SpriteVisibility::originalSprite)
        .Field("newSprite", &SpriteVisibility::newSprite);
}

void SpritePerVisibility::Describe(Schema<SpritePerVisibility>& schema) {
    schema.Inherit<LevelVisibility>().Field("spriteChanges", &SpritePerVisibility::spriteChanges);
}

bool SpritePerVisibility::ApplyVisibilityFor(const AssetPtr<LevelBalancing>& level) {
    const bool hidden = ShouldHide(level);
    const auto renderers = GetGameObject().GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const auto& [originalSprite, newSprite] : spriteChanges) {
        // Both sprites are needed. With one missing, the comparison below could match renderers
        // that have no sprite, or take the sprite away from one that has it.
        if (!originalSprite || !newSprite) continue;
        for (const Ref<SpriteRenderer>& renderer : renderers) {
            // For a pair of closed and open, a hiding level turns closed into open, and a later
            // one that doesn't hide turns open back into closed. Pairs apply in list order, each
            // to what the earlier ones left.
            if (renderer->sprite == (hidden ? originalSprite : newSprite))
                renderer->sprite = hidden ? newSprite : originalSprite;
        }
    }
    return false;
}

void SpritePerVisibility::ApplyVisibility() {
    ApplyVisibilityFor(LevelScheduler::RunningLevel());
}

void SpritePerVisibility::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->introStarted.AddListener(this, &SpritePerVisibility::ApplyVisibility);
    events->startOfShift.AddListener(this, &SpritePerVisibility::ApplyVisibility);
    events->upgradeBought.AddListener(this, &SpritePerVisibility::ApplyVisibility);
}

void SpritePerVisibility::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}
