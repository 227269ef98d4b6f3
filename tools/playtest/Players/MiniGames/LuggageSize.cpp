#include <cmath>
#include <numbers>

#include "../MiniGames.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/Maths/AngleExtensions.h"
#include "Scripts/MiniGames/LuggageSize/LuggageSizeMiniGameWindow.h"
#include "Scripts/MiniGames/LuggageSize/ObjectToTap.h"

namespace Playtest {
namespace {

using LuggageSizeMiniGame::LuggageSizeMiniGameWindow;

constexpr int gapFrames = 15;   // a quarter of a second between moves
constexpr int turnFrames = 36;  // the drag round the bag
constexpr int pathPoints = 12;

/// Tucks in what sticks out, one tap at a time, then drags round the bag, well clear of its middle, by as
/// much as it leans, and lets it settle upright. A tap that misses only costs time.
void PlayLuggageSize(MiniGameWindow& window, Hand& hand, const Knack& knack) {
    auto& game = static_cast<LuggageSizeMiniGameWindow&>(window);
    if (!game.InPlay() || !hand.IsFree(knack.Frames(gapFrames))) return;
    if (game.AnyObjectToTap()) {
        const auto& object = game.ObjectsToTap().front();
        const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
        if (!rect) return;
        // A miss lands below the bag's handle, where nothing sticks out.
        const Vector2 beside =
            knack.Misses() ? Vector2(0, -0.12f * static_cast<float>(Screen::Size().y)) : Vector2();
        return hand.Tap(Engine::ScreenCenter(*rect) + beside);
    }
    const float lean = AngleExtensions::NormalizeAngleInDegrees(game.GetRotationAngle(), -180);
    if (std::abs(lean) < 2) return;

    const Vector2 center = game.GetScreenCenterOfRotation();
    const float radius = 0.28f * static_cast<float>(Screen::Size().y);
    const float from = std::numbers::pi_v<float> / 4;
    std::vector<Vector2> path;
    for (int point = 0; point <= pathPoints; ++point) {
        const float angle = from - glm::radians(lean) * static_cast<float>(point) / pathPoints;
        path.push_back(center + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    hand.Trace(std::move(path), knack.Frames(turnFrames));
}

[[maybe_unused]] const bool taught = TeachMiniGame(typeid(LuggageSizeMiniGameWindow), &PlayLuggageSize);

}  // namespace
}  // namespace Playtest
