#pragma once

#include <vector>

#include "Scripts/MiniGames/Framework/MiniGameWindow.h"
#include "Scripts/MiniGames/LuggageSize/LuggageSizeMiniGamePreset.h"

class Luggage;

namespace Engine {
class Image;
}

namespace LuggageSizeMiniGame {

class ObjectToTap;

/// A cabin bag to fit into the size gauge. It comes tilted, with things sticking out of it: the player
/// tucks each of them in with a tap, then turns the bag upright by dragging round its middle and holds it
/// there a moment. The bag is the passenger's own, as drawn for this game.
///
/// Without a bag to show, which only faulty data brings about, it says so in the log and the play ends
/// with no hearts as soon as the window is open, since a first play has no timer to end it.
class LuggageSizeMiniGameWindow : public MiniGameWindow {
public:
    static void Describe(Schema<LuggageSizeMiniGameWindow>& schema);

    const std::type_info& PresetType() const override { return typeid(LuggageSizeMiniGamePreset); }
    void InitMiniGameWindow(AssetPtr<MiniGame> game, Ref<Customer> customer) override;

    bool AnyObjectToTap() const { return !objectsToTap.empty(); }
    void OnTap(Ref<ObjectToTap> object);

    /// Degrees about the view axis, counter-clockwise on the screen. The bag turns that way by `catchup` of
    /// what is left at each fixed step; at once from 0.999.
    void SetRotationAngle(float angle, float catchup);
    /// Degrees, in [0, 360).
    float GetRotationAngle() const;
    Vector3 GetCenterOfRotation() const;
    /// Where the middle of the bag shows on the screen, in pixels.
    Vector2 GetScreenCenterOfRotation() const;
    void UpdateOutline(float alpha);

    /// There is a bag, and the play has not finished: the states move on only then.
    bool InPlay() const { return luggageInstance && !finished; }
    bool IsCompleted() const { return completed; }
    const Ref<GameObject>& LuggageInstance() const { return luggageInstance; }
    const std::vector<Ref<ObjectToTap>>& ObjectsToTap() const { return objectsToTap; }

    Ref<Transform> luggageTransform;  // turns, with the bag below it
    Ref<Engine::Image> luggageOutline;
    AssetPtr<LuggageSizeMiniGamePreset> selectedGame;
    Ref<GameObject> luggageInstance;
    AssetPtr<Luggage> cheatLuggage;  // shown when there is no passenger

private:
    void OnClosed() override;
    void FixedUpdate() override;

    std::vector<Ref<ObjectToTap>> objectsToTap;  // still to tap
    Quaternion wantedRotation{1, 0, 0, 0};
    float wantedCatchup = 1;  // share of the rest of the turn at each fixed step
};

}  // namespace LuggageSizeMiniGame
