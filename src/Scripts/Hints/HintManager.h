#pragma once

#include <memory>
#include <vector>

#include "Framework/Core/Singleton.h"
#include "Framework/Saves/ProfileVariable.h"

class GameButton;
class GameHint;
namespace Engine {
class SpriteRenderer;
}

/// Owns the hint arrow of a level. Each frame of a shift it lets every kind of hint ask to be shown, and
/// puts the arrow over the button of the most important one. A shown hint stays until its own events hide
/// it, the level ends or a strictly more important one asks.
class HintManager : public Kvo::Singleton<HintManager> {
public:
    static void Describe(Schema<HintManager>& schema);

    /// The player's option, per profile. Switching it also shows or hides the arrow at once.
    static bool GlobalShowHintsOption();
    static void SetGlobalShowHintsOption(bool show);

    /// Asks for that hint this frame; the best request is handled at the end of the evaluation.
    void RequestShowHint(const std::shared_ptr<GameHint>& gameHint);

    /// Puts the arrow on the current hint's button; also after buttons have moved. A hint that has no
    /// button any more is hidden.
    void ShowHint();
    void HideHint();
    void RequestHideHint(const GameHint* gameHint);
    void RecomputeArrowPosition();

    bool IsCurrent(const GameHint* gameHint) const { return gameHint && currentHint.get() == gameHint; }
    const std::shared_ptr<GameHint>& CurrentHint() const { return currentHint; }
    const std::vector<std::shared_ptr<GameHint>>& GameHints() const { return gameHints; }

    std::vector<Ref<SpriteRenderer>> spriteRenderers;  // the arrow's pictures
    bool active = false;                               // hints are evaluated
    bool showingHint = false;                          // the arrow is shown

    static constexpr const char* globalShowHintsKey = "ShowHints";

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandleRequests();
    void ShowPictures(bool show);
    void OnTutorialStarted();
    void OnIntroFinished();
    void OnLevelOver();

    static Kvo::PlayerData::ProfileBool& gSHO();

    std::vector<std::shared_ptr<GameHint>> gameHints;
    std::vector<std::shared_ptr<GameHint>> hintRequests;  // no duplicates
    std::shared_ptr<GameHint> currentHint;
};
