#include "Framework/Cheats/CheatMessages.h"
#include "Framework/Cheats/CheatSettings.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Cheats : public EngineTest {};

TEST_F(Cheats, ADeclaredCheatIsFoundWithItsShortcutAndItsLiveLabel) {
    Write("CheatSettings.yaml", "{ type: CheatSettings, cheatShortcuts: [{ key: T, name: SetTimeScale }] }");
    const auto& cheats = CheatSettings::CheatInfos();
    const auto cheat = std::ranges::find(cheats, "SetTimeScale", &CheatInfo::label);
    ASSERT_NE(cheat, cheats.end());
    cheat->method->invoke(std::array{std::any(2.5f)});
    EXPECT_THAT(cheat->GetContent(), testing::AllOf(HasSubstr("(x2.5)"), HasSubstr("(T)")));
}

TEST_F(Cheats, TwoOfOneNameAreReported) {
    DeclaredCheats().push_back({.declaringType = "Copycat", .name = "ResetTime"});
    CheatSettings::CheatInfos();
    DeclaredCheats().pop_back();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Duplicated cheat named ResetTime in classes TimeScale and Copycat and "));
}

TEST_F(Cheats, MessagesExpireOnRealTimeEvenIfNothingDrawsThem) {
    Time::SetScale(0);
    CheatMessages::Append("short");
    CheatMessages::Display("long", 30);
    CheatMessages::Append("and longer");
    StepSeconds(6);
    CheatMessages::Display("new");
    const auto text = &CheatMessages::CheatMessage::text;
    EXPECT_THAT(CheatMessages::Messages(), ElementsAre(Field(text, "long and longer"), Field(text, "new")));
}

}  // namespace
}  // namespace Kvo
