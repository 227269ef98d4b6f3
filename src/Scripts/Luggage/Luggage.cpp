/*
 * Makes copies of the models that stand for one kind of luggage: in 3D, on the belt and in
 * mini-games. The templates are only read, and a missing one gives null instead of a copy, so
 * callers must test the result. For a mini-game, the bag is chosen in two steps: first whose
 * luggage it is, then which representation carries the game's name.
 */
#include "Scripts/Luggage/Luggage.h"

#include <algorithm>

#include "Framework/PopupManager/BasePopupDialog.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Customer/CustomerConstraint.h"
#include "Scripts/Luggage/MovingLuggage.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"

ENGINE_REGISTER(Luggage);

void Luggage::MiniGameRepresentation::Describe(Schema<MiniGameRepresentation>& schema) {
    // `template` is a C++ keyword, so the member can't share the name used in the data.
    schema.Field("miniGameRef", &MiniGameRepresentation::miniGameRef)
        .Field("template", &MiniGameRepresentation::representationTemplate);
}

void Luggage::Describe(Schema<Luggage>& schema) {
    schema.Field("luggageType", &Luggage::luggageType)
        .Field("template3D", &Luggage::template3D)
        .Field("templateConveyor", &Luggage::templateConveyor)
        .Field("miniGames", &Luggage::miniGames);
}

Ref<GameObject> Luggage::InstantiateForGameIn3D(Ref<Transform> parent) const {
    return template3D ? Instantiate(*template3D, parent) : nullptr;
}

Ref<MovingLuggage> Luggage::InstantiateForConveyor(Ref<Transform> parent) const {
    return templateConveyor ? Instantiate(*templateConveyor, parent) : nullptr;
}

Ref<GameObject> Luggage::InstantiateForMiniGame(Ref<Transform> parent, std::string_view miniGameName) const {
    const auto found = std::ranges::find(miniGames, miniGameName, &MiniGameRepresentation::miniGameRef);
    // Only the first entry with that name counts. If it has no template, the search ends in the
    // dialog, even when a later entry of the same name has one.
    if (found != miniGames.end() && found->representationTemplate)
        return Instantiate(*found->representationTemplate, parent);
    Kvo::BasePopupDialog::ShowInfo(
        "Error",
        fmt::format("Could not find a luggage representation of {} for minigame {}", Name(), miniGameName));
    return nullptr;
}

Ref<GameObject> Luggage::InstantiateBagForMiniGame(const MiniGame& game, const Ref<Customer>& customer,
                                                   const AssetPtr<Luggage>& withoutPassenger,
                                                   Ref<Transform> parent) {
    // The substitute serves only when there is no passenger. One who carries no luggage does not
    // fall back to it, and the result is then no bag and an error.
    const AssetPtr<Luggage> luggage = customer ? customer->GetLuggage() : withoutPassenger;
    Ref<GameObject> bag;
    if (luggage && parent) bag = luggage->InstantiateForMiniGame(std::move(parent), game.Name());
    if (!bag) {
        // The message names the most exact cause known: the luggage if there was one, else the
        // passenger, else only the game. Missing representations show up twice, in the dialog and
        // in this log.
        Log::Error("Mini-game {} has no bag{}", game.Name(),
                   luggage    ? fmt::format(" of luggage {}", luggage->Name())
                   : customer ? fmt::format(" for {}", customer->GetGameObject().Name())
                              : std::string());
    }
    return bag;
}
