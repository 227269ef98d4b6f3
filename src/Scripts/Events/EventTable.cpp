// The table needs a component's or an asset's definition to let data pass one: include it here.
#include "Framework/EventSystem/DescribeEvent.h"
#include "Framework/EventSystem/EventHolderHelper.h"
#include "Framework/Motion/CameraShaker.h"
#include "Framework/PopupManager/PopupBaseWindow.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/FindTheMouseGame/FindTheMouseGame.h"
#include "Scripts/GameBar/TrayItemUI.h"
#include "Scripts/Gestures/BaseGesture.h"
#include "Scripts/Gestures/SimpleGame.h"
#include "Scripts/Levels/Location.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"
#include "Scripts/Objectives/BaseObjective.h"
#include "Scripts/Products/CompoundAssembler.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/IngredientButton.h"
#include "Scripts/Products/ProductButton.h"
#include "Scripts/Products/RestockButton.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Stations/ServiceResult.h"
#include "Scripts/Stations/Station.h"
#include "Scripts/WorldMap/WorldMapDayButton_UI.h"

namespace Kvo {

// Expands the same list that declares the fields of EventHolder, so a new entry there gets both
// its field and its description, in the same order. An entry named heroMistake becomes
// DescribeEvent("heroMistake", &EventHolder::heroMistake).
std::span<const EventInfo> EventHolderHelper::EventInfos() {
    // Built on the first call and kept until the program ends; later calls reuse it.
    static const EventInfo events[] = {
#define GAME_EVENT(Event, name) DescribeEvent(#name, &EventHolder::name),
#include "Scripts/Events/EventList.inc"
#undef GAME_EVENT
    };
    // The span owns nothing, but it views the static array, so a caller may keep it after this
    // returns.
    return events;
}

}  // namespace Kvo
