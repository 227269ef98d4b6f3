#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/Sprite.h"
#include "Framework/Core/AssetSingleton.h"
#include "Framework/Localization/TextKey.h"
#include "Framework/Sound/Music.h"
#include "Framework/Sound/SFX.h"
#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Gestures/GestureType.h"

class BaseGesture;
class CharacterParameters;
class Luggage;
class MiniGameTopBar_UI;
class WorkGauge;

/// The popup that is shown for one type of gesture.
struct GestureTemplate {
    static void Describe(Schema<GestureTemplate>& schema);

    GestureType type = GestureType::SingleSwipe;
    Ref<BaseGesture> templateForType;
};

/// The tuning that all levels share: scores, durations, colours and sounds. Durations are milliseconds of
/// level time. Each mixer group is followed by the sounds that belong with it.
class GameParameters : public Kvo::AssetSingleton<GameParameters> {
public:
    static constexpr Kvo::ScriptableSingletonFolderAttribute storedIn{"Parameters"};

    static void Describe(Schema<GameParameters>& schema);

    /// In these, the last entry of a list serves for all beyond it. Too short a combo, or an empty list,
    /// gives nothing. The texts are localized.
    AssetPtr<Sprite> spriteForStock(int stock) const;
    std::string TextForCheckoutCombo(int combo) const;
    int ScoreForCheckoutCombo(int combo) const;
    std::string TextForServiceChaiCombo(int combo) const;
    int ScoreForServiceChainCombo(int combo) const;

    std::string GetSwapCustomerMessage() const;

    /// Throws if the type has none.
    static Ref<BaseGesture> GetTemplateForGesture(GestureType paramGestureType);

    LayerMask layersToProject;             // whose objects the plane projection places
    TimedAnimation defaultWork;            // played by a timed animation that has no clip
    float defaultCharacterZSize = 0.005f;  // a person's depth when a cut-scene unflattens them
    AssetPtr<CharacterParameters> DefaultCharacterParameters;  // unused
    int mouthMoveSpeedRatio = 50;                              // unused

    // The dialogs that say there is no connection.
    Kvo::TextKey adsNetworkErrorTitle = "GUI_Global_Internet_Title";
    Kvo::TextKey adsNetworkErrorMessage = "GUI_Global_Internet_Content";
    Kvo::TextKey adsNetworkErrorAlternativeTitle = "GUI_Global_Internet_Alternative_Title";
    Kvo::TextKey adsNetworkErrorAlternativeMessage = "GUI_Global_Internet_Alternative_Content";

    // Scoring.
    int timeForQuickAssign = 10'000;  // from a customer's asking to being sent to the station
    int quickAssignPoints = 10;
    int heartPoints = 10;  // at the checkout
    int oneHeartCheckoutDuration = 350;
    int checkoutComboStartsOnClient = 2;  // checkouts in a row
    int swapCustomersPoints = 10;
    int scoreForFindingMouse = 50;
    int scoreForFindingMole = 25;
    int heartCountWhenMouseFound = 5;
    int extraScoreForFullBar = 100;  // beyond the last star
    int moneyForEachStarReached = 100;
    int challengeScoreSpeed = 5000;  // of the count-up after a mini-game challenge
    float challengeScoreFactor = 1;  // from its score to the level's
    int delayBeforeEndOfShiftPopup = 1500;
    Kvo::TextKey quickAssignMessage;
    Kvo::TextKey quickServiceMessage;
    Kvo::TextKey quickActionMessage;

    // Moods. Gains are hearts; thresholds are fractions of a full mood.
    int maxMoodGainForBasicService = 2;
    int maxMoodGainForSimpleGame = 3;
    int maxMoodGainForMiniGame = 4;
    int maxMoodGainForSelfTreatment = 1;
    float angryMoodThreshold = 0.4f;
    float happyMoodThreshold = 0.6f;
    int heartFXTravelDuration = 500;
    int heartBlinkTimeDuration = 2500;  // the last part of a heart's drain
    int heartBlinkFlashDuration = 150;
    std::vector<std::string> customerWaitAnimationTriggers;  // for designers to choose from

    // The tray and the item buttons.
    Color trayItemUIPreviewColor = Color::clear;  // of a product that is on its way
    int trayItemUImoveDownDuration = 200;
    int trayItemUIremoveDuration = 300;
    int lootToTrayTravelDuration = 1000;
    Color productButtonNotAvailableColor = Color::clear;
    Vector3 itemButtonScaleOnPressed{0.9f};

    // Service balloons.
    Color defaultFillColor = Color::clear;
    Color miniGameFillColor = Color::clear;
    Color simpleGameFillColor = Color::clear;
    Color errorBlinkColor = Color::clear;
    int numberOfBlinks = 3;
    int oneBlinkDuration = 500;

