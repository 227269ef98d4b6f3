/*
 * Gives a field name to each member of the asset that PopupManager::popupList loads;
 * PopupManager::GetBlocker copies its shade from there.
 */
#include "Framework/PopupManager/PopupList.h"

#include "Framework/PopupManager/TextInputDialog.h"
#include "Framework/PopupManager/UI_Blocker.h"

namespace Kvo {

ENGINE_REGISTER(PopupList);

void PopupList::Describe(Schema<PopupList>& schema) {
    // The compiler can't check these strings against the members, so renaming a member leaves its
    // string as it was. Blocker and TrophyRoomPurchasePopup begin with a capital in both places,
    // unlike the rest.
    schema.Field("Blocker", &PopupList::Blocker)
        .Field("popupScenes", &PopupList::popupScenes)
        .Field("pauseMenu", &PopupList::pauseMenu)
        .Field("endOfShiftPopup", &PopupList::endOfShiftPopup)
        .Field("endOfChallengePopup", &PopupList::endOfChallengePopup)
        .Field("buyUpgradePopup", &PopupList::buyUpgradePopup)
        .Field("worldMapLevelPopup", &PopupList::worldMapLevelPopup)
        .Field("worldMapChallengePopup", &PopupList::worldMapChallengePopup)
        .Field("dialogPopup", &PopupList::dialogPopup)
        .Field("TrophyRoomPurchasePopup", &PopupList::TrophyRoomPurchasePopup)
        .Field("inputPopup", &PopupList::inputPopup)
        .Field("surveyPopup", &PopupList::surveyPopup)
        .Field("mainMenuWindow", &PopupList::mainMenuWindow)
        .Field("creditsWindow", &PopupList::creditsWindow)
        .Field("profileWindow", &PopupList::profileWindow)
        .Field("languageWindow", &PopupList::languageWindow);
}

}  // namespace Kvo
