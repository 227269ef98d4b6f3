/*
 * Puts the localized instruction text on a mini-game's tutorial overlay, choosing the wording by
 * input device.
 */
#include "Scripts/MiniGames/Framework/MinigameTutorial.h"

#include "Engine/Input/Input.h"
#include "Framework/Localization/Localization.h"

ENGINE_REGISTER(MinigameTutorial);

void MinigameTutorial::Describe(Schema<MinigameTutorial>& schema) {
    schema.Field("message", &MinigameTutorial::message);
}

void MinigameTutorial::Init(std::string key, bool mouseAndFingerControls) {
    if (mouseAndFingerControls && !Input::IsTouch()) key += "_PC";
    // Without a text component nothing is looked up.
    if (message) message->SetText(Kvo::Localization::Localize(key));
}
