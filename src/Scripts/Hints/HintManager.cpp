/*
 * Owns the hints and the one arrow they share, and decides who gets it. Each update lets the hints
 * file requests, then gives the arrow to the highest priority, unless the current hint ranks at
 * least as high. ShowHint asks the winner for its button and places the arrow there, or releases
 * it when there is no target. Updates run only between a shift or tutorial starting and its end,
 * and only while the player's option allows hints.
 */
#include "Scripts/Hints/HintManager.h"

#include <algorithm>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Hints/GameHints.h"
#include "Scripts/Stations/GameButton.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(HintManager);

namespace {

// Equal to RestockHint's priority, so which of the two gets the arrow depends on the tie rules in
// Update and HandleRequests.
constexpr int tutorialHintPriority = 100;
constexpr float towardCamera = -6;  // world units along z, so that the arrow is over the floor

}  // namespace

void HintManager::Describe(Schema<HintManager>& schema) {
    schema.Field("spriteRenderers", &HintManager::spriteRenderers);
}

Kvo::PlayerData::ProfileBool& HintManager::gSHO() {
    struct Option {
        Kvo::PlayerData::ProfileBool value{globalShowHintsKey, true};
    };
    return Global<Option>().value;
}

bool HintManager::GlobalShowHintsOption() {
    return gSHO().Value();
}

void HintManager::SetGlobalShowHintsOption(bool show) {
    gSHO().SetValue(show);
    // showingHint stays set while the option hides the pictures, so switching it back on restores
    // the arrow without a new request.
    if (const Ref<HintManager> manager = Instance()) manager->ShowPictures(manager->showingHint);
}

void HintManager::OnEnable() {
    active = false;
    showingHint = false;
    currentHint = nullptr;
    gameHints.clear();
    hintRequests.clear();
    ShowPictures(false);
    gameHints.push_back(std::make_shared<RestockHint>(this));
    gameHints.push_back(std::make_shared<StationAskedHint>(this));
    gameHints.push_back(std::make_shared<ProductAskedHint>(this));
    gameHints.push_back(std::make_shared<FirstShiftHint>(this));
    for (const auto& hint : gameHints) hint->Enable();

    auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener([this] { active = true; });
    events->levelFinished.AddListener(this, &HintManager::OnLevelOver);
    events->levelLeft.AddListener(this, &HintManager::OnLevelOver);
    events->tutorialStarted.AddListener(this, &HintManager::OnTutorialStarted);
    events->introFinished.AddListener(this, &HintManager::OnIntroFinished);
}

void HintManager::OnDisable() {
    HideHint();
    const auto hints = gameHints;
    for (const auto& hint : hints) hint->Disable();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void HintManager::OnLevelOver() {
    active = false;
    HideHint();
}

void HintManager::OnTutorialStarted() {
    active = true;
    const auto hint = std::make_shared<TutorialHint>(this, tutorialHintPriority);
    gameHints.push_back(hint);
    hint->Enable();
}

void HintManager::OnIntroFinished() {
    active = false;
    const auto found = std::ranges::find_if(
        gameHints, [](const auto& hint) { return dynamic_cast<TutorialHint*>(hint.get()) != nullptr; });
    if (found == gameHints.end()) return;
    // Keeps the hint alive past the erase, which drops the list's share; it is still needed for
    // the two calls below.
    const std::shared_ptr<GameHint> hint = *found;
    gameHints.erase(found);
    hint->Disable();
    // Nothing would ever take the arrow off a tutorial button once its hint is gone.
    RequestHideHint(hint.get());
}

void HintManager::Update() {
    if (!active || !GlobalShowHintsOption()) return;
    // A copy: a hint may be added or removed by what its evaluation sets off.
    const auto hints = gameHints;
    // Walked backwards so that the tutorial hint, added last, files its request before the others
    // and wins a tie with RestockHint.
    for (auto it = hints.rbegin(); it != hints.rend(); ++it) (*it)->Update();
    HandleRequests();
}

void HintManager::HandleRequests() {
    // The queue is emptied first, so a request made while this round is handled waits for the next
    // one.
    const auto requests = std::exchange(hintRequests, {});
    if (requests.empty()) return;
    std::shared_ptr<GameHint> best = requests.front();
    for (const auto& request : requests) {
        if (request->Priority() > best->Priority()) best = request;
    }
    if (currentHint) {
        // Equal priority does not displace. With the station hint (90) showing, a product request
        // (80) is discarded, while a restock request (100) takes over.
        if (best->Priority() <= currentHint->Priority()) return;
        currentHint->HidingHint();
    }
    currentHint = best;
    ShowHint();
}

void HintManager::RequestShowHint(const std::shared_ptr<GameHint>& gameHint) {
    if (gameHint && std::ranges::find(hintRequests, gameHint) == hintRequests.end())
        hintRequests.push_back(gameHint);
}

void HintManager::ShowHint() {
    if (!currentHint) return;
    const std::shared_ptr<GameHint> hint = currentHint;
    Ref<GameButton> target;
    try {
        target = hint->GetGameButtonHint();
    } catch (...) {
        // No arrow that nobody can see, and no hint that keeps others out.
        if (currentHint == hint) HideHint();
        throw;
    }
    // Finding the target may have changed the current hint; the arrow is then no longer this
    // hint's to place.
    if (currentHint != hint) return;
    const AnchorPointPtr point = target ? target->hintPoint.First() : nullptr;
    if (!point) {
        // Releasing the arrow keeps a hint without a target from blocking those of lower priority.
        HideHint();
        return;
    }
    Transform& arrow = GetTransform();
    arrow.SetPosition(point->WorldPosition() + Vector3(0, 0, towardCamera));
    const Vector2 down = point->ScreenDirection();
    // The arrow's up axis is set opposite to the point's direction, so its lower end points that
    // way: a direction of (0, -1) leaves it upright.
    arrow.SetRotation(LookRotation(Axis::forward, -Vector3(down.x, down.y, 0)));
    showingHint = true;
    hint->ShowingHint();
    ShowPictures(true);
}

void HintManager::HideHint() {
    ShowPictures(false);
    showingHint = false;
    if (const std::shared_ptr<GameHint> hint = std::exchange(currentHint, nullptr)) hint->HidingHint();
}

void HintManager::RequestHideHint(const GameHint* gameHint) {
    if (IsCurrent(gameHint)) HideHint();
}

void HintManager::RecomputeArrowPosition() {
    // Asks the hint for its target again, so the arrow may also change buttons or disappear.
    if (showingHint) ShowHint();
}

void HintManager::ShowPictures(bool show) {
    const bool visible = show && GlobalShowHintsOption();
    for (const Ref<SpriteRenderer>& picture : spriteRenderers) {
        if (picture) picture->GetGameObject().SetActive(visible);
    }
}