    // Highlights and hints.
    float materialHighlightEmission = 0.5f;
    int materialHighlightFadeSpeed = 100;
    int materialHighlightOneBlinkDuration = 500;
    Color materialErrorBlinkColor = Color::clear;
    int materialErrorNumberOfBlinks = 3;
    int materialErrorOneBlinkDuration = 500;
    int restockHintAppearanceDelay = 4000;
    int stationAskedHintAppearanceDelay = 4000;
    int productAskedHintAppearanceDelay = 4000;
    int firstLevelProductAskedHintAppearanceDelay = 1000;
    int firstLevelStationAskedHintAppearanceDelay = 1000;

    Ref<WorkGauge> workGauge;
    Ref<MiniGameTopBar_UI> minigameTopbar;    // for a mini-game that has none of its own
    std::vector<AssetPtr<Luggage>> luggages;  // what the cheats offer
    std::vector<GestureTemplate> templatesForGestureTypes;

    AudioMixerGroup objectiveAMG;
    AssetPtr<Kvo::SFX> objectiveCompletedSFX;
    AssetPtr<Kvo::SFX> objectiveFailedSFX;
    AssetPtr<Kvo::SFX> objectiveProgressSFX;

    AudioMixerGroup scoreAMG;
    AssetPtr<Kvo::SFX> heartFliesToGUISFX;
    AssetPtr<Kvo::SFX> onBonusSFX;  // a heart for being quick
    AssetPtr<Kvo::SFX> onQuickAssignSFX;
    AssetPtr<Kvo::SFX> onSwapSFX;
    AssetPtr<Kvo::SFX> onAchievementUnlockedSFX;

    AudioMixerGroup resultScreenAMG;
    std::vector<AssetPtr<Kvo::SFX>> resultStarReached;
    AssetPtr<Kvo::SFX> resultObjectiveReached;
    std::vector<AssetPtr<Kvo::SFX>> resultVoices;

    AudioMixerGroup compoundAMG;
    AssetPtr<Kvo::SFX> compoundPopsSFX;
    AssetPtr<Kvo::SFX> compoundMergeSFX;

    AudioMixerGroup trayAMG;
    AssetPtr<Kvo::SFX> itemArrivedOnTraySFX;
    AssetPtr<Kvo::SFX> removeItemFromTraySFX;
    AssetPtr<Kvo::SFX> trayFullSFX;

    AudioMixerGroup miniGameAMG;
    AssetPtr<Kvo::SFX> miniGameCompletedSFX;
    AssetPtr<Kvo::SFX> miniGameFailedSFX;
    AssetPtr<Kvo::SFX> miniGameCorrectSFX;
    AssetPtr<Kvo::SFX> miniGameIncorrectSFX;
    AssetPtr<Kvo::SFX> mousePopsSFX;
    AssetPtr<Kvo::SFX> mouseCatchedSFX;
    AssetPtr<Kvo::SFX> simpleGamePopsSFX;
    AssetPtr<Kvo::SFX> simpleGameCompletedSFX;

    AudioMixerGroup customerAMG;
    AssetPtr<Kvo::SFX> customerBalloonPopUpSFX;
    AssetPtr<Kvo::SFX> customerBecomesGoldenSFX;
    AssetPtr<Kvo::SFX> customerMoodIncreasedSFX;
    AssetPtr<Kvo::SFX> customerMoodDecreasedSFX;
    AssetPtr<Kvo::SFX> customerSpawnSFX;
    AssetPtr<Kvo::SFX> customerLeavesAngrySFX;

    AudioMixerGroup stationAMG;
    AssetPtr<Kvo::SFX> sendStationErrorSFX;

    AudioMixerGroup worldMapAMG;
    AssetPtr<Kvo::SFX> mapFirstStarSFX;
    AssetPtr<Kvo::SFX> mapSecondStarSFX;
    AssetPtr<Kvo::SFX> mapThirdSFX;
    AssetPtr<Kvo::SFX> noStockSFX;
    AssetPtr<Kvo::SFX> flyingProductSFX;
    AssetPtr<Kvo::SFX> genericButtonClickedSFX;
    AssetPtr<Kvo::SFX> shopPurchaseSFX;

    AudioMixerGroup checkoutVoiceAMG;
    std::vector<AssetPtr<Kvo::SFX>> comboCheckoutVoiceSFX;
    std::vector<AssetPtr<Kvo::SFX>> comboCheckoutSFX;

    AudioMixerGroup timelineSFXAMG;

    AssetPtr<Kvo::Music> endOfServiceMusic;
    AssetPtr<Kvo::SFX> startOfServiceMusic;
    AssetPtr<Kvo::Music> enteringShopMusic;
    AssetPtr<Kvo::Music> dayEndSuccessMusic;
    AssetPtr<Kvo::Music> dayEndFailedMusic;

private:
    Kvo::TextKey swapCustomersMessage = "CUSTOMERS SWAPPED!";
    std::vector<Kvo::TextKey> checkoutComboText;
    std::vector<int> checkoutComboScore;
    std::vector<Kvo::TextKey> serviceChainComboText;
    std::vector<int> serviceChainComboScore;
    std::vector<AssetPtr<Sprite>> stockSprite;
};
