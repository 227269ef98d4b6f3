/*
 * Drives a level button from its saved result to what the map shows. Init draws the state seen
 * last time, plays the difference, announces a first win through firstResultPlayed and saves. The
 * button whose mustBeCompleted has that level hears the event and runs Unlock, which waits, turns
 * the map to its page and enables the unlock animator. The end of that animation calls
 * OnUnlockFinished, which can send unlockedPlayed and open the play popup. Two profile numbers
 * shared by the buttons mark the start and end of an unlock, so that an interrupted one can be
 * noticed later.
 */
#include "Scripts/WorldMap/WorldMapDayButton_UI.h"

#include <stdexcept>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Saves/ProfileVariable.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Levels/GameStart.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/WorldMap/WorldMapLevelPopup.h"
#include "Scripts/WorldMap/WorldMap_UI.h"

using Kvo::GameEventSystem;
using Kvo::PlayerData;

namespace {

struct Markers {
    Ref<GameObject> preventPopups;
    // Both numbers default to -1, so a new profile has them equal and shows no interrupted unlock.
    PlayerData::ProfileInt startedUnlock{"WMB_startedUnlock", -1};
    PlayerData::ProfileInt finishedUnlock{"WMB_finishedUnlock", -1};
};

bool AnyLevelPopupIsOpen() {
    return FindObjectOfType<WorldMapLevelPopup>() || FindObjectOfType<WorldMapChallengePopup>();
}

}  // namespace

ENGINE_REGISTER(WorldMapDayButton_UI);

void WorldMapDayButton_UI::Describe(Schema<WorldMapDayButton_UI>& schema) {
    schema.Field("balancing", &WorldMapDayButton_UI::balancing)
        .Field("mustBeCompleted", &WorldMapDayButton_UI::mustBeCompleted)
        .Field("lockedButton", &WorldMapDayButton_UI::lockedButton)
        .Field("unlockedButton", &WorldMapDayButton_UI::unlockedButton)
        .Field("unlockAnimator", &WorldMapDayButton_UI::unlockAnimator)
        .Field("animationDelay", &WorldMapDayButton_UI::animationDelay)
        .Field("starUnlockDelay", &WorldMapDayButton_UI::starUnlockDelay)
        .Field("nextLevelsUnlockDelay", &WorldMapDayButton_UI::nextLevelsUnlockDelay)
        .Field("openPlayMenuDelay", &WorldMapDayButton_UI::openPlayMenuDelay)
        .Field("stars", &WorldMapDayButton_UI::stars)
        .Field("mouseFound", &WorldMapDayButton_UI::mouseFound)
        .Field("diamondFound", &WorldMapDayButton_UI::diamondFound)
        .Field("smallParticleVFX", &WorldMapDayButton_UI::smallParticleVFX)
        .Field("glow", &WorldMapDayButton_UI::glow)
        .Field("unlockPopupTemplate", &WorldMapDayButton_UI::unlockPopupTemplate)
        .Field("unlockedTitle", &WorldMapDayButton_UI::unlockedTitle)
        .Field("unlockedMessage", &WorldMapDayButton_UI::unlockedMessage)
        .Field("unlockedSecondMessage", &WorldMapDayButton_UI::unlockedSecondMessage)
        .Field("unlockedSprite", &WorldMapDayButton_UI::unlockedSprite)
        .Field("unlockedShowUnlocked", &WorldMapDayButton_UI::unlockedShowUnlocked)
        .Field("levelNumber", &WorldMapDayButton_UI::levelNumber)
        .Field("levelNumberUnlockedMaterial", &WorldMapDayButton_UI::levelNumberUnlockedMaterial)
        .Field("levelNumberLockedMaterial", &WorldMapDayButton_UI::levelNumberLockedMaterial)
        .Field("whenUnlocked", &WorldMapDayButton_UI::whenUnlocked)
        .Method("OnButtonClicked", &WorldMapDayButton_UI::OnButtonClicked)
        .Method("OnUnlockFinished", &WorldMapDayButton_UI::OnUnlockFinished);
}

Ref<GameObject>& WorldMapDayButton_UI::preventPopups() {
    return Global<Markers>().preventPopups;
}

PlayerData::ProfileInt& WorldMapDayButton_UI::startedUnlock() {
    return Global<Markers>().startedUnlock;
}

PlayerData::ProfileInt& WorldMapDayButton_UI::finishedUnlock() {
    return Global<Markers>().finishedUnlock;
}

