/*
 * Loads the lounge and listens: half a second of silence first, so that the sound heard after the
 * tap can only have come from the tap.
 */
#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Support/Hearing.h"

namespace Engine {
namespace {

/// What tests/playthroughs/Lounge.play can't tell, having no ears.
class Lounge : public HearingTest {
protected:
    Lounge() : HearingTest({Built("fixture")}) {}
};

TEST_F(Lounge, TheButtonSounds) {
    Scenes::Load("Lounge/Lounge");
    EXPECT_LT(Listen(0.5f).Peak(), 0.001f);
    Global<InputQueue>().Tap(Get<Transform>("Notice/Button").Position());
    EXPECT_GT(Listen(0.5f).Peak(), 0.05f);
}

}  // namespace
}  // namespace Engine
