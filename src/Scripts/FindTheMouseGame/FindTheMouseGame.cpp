/*
 * Drives the hidden mouse through animator triggers and sounds. The levelLoaded event supplies the
 * shift's length and startOfShift hands it to the routine of appearances, whose show and hide
 * events lead back to Show and Hide. Found ends the round: it sets a flag, stops the routines and
 * announces mouseFound. The cheat stops whatever runs and plays a single appearance instead.
 */
#include "Scripts/FindTheMouseGame/FindTheMouseGame.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Search.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Levels/LevelComposition.h"

using Kvo::GameEventSystem;
using Kvo::SFXSingletonPlayer;

ENGINE_REGISTER(FindTheMouseGame);
KVO_CHEAT(FindTheMouseGame, ShowMouse, .category = Kvo::CheatCategory::InGame);

void FindTheMouseGame::Describe(Schema<FindTheMouseGame>& schema) {
    schema.Field("appearances", &FindTheMouseGame::appearances)
        .Field("messageMouseFound", &FindTheMouseGame::messageMouseFound)
        .Field("found", &FindTheMouseGame::found)
        .Method("Found", &FindTheMouseGame::Found);
}

void FindTheMouseGame::Awake() {
    animator = GetComponent<Animator>();
}

void FindTheMouseGame::OnEnable() {
    Hide();
    auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener(this, &FindTheMouseGame::OnStartOfShift);
    // Must arrive before startOfShift: until then shiftDuration is 0, and OnStartOfShift passes on
    // the value it finds at that moment.
    events->levelLoaded.AddListener(
        [this](const LevelComposition& level) { shiftDuration = level.balancing->serviceDuration; });
}

void FindTheMouseGame::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void FindTheMouseGame::OnStartOfShift() {
    if (!appearances) return;
    appearances->show.AddListener(this, [this] { Show(); });
    appearances->hide.AddListener(this, [this] { Hide(); });
    StartRoutine(appearances->Tick(shiftDuration));
}

void FindTheMouseGame::Show() {
    if (animator) animator->SetTrigger("Show");
    const GameParameters& tuning = GameParameters::Get();
    SFXSingletonPlayer::StaticPlay(tuning.mousePopsSFX, tuning.miniGameAMG);
}

void FindTheMouseGame::Hide() {
    if (animator) animator->SetTrigger("Hide");
}

void FindTheMouseGame::Found() {
    // A second tap would otherwise play the sound and invoke mouseFound again.
    if (found) return;
    found = true;
    // Also ends a running ShowForDuration, whose pending Hide would otherwise set its trigger
    // after "Found".
    StopAllRoutines();
    if (animator) animator->SetTrigger("Found");
    const GameParameters& tuning = GameParameters::Get();
    SFXSingletonPlayer::StaticPlay(tuning.mouseCatchedSFX, tuning.miniGameAMG);
    GameEventSystem::Events().mouseFound.Invoke(Ref(this));
}

void FindTheMouseGame::CheatShowForDuration() {
    // The routine started at startOfShift ends here too, and nothing restarts it before the next
    // startOfShift.
    StopAllRoutines();
    StartRoutine(ShowForDuration());
}

Routine FindTheMouseGame::ShowForDuration() {
    // With the flag cleared, Found works again, so a tap during the cheat invokes mouseFound even
    // if the mouse was found earlier.
    found = false;
    Show();
    co_await WaitForDurationInLevel(appearances ? appearances->appearanceDuration : 0);
    Hide();
}

void FindTheMouseGame::ShowMouse() {
    if (const Ref<FindTheMouseGame> mouse = Engine::FindObjectOfType<FindTheMouseGame>()) {
        mouse->CheatShowForDuration();
    } else {
        Kvo::CheatMessages::Display(Kvo::InRed("No active mouse found"));
    }
}