void WorldMapDayButton_UI::Awake() {
    auto events = GameEventSystem::Context(this);
    events->firstResultPlayed.AddListener(this, &WorldMapDayButton_UI::OnFirstResultPlayed);
}

void WorldMapDayButton_UI::OnEnable() {
    // The numbers differ when an unlock began and did not end, for example 5 started and 4
    // finished. Init uses this to make up for the lost event.
    unlockProblemDetected = startedUnlock().Value() != finishedUnlock().Value();
    const auto map = WorldMap_UI::Instance();
    if (map && balancing && WorldMap_UI::lastSelectedlevel() == balancing) map->GotoPage(Page());
}

void WorldMapDayButton_UI::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

Routine WorldMapDayButton_UI::Init() {
    co_await KvoMono::Init();
    if (!balancing) co_return;
    Kvo::EventHolder& events = GameEventSystem::Events();

    // A saved result is enough to show the level as unlocked, whatever mustBeCompleted says.
    if (std::optional<ScoreSystem::LevelResult> saved = ScoreSystem::GetLevelResult(balancing)) {
        levelResult = saved;
        // Draws the old state first, so that the new part can be animated. With 1 star shown
        // before and 3 reached, one star is lit at once and UnlockStars adds the other two.
        SetForUnlockedLevel(saved->starsPreviouslyReached);
        if (mouseFound) mouseFound->SetActive(saved->mouseDisplayedOnMap);
        if (diamondFound && IsStory()) diamondFound->SetActive(saved->objectiveDisplayedOnMap);

        co_await WaitForSeconds(animationDelay);
        bool firstWin = false;
        bool changed = false;
        if (levelResult->starsReached != levelResult->starsPreviouslyReached) {
            // Must be read before starsPreviouslyReached is overwritten below, or a first win
            // could no longer be told from a better result.
            firstWin = levelResult->starsPreviouslyReached == 0;
            co_await UnlockStars(levelResult->starsReached);
            levelResult->starsPreviouslyReached = levelResult->starsReached;
            changed = true;
        }
        if (levelResult->mouseFound != levelResult->mouseDisplayedOnMap && !balancing->isChallenge) {
            co_await Reveal(mouseFound);
            levelResult->mouseDisplayedOnMap = true;
            if (levelResult->mouseFound) events.mouseFoundOnLevel.Invoke(balancing);
            changed = true;
        }
        if (levelResult->objectiveCompleted != levelResult->objectiveDisplayedOnMap) {
            co_await Reveal(diamondFound);
            levelResult->objectiveDisplayedOnMap = true;
            changed = true;
        }
        // Sent after the reveals above, so the next level does not begin its unlock while this one
        // is still playing.
        if (firstWin && levelResult->starsReached > 0) events.firstResultPlayed.Invoke(Ref(this));
        // The shown flags have been changed just in this button's copy until now. If the routine
        // ends during one of the waits, the stored result still has the old flags.
        if (changed) SaveResult();
        co_return;
    }

    if (mouseFound) mouseFound->SetActive(false);
    if (diamondFound) diamondFound->SetActive(false);
    // A level won but not yet revealed does not count: with 2 stars reached and 0 shown, this
    // button stays locked until firstResultPlayed starts its unlock. Without a level to wait for,
    // just number 1 is open.
    const bool next =
        mustBeCompleted ? mustBeCompleted->CompletedAndPlayedResult() : balancing->levelNumber == 1;
    if (!next) {
        SetForLockedLevel();
        co_return;
    }
    if (balancing->isChallenge) co_return;
    // Picks up an unlock that was cut short, without its animation. With 5 started and 4 finished,
    // level 5 sends the event and sets finished to 5, which makes the numbers equal again. The max
    // keeps a lower level from moving the number back.
    if (unlockProblemDetected && startedUnlock().Value() >= balancing->levelNumber) {
        events.unlockedPlayed.Invoke(Ref(this));
        finishedUnlock().SetValue(std::max(finishedUnlock().Value(), balancing->levelNumber));
    }
    if (glow) glow->SetActive(true);
}

void WorldMapDayButton_UI::SetBalancing(AssetPtr<LevelBalancing> level) {
    balancing = std::move(level);
    if (levelNumber && balancing) levelNumber->text = fmt::to_string(balancing->levelNumber);
}

bool WorldMapDayButton_UI::IsStory() const {
    return balancing && !balancing->isChallenge;
}

int WorldMapDayButton_UI::Page() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->SiblingIndex() : 0;
}

