#include "Framework/Core/KvoMono.h"
#include "Framework/EventSystem/GameEventSystem.h"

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
