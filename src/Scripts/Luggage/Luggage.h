#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Prelude.h"

class Customer;
class CustomerConstraint;
class MiniGame;
class MovingLuggage;

/// One kind of luggage: the model that a passenger carries, the one that rides the belt, and the one that
/// each game about luggage shows.
class Luggage : public Asset {
public:
    /// The model that a game shows, known by the game's name.
    struct MiniGameRepresentation {
        static void Describe(Schema<MiniGameRepresentation>& schema);

        std::string miniGameRef;
        Ref<GameObject> representationTemplate;  // "template" in data
    };

    static void Describe(Schema<Luggage>& schema);

    /// None without a model.
    Ref<GameObject> InstantiateForGameIn3D(Ref<Transform> parent) const;
    /// None without a model.
    Ref<MovingLuggage> InstantiateForConveyor(Ref<Transform> parent) const;

    /// The model of the first representation for the game of that name. Without one, it tells the
    /// developer in a dialog and gives none.
    Ref<GameObject> InstantiateForMiniGame(Ref<Transform> parent, std::string_view miniGameName) const;
    /// The bag that a game about luggage shows under that parent: the passenger's, or `withoutPassenger`
    /// when the game is played without one (challenges, cheats). None, with an error, when there is no such
    /// bag: the game then has nothing to play.
    static Ref<GameObject> InstantiateBagForMiniGame(const MiniGame& game, const Ref<Customer>& customer,
                                                     const AssetPtr<Luggage>& withoutPassenger,
                                                     Ref<Transform> parent);

    AssetPtr<CustomerConstraint> luggageType;  // its category, for the designer only
    Ref<GameObject> template3D;
    Ref<MovingLuggage> templateConveyor;
    std::vector<MiniGameRepresentation> miniGames;
};