bool WorldMapDayButton_UI::CompletedAndPlayedResult() {
    levelResult = ScoreSystem::GetLevelResult(balancing);
    return levelResult && levelResult->starsPreviouslyReached > 0;
}

void WorldMapDayButton_UI::SetForUnlockedLevel(int starCount) {
    if (lockedButton) lockedButton->SetActive(false);
    if (unlockedButton) unlockedButton->SetActive(true);
    // UnlockStars goes on from this count. It is kept as given, even if there are fewer star
    // objects; the loop below has its own bound.
    currentStars = starCount;
    if (levelNumber) levelNumber->fontMaterial = levelNumberUnlockedMaterial;
    for (int index = 0; index < starCount && index < std::ssize(stars); ++index) {
        if (stars[index]) stars[index]->SetActive(true);
    }
}

void WorldMapDayButton_UI::SetForLockedLevel() {
    if (lockedButton) lockedButton->SetActive(true);
    if (unlockedButton) unlockedButton->SetActive(false);
    if (levelNumber) levelNumber->fontMaterial = levelNumberLockedMaterial;
}

void WorldMapDayButton_UI::SaveResult() {
    // levelResult must hold a value here; Init and CheatWinLevel fill it before they call this.
    ScoreSystem::SaveLevelResult(balancing, *levelResult);
}

