/*
 * Starts a gesture game and holds its settings; the playing itself is left to a runner on an
 * object made for that run. The host is told of the start before the runner executes, because
 * executing pops the first gesture at once.
 */
#include "Scripts/Gestures/SimpleGame.h"

#include <algorithm>

#include "Engine/Scene/Search.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Gestures/BaseGesture.h"
#include "Scripts/Gestures/ISimpleGameDataProvider.h"
#include "Scripts/Gestures/SimpleGameRunner.h"

ENGINE_REGISTER(SimpleGame);

void SimpleGame::Describe(Schema<SimpleGame>& schema) {
    schema.Field("quickActionTime", &SimpleGame::quickActionTime)
        .Field("gesturesParameters", &SimpleGame::gesturesParameters);
}

void SimpleGame::OnLoaded(const DataNode&) {
    // A tolerance is a share of the progress, so 1.2 in the data becomes 1, and a negative one 0.
    for (GestureParameters& gesture : gesturesParameters)
        gesture.gameTolerance = std::clamp(gesture.gameTolerance, 0.f, 1.f);
}

int SimpleGame::GetMaxMoodGain() const {
    return GameParameters::Get().maxMoodGainForSimpleGame;
}

Ref<SimpleGameRunner> SimpleGame::Play(const AssetPtr<SimpleGame>& game,
                                       std::shared_ptr<ISimpleGameDataProvider> provider) {
    GameObject& object = GameObject::Create("SG_" + game->Name());
    provider->OnStartGame();
    const Ref<SimpleGameRunner> runner = object.AddComponent<SimpleGameRunner>();
    // The provider is moved away here, so any call on it must come earlier.
    runner->Execute(game, std::move(provider));
    return runner;
}

void SimpleGame::FinishSimpleGame() {
    for (const Ref<BaseGesture>& gesture : FindObjectsOfType<BaseGesture>()) {
        // Gestures already closing are passed over, so they are not finished a second time.
        if (!gesture->IsAskedToClose()) gesture->CheatFinish();
    }
}

KVO_CHEAT(SimpleGame, FinishSimpleGame, .category = Kvo::CheatCategory::InGame);
