/*
 * Runs one play of a mini-game from its set-up to its report. BaseInit picks a preset and takes
 * its timing, from which OnOpening sets the timer and the bar; OnOpened starts the countdown, and
 * OnGameFinished ends the play on a time-out, a victory or a cheat. FinishPlay then counts the
 * hearts, credits the passenger and closes the window, for a scored challenge only after FillScore
 * has run the bar down. The flags `stopUpdate`, `completed` and `finished` decide which of these
 * steps may still run. OnClearLevel cuts a play short by destroying the window.
 */
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Figures/FigureRenderer.h"
#include "Engine/Scene/Search.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Framework/Interface/UI_Helper.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Customer/CustomerSpawner.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/MiniGames/Framework/MiniGameTopBar_UI.h"
#include "Scripts/MiniGames/Framework/MinigameTutorial.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/VFX/SimpleInstancedMaterialControl.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(MiniGameWindow);

void MiniGameWindow::LevelPresets::Describe(Schema<LevelPresets>& schema) {
    schema.Field("balancing", &LevelPresets::balancing).Field("presets", &LevelPresets::presets);
}

void MiniGameWindow::Describe(Schema<MiniGameWindow>& schema) {
    schema.Inherit<PopupBaseWindow>()
        .Field("gameplayAnimator", &MiniGameWindow::gameplayAnimator)
        .Field("animatedFeedbacks", &MiniGameWindow::animatedFeedbacks)
        .Field("tutorialText", &MiniGameWindow::tutorialText)
        .Field("tutorialPosition", &MiniGameWindow::tutorialPosition)
        .Field("tutorialTemplate", &MiniGameWindow::tutorialTemplate)
        .Field("mouseAndFingerControls", &MiniGameWindow::mouseAndFingerControls)
        .Field("topBarParent", &MiniGameWindow::topBarParent)
        .Field("levelPresets", &MiniGameWindow::levelPresets)
        .Method("OnGameFinished", &MiniGameWindow::OnGameFinished);
}

// Draws one preset from each entry of the running level and takes it only if it is of the wanted
// class. Without a level, a matching entry or an accepted draw, it falls back on the first preset
// of the first entry. That one is not tested here: the template that calls this casts it, and gets
// null if the class is wrong.
AssetPtr<MiniGamePreset> MiniGameWindow::SelectPreset(bool (*isWanted)(const MiniGamePreset&)) {
    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    const AssetPtr<LevelBalancing> level = scheduler ? scheduler->CurrentLevel() : nullptr;
    for (const LevelPresets& entry : levelPresets) {
        if (!level || entry.balancing != level || entry.presets.empty()) continue;
        const AssetPtr<MiniGamePreset>& preset = Kvo::Core::GetElementAtRandomIndex(entry.presets);
        if (const MiniGamePreset* chosen = preset.get(); chosen && isWanted(*chosen)) {
            Log::Info("Selected preset {}", preset->Name());
            selectedPresetDifficulty = preset->difficulty;
            return preset;
        }
    }
    // The difficulty stays as it was.
    if (levelPresets.empty() || levelPresets.front().presets.empty()) return nullptr;
    return levelPresets.front().presets.front();
}

void MiniGameWindow::CheckPresets() const {
    const std::type_info& wanted = PresetType();
    // The name that type_info gives depends on the compiler, so it serves only if no registered
    // type matches.
    std::string_view name = wanted.name();
    for (const TypeInfo* type : TypeInfo::Registered()) {
        if (type->id && *type->id == wanted) name = type->name;
    }
    // What a level without an entry of its own plays.
    if (levelPresets.empty() || levelPresets.front().presets.empty() || !levelPresets.front().presets.front())
        Log::Error("{} has no first preset for the levels that it lists no presets for", Name());
    for (const LevelPresets& entry : levelPresets) {
        for (const AssetPtr<MiniGamePreset>& preset : entry.presets) {
            const MiniGamePreset* one = preset.get();
            // The comparison is by the object's exact class, so a preset of a class derived from
            // the wanted one is reported too. Empty entries are passed over.
            if (one && typeid(*one) != wanted) Log::Error("Expecting only {} presets in {}", name, Name());
        }
    }
}

