#pragma once

#include <string>

#include "Scripts/Stations/ServiceResult.h"

class Customer;

/// A game that a service can end with: a full-screen mini-game or a gesture game over the station.
class ResultGame : public Asset {
public:
    /// The most hearts that it can give.
    virtual int GetMaxMoodGain() const = 0;
};

/// What a service with a game produces. It can't start the game by itself, since a game needs its
/// passenger: StartGameWithClient does that.
struct StartGame : ServiceResult {
    static void Describe(Schema<StartGame>& schema);

    std::string ToString() const override;
    void Execute() const override;
    int GetMaxMoodGain() const override;

    AssetPtr<ResultGame> gameTemplate;  // may be none: then the service is one without a game
};

/// A service's game, bound to the passenger it is played for. The passenger's state keeps it for the length
/// of the service.
struct StartGameWithClient {
    void Execute() const;

    const StartGame* gameToStart = nullptr;  // lives as long as the service asset
    Ref<Customer> customer;
};
