/*
 * Describes the game's shared settings to the schema and answers lookups in those that are lists.
 * Combo texts, combo scores and stock sprites all go through EntryFor, which turns a count into a
 * list position and holds on to the last entry for high counts. TextFor adds localization on top
 * of it. Gesture templates are searched by type instead, and a missing one is an error and not an
 * empty result. Other code, such as the tray's, reads the plain fields directly through Get().
 */
#include "Scripts/GameParameters/GameParameters.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Framework/Localization/Localization.h"
#include "Scripts/Characters/CharacterAssets.h"
#include "Scripts/Gestures/BaseGesture.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/MiniGames/Framework/MiniGameTopBar_UI.h"
#include "Scripts/Objectives/WorkGauge.h"

namespace {

/// The entry for a count, in a list whose first entry is for the count `first`.
template <class T>
T EntryFor(int count, int first, const std::vector<T>& list) {
    // The default value of T stands for "nothing here": 0 for a score, an empty key for a text, an
    // unset pointer for a sprite. The test for an empty list also protects the last line, where
    // size() - 1 would wrap round to a huge number and let the index through.
    if (count < first || list.empty()) return {};
    // Widened before subtracting, because the difference may not fit an int: a count of 2147483647
    // with a first of -1 gives 2147483648. The check above has ruled out a negative result, so the
    // change to unsigned keeps the value.
    const auto index = static_cast<std::uint64_t>(std::int64_t{count} - first);
    // Counts past the end share the last entry. With first at 2 and the list 50, 100, 200, a count
    // of 3 has index 1 and gives 100, while a count of 9 has index 7, is held to 2 and gives 200.
    return list[std::min<std::uint64_t>(index, list.size() - 1)];
}

/// The localized text of the entry; none for too short a combo.
std::string TextFor(int count, int first, const std::vector<Kvo::TextKey>& list) {
    // An empty key comes back both for a count below first and for an entry that was itself left
    // empty, so a single combo in the middle of a list can go without a text.
    const Kvo::TextKey key = EntryFor(count, first, list);
    // The empty key stops here and is not passed to Localize, so callers can take an empty string
    // to mean that there is nothing to show.
    return key.empty() ? std::string() : Kvo::Localization::Localize(key);
}

}  // namespace

ENGINE_REGISTER(GameParameters);

AssetPtr<Sprite> GameParameters::spriteForStock(int stock) const {
    // Without the clamp a negative stock would fall below the first entry and get no sprite; with
    // it, -2 shows the same sprite as 0. A stock beyond the list shows the last one, so with four
    // sprites 3 and 10 look alike.
    return EntryFor(std::max(stock, 0), 0, stockSprite);
}

std::string GameParameters::TextForCheckoutCombo(int combo) const {
    // The first text belongs to the combo that equals checkoutComboStartsOnClient. With that at 3,
    // combos 1 and 2 have no text, 3 takes entry 0 and 4 takes entry 1.
    return TextFor(combo, checkoutComboStartsOnClient, checkoutComboText);
}

int GameParameters::ScoreForCheckoutCombo(int combo) const {
    // Starts at the same combo as the text, but is held to the length of its own list. With three
    // texts and five scores, the text stops changing two combos before the score does.
    return EntryFor(combo, checkoutComboStartsOnClient, checkoutComboScore);
}

std::string GameParameters::TextForServiceChaiCombo(int combo) const {
    // A service chain has no setting for its start: combo 1 already takes the first entry, and 0
    // has none.
    return TextFor(combo, 1, serviceChainComboText);
}

int GameParameters::ScoreForServiceChainCombo(int combo) const {
    // With the scores 10 and 20, combo 0 gives 0, combo 1 gives 10, and combo 2 and all later ones
    // give 20.
    return EntryFor(combo, 1, serviceChainComboScore);
}

std::string GameParameters::GetSwapCustomerMessage() const {
    // Localized on each call and not stored, so the result follows whatever Localize returns at
    // that moment.
    return Kvo::Localization::Localize(swapCustomersMessage);
}