void MiniGameWindow::TakeOver(AssetPtr<MiniGame> game, Ref<Customer> customer, const MiniGamePreset* preset) {
    owner = std::move(game);
    _customer = std::move(customer);
    // Null means that no preset was found or that the fallback is of another class. Going on would
    // leave the play without a duration or heart times.
    if (!preset) throw std::runtime_error(fmt::format("Mini-game {} has no preset of its class", Name()));
    heartsTimes = preset->heartsTimes;
    gameDuration = preset->gameDuration;
}

void MiniGameWindow::FetchTutorialStatus() {
    if (!tutorialTemplate || !owner || !owner->Tutorial() || !tutorialPosition) return;
    // This group is also the sign that the tutorial is up: while it is set, Update does not count
    // down, LooseTime costs nothing, and OnClosed marks the tutorial as seen.
    tutoCanvasGroup = tutorialPosition->GetComponent<CanvasGroup>();
    if (!tutoCanvasGroup) tutoCanvasGroup = tutorialPosition->GetGameObject().AddComponent<CanvasGroup>();
    const Ref<MinigameTutorial> tutorial = Instantiate(*tutorialTemplate, tutorialPosition);
    Transform& placed = tutorial->GetTransform();
    placed.SetLocalPosition({});
    placed.SetLocalScale(Vector3(1));
    placed.SetLocalRotation({});
    tutorial->Init(tutorialText, mouseAndFingerControls);
}

void MiniGameWindow::Open() {
    closeOnBackButton = false;
    // Cleared here and read in OnOpened, so GiveUpOnceOpen has an effect only when it is called
    // between the two.
    nothingToPlay = false;
    PopupBaseWindow::Open();
}

void MiniGameWindow::OnOpening() {
    // Off during the opening, or LateUpdate would hold the window in its open look and hide the
    // clip. OnOpened turns it on.
    forceOpenProperties = false;
    if (gameplayAnimator) backgroundCanvasGroup = gameplayAnimator->GetComponent<CanvasGroup>();
    {
        auto events = GameEventSystem::Context(this);
        events->onClearLevel.AddListener(this, &MiniGameWindow::OnClearLevel);
    }
    // The countdown waits for OnOpened, so the opening takes nothing from the player's time.
    stopUpdate = true;
    completed = false;
    finished = false;
    timeLeft = gameDuration;
    timeSpent = 0;
    // The heart times and the duration must already be those of the preset, since the marks are
    // placed once, when the bar is made.
    if (!topBar && GameParameters::Get().minigameTopbar) {
        if (!topBarParent) topBarParent = GetComponent<RectTransform>();
        topBar =
            Kvo::UI_Helper::PopUITemplateWithAnchors(*GameParameters::Get().minigameTopbar, *topBarParent);
        topBar->InitWithTimes(heartsTimes, gameDuration);
        topBar->UpdateWithTimeLeft(timeLeft);
    }
    PopupBaseWindow::OnOpening();
}

void MiniGameWindow::OnOpened() {
    GameEventSystem::Events().miniGameStarted.Invoke(owner);
    forceOpenProperties = true;
    stopUpdate = false;
    PopupBaseWindow::OnOpened();
    // Finishing closes the window, so it comes after the base class has done its part of the
    // opening.
    if (!nothingToPlay) return;
    // The timer may still be full here. At 0 or below, no heart time from 0 up counts, so
    // FinishPlay takes the path of a failed game.
    timeLeft = std::min(timeLeft, 0);
    OnGameFinished();
}

void MiniGameWindow::LateUpdate() {
    if (forceOpenProperties) OverrideAnimatedProperties();
}

void MiniGameWindow::OverrideAnimatedProperties() {
    if (tutoCanvasGroup) tutoCanvasGroup->alpha = 1;
    if (backgroundCanvasGroup) backgroundCanvasGroup->alpha = 1;
    Transform& transform = GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalRotation({});
}

void MiniGameWindow::Update() {
    if (stopUpdate || IsTutorialShown()) return;
    // Truncated each frame, as the level clock is.
    UpdateTimeLeft(static_cast<int>(Time::Delta() * 1000));
}

