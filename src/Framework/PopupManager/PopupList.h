#pragma once

#include <vector>

#include "Framework/Core/ScenePath.h"

namespace Kvo {

class BasePopupDialog;
class PopupBaseWindow;
class TextInputDialog;
class UI_Blocker;

/// The game's popup templates. Pop those of the game's own classes as what they are, so that no other
/// popup is reused in their place: `PopWindow(popupList()->pauseMenu.As<PauseMenu>())`.
class PopupList : public Asset {
public:
    static void Describe(Schema<PopupList>& schema);

    Ref<UI_Blocker> Blocker;
    std::vector<ScenePath> popupScenes;
    Ref<PopupBaseWindow> pauseMenu;
    Ref<PopupBaseWindow> endOfShiftPopup;
    Ref<PopupBaseWindow> endOfChallengePopup;
    Ref<PopupBaseWindow> buyUpgradePopup;
    Ref<PopupBaseWindow> worldMapLevelPopup;
    Ref<PopupBaseWindow> worldMapChallengePopup;
    Ref<BasePopupDialog> dialogPopup;
    Ref<PopupBaseWindow> TrophyRoomPurchasePopup;
    Ref<TextInputDialog> inputPopup;
    Ref<PopupBaseWindow> surveyPopup;
    Ref<PopupBaseWindow> mainMenuWindow;
    Ref<PopupBaseWindow> creditsWindow;
    Ref<PopupBaseWindow> profileWindow;
    Ref<PopupBaseWindow> languageWindow;
};

}  // namespace Kvo