Routine WorldMapDayButton_UI::UnlockStars(int newStars) {
    const GameParameters& parameters = GameParameters::Get();
    // Starts at the stars already lit: from 1 to 3 it plays indices 1 and 2. If newStars is not
    // higher, nothing is played.
    for (int index = currentStars; index < newStars; ++index) {
        if (index < std::ssize(stars) && stars[index]) {
            stars[index]->SetActive(true);
            if (smallParticleVFX) {
                const Ref<GameObject> burst =
                    Instantiate(*smallParticleVFX, Ref(&stars[index]->GetTransform()));
                // The burst is a child of the star, so a zero position and a scale of 1 place it
                // there whatever the template had.
                if (const auto rect = burst->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
                burst->GetTransform().SetLocalScale(Vector3(1));
            }
        }
        // Outside the check above, so a missing star object still has its sound and its pause.
        // Index 2 and beyond share the third sound.
        const AssetPtr<Kvo::SFX>& sound = index == 0   ? parameters.mapFirstStarSFX
                                          : index == 1 ? parameters.mapSecondStarSFX
                                                       : parameters.mapThirdSFX;
        Kvo::SFXSingletonPlayer::StaticPlay(sound, parameters.worldMapAMG);
        co_await WaitForSeconds(starUnlockDelay);
    }
    currentStars = std::max(currentStars, newStars);
    co_await NextFrame();
}

Routine WorldMapDayButton_UI::Reveal(Ref<GameObject> revealed) {
    if (revealed) {
        revealed->SetActive(true);
        if (const auto animator = revealed->GetComponent<Animator>()) animator->SetEnabled(true);
    }
    // Waits even when there is nothing to reveal, so the timing does not depend on which objects
    // are set.
    co_await WaitForSeconds(starUnlockDelay);
}

void WorldMapDayButton_UI::OnFirstResultPlayed(const Ref<WorldMapDayButton_UI>& button) {
    // Compares levels and not button objects. A button without mustBeCompleted ignores the event.
    if (button && mustBeCompleted && button->balancing == mustBeCompleted->balancing) {
        StartRoutine(Unlock(nextLevelsUnlockDelay));
    }
}

Routine WorldMapDayButton_UI::WaitHeldBack(float seconds) {
    // With 2 s asked and 1.5 s waited, a window that holds popups back sets the count to 0, and
    // nearly the full 2 s run again once it is gone. A wait of 0 skips this loop and goes to the
    // one below.
    for (float waited = 0; waited < seconds; waited += Time::Delta()) {
        if (preventPopups()) waited = 0;
        co_await NextFrame();
    }
    while (preventPopups()) co_await NextFrame();
}

Routine WorldMapDayButton_UI::Unlock(float delay) {
    // Written before the first wait, so that quitting during the delay or the animation leaves the
    // two numbers different. Challenges leave both alone.
    if (IsStory()) startedUnlock().SetValue(balancing->levelNumber);
    co_await WaitHeldBack(delay);
    // TODO(tips): pop unlockPopupTemplate with the unlocked title, messages, sprite and unlockedShowUnlocked,
    // and play the unlock animation once it has closed.
    PlayUnlockAnimation();
}

void WorldMapDayButton_UI::PlayUnlockAnimation() {
    const auto map = WorldMap_UI::Instance();
    // The page turn runs on the map and may call this later, so it holds a Ref and checks that the
    // button still exists.
    const auto enableAnimator = [button = Ref(this)] {
        if (button && button->unlockAnimator) button->unlockAnimator->SetEnabled(true);
    };
    if (map) {
        map->StartRoutine(map->GotoPage(Page(), enableAnimator));
    } else {
        enableAnimator();
    }
}

void WorldMapDayButton_UI::OnUnlockFinished() {
    Kvo::EventHolder& events = GameEventSystem::Events();
    switch (whenUnlocked) {
        case WhenUnlocked::OpenPlayPopup: StartRoutine(OpenPlayPopupAfterDelay()); break;
        case WhenUnlocked::DoNothing: break;
        case WhenUnlocked::SendUnlockEvent: events.unlockedPlayed.Invoke(Ref(this)); break;
        case WhenUnlocked::SendUnlockAndOpenPlay:
            events.unlockedPlayed.Invoke(Ref(this));
            StartRoutine(OpenPlayPopupAfterDelay());
            break;
        // Reached if the field holds a number outside the enum; the finished number is then not
        // written.
        default: throw std::out_of_range("whenUnlocked");
    }
    // Closes what Unlock opened. It does not wait for the popup, which comes after a delay of its
    // own.
    if (IsStory()) finishedUnlock().SetValue(balancing->levelNumber);
    if (glow) glow->SetActive(true);
}

Routine WorldMapDayButton_UI::OpenPlayPopupAfterDelay() {
    co_await WaitHeldBack(openPlayMenuDelay);
    // Takes the same path as a click, so no second popup opens if the player has opened one during
    // the wait.
    OnButtonClicked();
}

void WorldMapDayButton_UI::OnButtonClicked() {
    if (!balancing || AnyLevelPopupIsOpen()) return;
    const auto list = Kvo::PopupManager::popupList();
    if (!list) return;
    const Ref<Kvo::PopupBaseWindow>& original =
        balancing->isChallenge ? list->worldMapChallengePopup : list->worldMapLevelPopup;
    const auto popup = Kvo::PopupManager::PopWindow(original.As<WorldMapLevelPopup>());
    if (!popup) return;
    // levelResult may be empty for a level not yet played; the popup then shows a score of 0.
    popup->InitWithBalancing(balancing, levelResult);
    // Recorded just when a popup did open. OnEnable compares with it to turn the map to this
    // button's page.
    WorldMap_UI::SetLastSelectedLevel(balancing);
}

void WorldMapDayButton_UI::CheatWinLevel(bool sendAnimEvent, int starCount) {
    PlayerData::SaveInt(GameStart::PLAYED_INTRO_KEY, 1);
    // Cleared so that the unlock started by the event below is not held back.
    preventPopups() = nullptr;
    if (glow) glow->SetActive(false);
    ScoreSystem::LevelResult result = levelResult.value_or(ScoreSystem::LevelResult());
    if (result.starsPreviouslyReached == 0) {
        GameEventSystem::Events().levelCompletedForTheFirstTime.Invoke(balancing);
    }
    result.starsReached = starCount;
    // Marks the stars as shown as well as reached, so the next Init does not play them again.
    result.starsPreviouslyReached = starCount;
    if (balancing->levelNumber == 1) result.objectiveCompleted = true;
    levelResult = result;
    SaveResult();
    SetForUnlockedLevel(starCount);
    ScoreSystem::RecalculateTotalStars();
    // Comes after the save; it starts the next level's unlock as a real first win would.
    if (sendAnimEvent) GameEventSystem::Events().firstResultPlayed.Invoke(Ref(this));
}

void WorldMapDayButton_UI::CheatUnlock() {
    preventPopups() = nullptr;
    // A delay of 0 skips the timed part of the wait.
    StartRoutine(Unlock(0));
}

Routine WorldMapDayButton_UI::TestAddStars() {
    // Sets the star count to 1, so that UnlockStars(3) below plays the second and third star.
    // Nothing is saved.
    SetForUnlockedLevel(1);
    if (mouseFound) mouseFound->SetActive(false);
    if (diamondFound) diamondFound->SetActive(false);
    co_await WaitForSeconds(2);
    co_await UnlockStars(3);
    co_await Reveal(diamondFound);
    co_await Reveal(mouseFound);
}
