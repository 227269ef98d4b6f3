#include "Framework/Core/KvoMono.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Levels/LevelsManifest.h"

using Kvo::GameEventSystem;

/// Plays an outro that takes no time.
// TODO(cinematics): delete this, here and in Levels/Level.scene.yaml, once the cut-scene controller answers.
class OutroStandIn : public Kvo::KvoMono {
    void Awake() override {
        auto events = GameEventSystem::Context(this);
        events->endOfShiftContinuePressed.AddListener(
            [] { GameEventSystem::Events().outroFinished.Invoke(); });
    }
};
ENGINE_REGISTER(OutroStandIn);

/// Lets a button start a level.
// TODO(map): delete this along with the scene that stands in for the world map.
class MapStandIn : public Kvo::KvoMono {
public:
    static void Describe(Schema<MapStandIn>& schema) { schema.Method("StartLevel", &MapStandIn::StartLevel); }

private:
    void StartLevel(const AssetPtr<LevelBalancing>& level) { LevelsManifest::StartLevel(level); }
};
ENGINE_REGISTER(MapStandIn);
