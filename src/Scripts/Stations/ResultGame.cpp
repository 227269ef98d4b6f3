/*
 * Starts the game that ends a service, once it is bound to a passenger. StartGame holds the
 * template and answers for its hearts, while StartGameWithClient adds the customer and picks the
 * launcher by the template's actual type.
 */
#include "Scripts/Stations/ResultGame.h"

#include "Scripts/Gestures/CustomerSimpleGameDataProvider.h"
#include "Scripts/Gestures/SimpleGame.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"

ENGINE_REGISTER(StartGame);

void StartGame::Describe(Schema<StartGame>& schema) {
    schema.Field("gameTemplate", &StartGame::gameTemplate);
}

std::string StartGame::ToString() const {
    return "Start game" + (gameTemplate ? gameTemplate->Name() : std::string());
}

void StartGame::Execute() const {
    Log::Error("you can't Execute a StartGame on its own. Generate a StartGameWithClient");
}

int StartGame::GetMaxMoodGain() const {
    return gameTemplate ? gameTemplate->GetMaxMoodGain() : 0;
}

// Does nothing without a template, or for a game that is neither a MiniGame nor a SimpleGame. A
// new kind of ResultGame needs its own branch here.
void StartGameWithClient::Execute() const {
    if (!gameToStart || !gameToStart->gameTemplate) return;
    const AssetPtr<ResultGame>& game = gameToStart->gameTemplate;
    if (const auto miniGame = std::dynamic_pointer_cast<const MiniGame>(game)) {
        MiniGame::Run(miniGame, customer, false);
    } else if (const auto simpleGame = std::dynamic_pointer_cast<const SimpleGame>(game)) {
        SimpleGame::Play(simpleGame, std::make_shared<CustomerSimpleGameDataProvider>(customer));
    }
}