// A frame of 0.0167 s arrives as 16 ms. LooseTime lowers only the time left, so the two counters
// need not add up to the duration.
void MiniGameWindow::UpdateTimeLeft(int ms) {
    timeLeft -= ms;
    timeSpent += ms;
    UpdateTopBar();
}

void MiniGameWindow::UpdateTopBar() {
    if (!topBar) return;
    topBar->UpdateWithTimeLeft(timeLeft);
    // Exactly 0 does not end the play: with 16 ms left, a frame of 16 ms brings the timer to 0,
    // and the next such frame finishes the game.
    if (timeLeft < 0) OnGameFinished();
}

void MiniGameWindow::OnGameCorrect() {
    if (animatedFeedbacks) animator()->SetTrigger("correct");
    const GameParameters& tuning = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(tuning.miniGameCorrectSFX, tuning.miniGameAMG);
    GameEventSystem::Events().miniGameProgress.Invoke(owner);
}

// Unlike the overload without arguments, this one does not raise miniGameProgress. It asks for an
// effect at the given place instead, and its sound is optional.
void MiniGameWindow::OnGameCorrect(const Ref<Transform>& vfxPosition, const std::string& vfxName,
                                   bool playSound) {
    if (animatedFeedbacks) animator()->SetTrigger("correct");
    const GameParameters& tuning = GameParameters::Get();
    if (playSound) Kvo::SFXSingletonPlayer::StaticPlay(tuning.miniGameCorrectSFX, tuning.miniGameAMG);
    GameEventSystem::Events().vfx.Invoke({vfxPosition, vfxName});
}

void MiniGameWindow::OnGameIncorrect() {
    if (animatedFeedbacks) animator()->SetTrigger("incorrect");
    const GameParameters& tuning = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(tuning.miniGameIncorrectSFX, tuning.miniGameAMG);
}

void MiniGameWindow::LooseTime(float timeRatio) {
    OnGameIncorrect();
    // During the tutorial a wrong move is still seen and heard, but costs no time.
    if (IsTutorialShown()) return;
    // A ratio of 0.25 in a game of 5000 ms costs 1250 ms; with only 1000 left the result is 0, not
    // -250.
    timeLeft = std::max(0, timeLeft - static_cast<int>(static_cast<float>(gameDuration) * timeRatio));
    UpdateTopBar();
}

void MiniGameWindow::OnGameCompleted() {
    if (completed) return;
    // The countdown stops here, so the frames of the victory do not eat into the score. The play
    // itself ends only with OnGameFinished.
    stopUpdate = completed = true;
    SetTrigger(Animator::StringToHash("correct"));
    const GameParameters& tuning = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(tuning.miniGameCompletedSFX, tuning.miniGameAMG);
}

void MiniGameWindow::OnGameFailed() {
    const GameParameters& tuning = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(tuning.miniGameFailedSFX, tuning.miniGameAMG);
}

void MiniGameWindow::OnGameFinished() {
    // A victory that ends after a time-out, or a cheat during the victory, would score the play again.
    if (std::exchange(finished, true)) return;
    FinishPlay();
}

void MiniGameWindow::FinishPlay() {
    stopUpdate = true;
    // One point for each heart time strictly below the time left: with times of 0, 1000 and 2500
    // and 2000 ms left, the score is 2.
    owner->FinalScore =
        static_cast<int>(std::ranges::count_if(heartsTimes, [&](int h) { return h < timeLeft; }));
    // Raised once the score is on the asset and before the window closes, so listeners can use
    // both.
    GameEventSystem::Events().miniGameAboutToClose.Invoke(this);
    // A score of 0 closes at once even in a challenge, whose ChallengeScore then stays at the 0
    // set by the launch.
    if (owner->FinalScore <= 0) {
        OnGameFailed();
        return CloseAndReport();
    }
    if (_customer) _customer->mood->IncreaseMood(CustomerMood::MoodSource::MiniGame, owner->FinalScore);
    if (!owner->isChallenge) return CloseAndReport();
    owner->ChallengeScore = owner->FinalScore;
    // The routine closes the window when the bar has run down, so nothing may close it here.
    StartRoutine(FillScore());
}

void MiniGameWindow::CloseAndReport() {
    // The closing begins before the finish is reported, so listeners of miniGameFinished meet a
    // window that has already been told to close.
    Close();
    GameEventSystem::Events().miniGameFinished.Invoke(owner);
}