Ref<BaseGesture> GameParameters::GetTemplateForGesture(GestureType paramGestureType) {
    // Searched from the front, so if two rows have the same type the first one wins and the other
    // is never reached. The template is returned as the row holds it, without a check that it is
    // set.
    for (const GestureTemplate& row : Get().templatesForGestureTypes) {
        if (row.type == paramGestureType) return row.templateForType;
    }
    // Reached when no row matches, which includes an empty table. Callers get an exception that
    // names the type and not an empty reference, so a new GestureType needs its row before
    // anything asks for it.
    throw std::runtime_error(fmt::format("No prefab for gesture type found {}", ToString(paramGestureType)));
}

// Describes one row of templatesForGestureTypes, the table that GetTemplateForGesture searches.
void GestureTemplate::Describe(Schema<GestureTemplate>& schema) {
    schema.Field("type", &GestureTemplate::type).Field("templateForType", &GestureTemplate::templateForType);
}

// Ties each name to the member that has the same name. The compiler checks the member pointer but
// not the string, so a misspelt name still builds; when a member is renamed or added, both halves
// of its entry have to be kept in step by hand.
void GameParameters::Describe(Schema<GameParameters>& schema) {
    // Some entries depend on each other. Changing checkoutComboStartsOnClient from 2 to 3 moves
    // every checkout text and score one combo later. The tray reads trayItemUImoveDownDuration and
    // trayItemUIremoveDuration as milliseconds, and a longer removal also delays the slide that
    // follows it.
    schema.Field("layersToProject", &GameParameters::layersToProject)
        .Field("defaultWork", &GameParameters::defaultWork)
        .Field("DefaultCharacterParameters", &GameParameters::DefaultCharacterParameters)
        .Field("defaultCharacterZSize", &GameParameters::defaultCharacterZSize)
        .Field("mouthMoveSpeedRatio", &GameParameters::mouthMoveSpeedRatio)
        .Field("adsNetworkErrorTitle", &GameParameters::adsNetworkErrorTitle)
        .Field("adsNetworkErrorMessage", &GameParameters::adsNetworkErrorMessage)
        .Field("adsNetworkErrorAlternativeTitle", &GameParameters::adsNetworkErrorAlternativeTitle)
        .Field("adsNetworkErrorAlternativeMessage", &GameParameters::adsNetworkErrorAlternativeMessage)
        .Field("timeForQuickAssign", &GameParameters::timeForQuickAssign)
        .Field("quickAssignPoints", &GameParameters::quickAssignPoints)
        .Field("heartPoints", &GameParameters::heartPoints)
        .Field("oneHeartCheckoutDuration", &GameParameters::oneHeartCheckoutDuration)
        .Field("checkoutComboStartsOnClient", &GameParameters::checkoutComboStartsOnClient)
        .Field("swapCustomersPoints", &GameParameters::swapCustomersPoints)
        .Field("scoreForFindingMouse", &GameParameters::scoreForFindingMouse)
        .Field("scoreForFindingMole", &GameParameters::scoreForFindingMole)
        .Field("heartCountWhenMouseFound", &GameParameters::heartCountWhenMouseFound)
        .Field("extraScoreForFullBar", &GameParameters::extraScoreForFullBar)
        .Field("moneyForEachStarReached", &GameParameters::moneyForEachStarReached)
        .Field("challengeScoreSpeed", &GameParameters::challengeScoreSpeed)
        .Field("challengeScoreFactor", &GameParameters::challengeScoreFactor)
        .Field("delayBeforeEndOfShiftPopup", &GameParameters::delayBeforeEndOfShiftPopup)
        .Field("quickAssignMessage", &GameParameters::quickAssignMessage)
        .Field("quickServiceMessage", &GameParameters::quickServiceMessage)
        .Field("quickActionMessage", &GameParameters::quickActionMessage)
        .Field("maxMoodGainForBasicService", &GameParameters::maxMoodGainForBasicService)
        .Field("maxMoodGainForSimpleGame", &GameParameters::maxMoodGainForSimpleGame)
        .Field("maxMoodGainForMiniGame", &GameParameters::maxMoodGainForMiniGame)
        .Field("maxMoodGainForSelfTreatment", &GameParameters::maxMoodGainForSelfTreatment)
        .Field("angryMoodThreshold", &GameParameters::angryMoodThreshold)
        .Field("happyMoodThreshold", &GameParameters::happyMoodThreshold)
        .Field("heartFXTravelDuration", &GameParameters::heartFXTravelDuration)
        .Field("heartBlinkTimeDuration", &GameParameters::heartBlinkTimeDuration)
        .Field("heartBlinkFlashDuration", &GameParameters::heartBlinkFlashDuration)
        .Field("customerWaitAnimationTriggers", &GameParameters::customerWaitAnimationTriggers)
        .Field("trayItemUIPreviewColor", &GameParameters::trayItemUIPreviewColor)
        .Field("trayItemUImoveDownDuration", &GameParameters::trayItemUImoveDownDuration)
        .Field("trayItemUIremoveDuration", &GameParameters::trayItemUIremoveDuration)
        .Field("lootToTrayTravelDuration", &GameParameters::lootToTrayTravelDuration)
        .Field("productButtonNotAvailableColor", &GameParameters::productButtonNotAvailableColor)
        .Field("itemButtonScaleOnPressed", &GameParameters::itemButtonScaleOnPressed)
        .Field("defaultFillColor", &GameParameters::defaultFillColor)
        .Field("miniGameFillColor", &GameParameters::miniGameFillColor)
        .Field("simpleGameFillColor", &GameParameters::simpleGameFillColor)
        .Field("errorBlinkColor", &GameParameters::errorBlinkColor)
        .Field("numberOfBlinks", &GameParameters::numberOfBlinks)
        .Field("oneBlinkDuration", &GameParameters::oneBlinkDuration)
        .Field("materialHighlightEmission", &GameParameters::materialHighlightEmission)
        .Field("materialHighlightFadeSpeed", &GameParameters::materialHighlightFadeSpeed)
        .Field("materialHighlightOneBlinkDuration", &GameParameters::materialHighlightOneBlinkDuration)
        .Field("materialErrorBlinkColor", &GameParameters::materialErrorBlinkColor)
        .Field("materialErrorNumberOfBlinks", &GameParameters::materialErrorNumberOfBlinks)
        .Field("materialErrorOneBlinkDuration", &GameParameters::materialErrorOneBlinkDuration)
        .Field("restockHintAppearanceDelay", &GameParameters::restockHintAppearanceDelay)
        .Field("stationAskedHintAppearanceDelay", &GameParameters::stationAskedHintAppearanceDelay)
        .Field("productAskedHintAppearanceDelay", &GameParameters::productAskedHintAppearanceDelay)
        .Field("firstLevelProductAskedHintAppearanceDelay",
               &GameParameters::firstLevelProductAskedHintAppearanceDelay)
        .Field("firstLevelStationAskedHintAppearanceDelay",
               &GameParameters::firstLevelStationAskedHintAppearanceDelay)
        .Field("workGauge", &GameParameters::workGauge)
        .Field("minigameTopbar", &GameParameters::minigameTopbar)
        .Field("templatesForGestureTypes", &GameParameters::templatesForGestureTypes)
        .Field("objectiveAMG", &GameParameters::objectiveAMG)
        .Field("objectiveCompletedSFX", &GameParameters::objectiveCompletedSFX)
        .Field("objectiveFailedSFX", &GameParameters::objectiveFailedSFX)
        .Field("objectiveProgressSFX", &GameParameters::objectiveProgressSFX)
        .Field("scoreAMG", &GameParameters::scoreAMG)
        .Field("heartFliesToGUISFX", &GameParameters::heartFliesToGUISFX)
        .Field("onBonusSFX", &GameParameters::onBonusSFX)
        .Field("onQuickAssignSFX", &GameParameters::onQuickAssignSFX)
        .Field("onSwapSFX", &GameParameters::onSwapSFX)
        .Field("onAchievementUnlockedSFX", &GameParameters::onAchievementUnlockedSFX)
        .Field("resultScreenAMG", &GameParameters::resultScreenAMG)
        .Field("resultStarReached", &GameParameters::resultStarReached)
        .Field("resultObjectiveReached", &GameParameters::resultObjectiveReached)
        .Field("resultVoices", &GameParameters::resultVoices)
        .Field("compoundAMG", &GameParameters::compoundAMG)
        .Field("compoundPopsSFX", &GameParameters::compoundPopsSFX)
        .Field("compoundMergeSFX", &GameParameters::compoundMergeSFX)
        .Field("trayAMG", &GameParameters::trayAMG)
        .Field("itemArrivedOnTraySFX", &GameParameters::itemArrivedOnTraySFX)
        .Field("removeItemFromTraySFX", &GameParameters::removeItemFromTraySFX)
        .Field("trayFullSFX", &GameParameters::trayFullSFX)
        .Field("miniGameAMG", &GameParameters::miniGameAMG)
        .Field("miniGameCompletedSFX", &GameParameters::miniGameCompletedSFX)
        .Field("miniGameFailedSFX", &GameParameters::miniGameFailedSFX)
        .Field("miniGameCorrectSFX", &GameParameters::miniGameCorrectSFX)
        .Field("miniGameIncorrectSFX", &GameParameters::miniGameIncorrectSFX)
        .Field("mousePopsSFX", &GameParameters::mousePopsSFX)
        .Field("mouseCatchedSFX", &GameParameters::mouseCatchedSFX)
        .Field("simpleGamePopsSFX", &GameParameters::simpleGamePopsSFX)
        .Field("simpleGameCompletedSFX", &GameParameters::simpleGameCompletedSFX)
        .Field("customerAMG", &GameParameters::customerAMG)
        .Field("customerBalloonPopUpSFX", &GameParameters::customerBalloonPopUpSFX)
        .Field("customerBecomesGoldenSFX", &GameParameters::customerBecomesGoldenSFX)
        .Field("customerMoodIncreasedSFX", &GameParameters::customerMoodIncreasedSFX)
        .Field("customerMoodDecreasedSFX", &GameParameters::customerMoodDecreasedSFX)
        .Field("customerSpawnSFX", &GameParameters::customerSpawnSFX)
        .Field("customerLeavesAngrySFX", &GameParameters::customerLeavesAngrySFX)
        .Field("stationAMG", &GameParameters::stationAMG)
        .Field("sendStationErrorSFX", &GameParameters::sendStationErrorSFX)
        .Field("worldMapAMG", &GameParameters::worldMapAMG)
        .Field("mapFirstStarSFX", &GameParameters::mapFirstStarSFX)
        .Field("mapSecondStarSFX", &GameParameters::mapSecondStarSFX)
        .Field("mapThirdSFX", &GameParameters::mapThirdSFX)
        .Field("noStockSFX", &GameParameters::noStockSFX)
        .Field("flyingProductSFX", &GameParameters::flyingProductSFX)
        .Field("genericButtonClickedSFX", &GameParameters::genericButtonClickedSFX)
        .Field("shopPurchaseSFX", &GameParameters::shopPurchaseSFX)
        .Field("checkoutVoiceAMG", &GameParameters::checkoutVoiceAMG)
        .Field("comboCheckoutVoiceSFX", &GameParameters::comboCheckoutVoiceSFX)
        .Field("comboCheckoutSFX", &GameParameters::comboCheckoutSFX)
        .Field("timelineSFXAMG", &GameParameters::timelineSFXAMG)
        .Field("endOfServiceMusic", &GameParameters::endOfServiceMusic)
        .Field("startOfServiceMusic", &GameParameters::startOfServiceMusic)
        .Field("enteringShopMusic", &GameParameters::enteringShopMusic)
        .Field("dayEndSuccessMusic", &GameParameters::dayEndSuccessMusic)
        .Field("dayEndFailedMusic", &GameParameters::dayEndFailedMusic)
        .Field("swapCustomersMessage", &GameParameters::swapCustomersMessage)
        .Field("checkoutComboText", &GameParameters::checkoutComboText)
        .Field("checkoutComboScore", &GameParameters::checkoutComboScore)
        .Field("serviceChainComboText", &GameParameters::serviceChainComboText)
        .Field("serviceChainComboScore", &GameParameters::serviceChainComboScore)
        .Field("stockSprite", &GameParameters::stockSprite)
        .Field("luggages", &GameParameters::luggages);
}
