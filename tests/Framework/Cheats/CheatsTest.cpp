/*
 * Checks which methods become cheats, how their labels and shortcuts come out, and how long cheat
 * messages last. The first two tests put a settings file or a made-up assembly in place before
 * they read the list from CheatSettings, and find their cheats in it by label. The last one works
 * on CheatMessages alone and moves time forward by hand.
 */
#include "Framework/Cheats/CheatMessages.h"
#include "Framework/Cheats/CheatSettings.h"
#include "Support/EngineTest.h"
#include "Support/LoadedAssembly.h"

namespace Kvo {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Cheats : public EngineTest {};

const CheatInfo& Named(std::string_view name) {
    const auto& cheats = CheatSettings::CheatInfos();
    // The projection compares labels, so of two cheats with one label the earlier in the list is
    // found.
    const auto cheat = std::ranges::find(cheats, name, [](const auto& cheat) { return cheat->label; });
    if (cheat == cheats.end()) throw std::out_of_range(std::string(name));
    return **cheat;
}

TEST_F(Cheats, ADeclaredCheatIsFoundWithItsShortcutAndItsLiveLabel) {
    Write("CheatSettings.yaml", "{ type: CheatSettings, cheatShortcuts: [{ key: T, name: SetTimeScale }] }");
    const CheatInfo& cheat = Named("SetTimeScale");
    // Addresses are compared: the shortcut must refer to the very entry in the list, not to an
    // equal copy.
    EXPECT_EQ(CheatSettings::Get().cheatShortcuts[0].cheatInfo.lock().get(), &cheat);
    EXPECT_EQ(cheat.content, "SetTimeScale<color=#0000FFFF><size=8>(T)</size></color>");
    cheat.method->invoke(std::array{std::any(2.5f)});
    // The text in content was made without a speed; GetContent() adds the current one, here the
    // 2.5 just set.
    EXPECT_THAT(cheat.GetContent(), testing::AllOf(HasSubstr("(x2.5)"), HasSubstr("(T)")));
    EXPECT_EQ(Named("ResetTime").cheatShortcut, nullptr);
}

void Unmarked() {}
void Marked() {}
std::string Label() {
    return "labelled";
}

TEST_F(Cheats, OnlyTheGamesMarkedMethodsAreCheatsInTheOrderEachTypeDeclaresThem) {
    const CheatFunctionAttribute inGame{.category = CheatCategory::InGame, .autoClose = true};
    const CheatFunctionAttribute labelled{.category = CheatCategory::Data, .CustomMenuDisplay = Label};
    // One label that the framework already uses, one method without an attribute, and one with two
    // attributes.
    const LoadedAssembly game{
        {"Game.Test",
         {DeclaredType("Copycat", {StaticMethod::Of("ResetTime", &Marked, {inGame}),
                                   StaticMethod::Of("Unmarked", &Unmarked, {}),
                                   StaticMethod::Of("Twice", &Marked, {labelled, inGame})})}}};
    // Marked just like the methods above, so only its assembly can keep it off the list.
    const LoadedAssembly tools{
        {"Tools", {DeclaredType("Outsider", {StaticMethod::Of("Outside", &Marked, {inGame})})}}};

    const auto& cheats = CheatSettings::CheatInfos();
    std::vector<std::string> found;
    for (const auto& cheat : cheats) found.push_back(cheat->method->declaringType + "." + cheat->label);
    EXPECT_THAT(found, testing::IsSupersetOf({"TimeScale.SpeedUpTime", "LevelScheduler.ToggleIntros",
                                              "Copycat.ResetTime", "Copycat.Twice"}));
    EXPECT_THAT(found,
                testing::Not(testing::Contains(testing::AnyOf("Copycat.Unmarked", "Outsider.Outside"))));
    // The names stand in the same order as the cheats, so a position found here also serves as an
    // index into cheats.
    const auto at = [&](std::string_view name) { return std::ranges::find(found, name) - found.begin(); };
    EXPECT_LT(at("TimeScale.SpeedUpTime"), at("TimeScale.SlowDownTime"));
    EXPECT_LT(at("TimeScale.SlowDownTime"), at("TimeScale.SetTimeScale"));
    EXPECT_LT(at("Copycat.ResetTime"), at("Copycat.Twice"));

    const CheatInfo& twice = *cheats[at("Copycat.Twice")];
    // The first of the two attributes counts: the second would give InGame and close the menu.
    EXPECT_EQ(twice.category, CheatCategory::Data);
    EXPECT_FALSE(twice.autoCloseMenu);
    EXPECT_EQ(twice.GetContent(), "labelled");

    // The framework's cheat comes first, so it is the one that runs by its name.
    EXPECT_EQ(Named("ResetTime").method->declaringType, "TimeScale");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Duplicated cheat named ResetTime in classes TimeScale and Copycat and "));
}

TEST_F(Cheats, MessagesExpireOnRealTimeEvenIfNothingDrawsThem) {
    // A scale of 0 stops scaled time, so only a clock that ignores the scale can end a message.
    Time::SetScale(0);
    CheatMessages::Append("short");
    CheatMessages::Display("long", 30);
    CheatMessages::Append("and longer");
    // Six seconds outlast the default time of "short" but not the 30 given to "long", to which the
    // second Append joined its words.
    StepSeconds(6);
    CheatMessages::Display("new");
    const auto text = &CheatMessages::CheatMessage::text;
    EXPECT_THAT(CheatMessages::Messages(), ElementsAre(Field(text, "long and longer"), Field(text, "new")));
}

}  // namespace
}  // namespace Kvo