Routine MiniGameWindow::FillScore() {
    // Has to be above 0, or the time left would never fall and the loop would not end.
    const float speed = static_cast<float>(GameParameters::Get().challengeScoreSpeed);  // ms a second
    while (timeLeft > 0) {
        // At a speed of 2000, a frame of 0.02 s takes about 40 ms off. The cast drops the
        // fraction, so even a tiny step lowers the time by a whole millisecond.
        timeLeft = static_cast<int>(static_cast<float>(timeLeft) - speed * Time::Delta());
        // Goes to the bar directly and not through UpdateTopBar, because passing 0 is the normal
        // end of this count and not a time-out.
        if (topBar) topBar->UpdateWithTimeLeft(timeLeft);
        co_await NextFrame();
    }
    CloseAndReport();
}

void MiniGameWindow::Close() {
    // From here on a cleared level no longer reaches this window through its listener.
    GameEventSystem::UnregisterFromAllEvents(this);
    // Releases the forced look, so that the closing clip can show.
    forceOpenProperties = false;
    stopUpdate = true;
    PopupBaseWindow::Close();
}

void MiniGameWindow::OnClosed() {
    // This and the owner are read first, so that nothing below depends on what the base class
    // leaves of the window's members.
    const bool tutorialWasShown = IsTutorialShown();
    const AssetPtr<MiniGame> game = owner;
    PopupBaseWindow::OnClosed();
    if (tutorialWasShown && game) game->SetTutorial(false);
    GameEventSystem::Events().miniGameClosed.Invoke(game);
}

void MiniGameWindow::OnClearLevel() {
    // Goes neither through Close nor through FinishPlay, so a play cut short by the end of its
    // level gets no score from here.
    GameEventSystem::UnregisterFromAllEvents(this);
    Destroy(GetGameObject());
}

// Copies the given passenger, or has the spawner make one if there is none, as in a challenge. The
// result is null when there is no spawner either or when it makes nothing, so callers have to
// check it.
Ref<GameObject> MiniGameWindow::CloneCustomer(const Ref<Customer>& customer) {
    Ref<GameObject> clone;
    if (customer) {
        clone = Instantiate(customer->GetGameObject());
    } else if (const Ref<CustomerSpawner> spawner = CustomerSpawner::Instance()) {
        const Ref<Customer> made = spawner->InstantiateCustomer<Customer>(nullptr, nullptr);
        if (made) clone = made->GetGameObject();
    }
    if (!clone) return nullptr;
    if (const Ref<Transform> shadow = clone->GetTransform().Find("**/CharacterShadow"))
        DestroyImmediate(shadow->GetGameObject());
    Transform& transform = clone->GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalRotation({});
    // Inactive children are included, so parts that are switched on later have no outline either.
    for (const Ref<SimpleInstancedMaterialControl>& control :
         clone->GetComponentsInChildren<SimpleInstancedMaterialControl>(Inactive::Include)) {
        if (const Ref<Renderer> renderer = control->GetRenderer())
            renderer->OwnMaterial().properties.SetFloat(Properties::outlineWidth, 0);
    }
    return clone;
}

Ref<GameObject> MiniGameWindow::CloneCustomer(const Ref<Customer>& customer,
                                              const TimedAnimation& animation) {
    const Ref<GameObject> clone = CloneCustomer(customer);
    if (!clone) return nullptr;
    // A copy without a Character is still returned, only without the animation.
    if (const Ref<Character> character = clone->GetComponent<Character>()) {
        animation.StartPlayOn(*character);
        character->AnimateInMinigames = true;
    }
    return clone;
}

void MiniGameWindow::FinishMiniGame() {
    for (const Ref<MiniGameWindow>& window : FindObjectsOfType<MiniGameWindow>()) {
        // Windows on their way out are passed over, and only the first remaining one is finished.
        // If its play has already ended, OnGameFinished does nothing.
        if (!window->IsAskedToClose()) return window->OnGameFinished();
    }
}

KVO_CHEAT(MiniGameWindow, FinishMiniGame, .category = Kvo::CheatCategory::InGame, .autoClose = true);
