/*
 * Checks small helpers of the framework's core: components that switch things on and off by rule,
 * attributes that decide whether a field is shown, and the core log. Scenes come from YAML text
 * and are looked at by object name. What the helpers log is taken and compared, since several of
 * them report a failure that way instead of throwing.
 */
#include "Engine/Rendering/Camera.h"
#include "Framework/Core/ActionHelper.h"
#include "Framework/Core/ActivationRules.h"
#include "Framework/Core/CoreDebug.h"
#include "Framework/Core/InspectorAttributes.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

// Its methods stand for three kinds of answer: a plain no, an exception, and no value at all.
struct Gate : Described {
    static void Describe(Schema<Gate>& schema) {
        schema.Method("IsOpen", &Gate::IsOpen).Method("Jam", &Gate::Jam).Method("Shut", &Gate::Shut);
    }
    bool IsOpen() { return false; }
    bool Jam() { throw std::runtime_error("stuck"); }
    void Shut() {}
};
// An object of another class than the one the attribute is asked about, and without the method.
struct Wall : Described {};
ENGINE_REGISTER(Gate);

using CoreTest = EngineTest;

TEST_F(CoreTest, AFallbackStepsBackWhileAnotherOfItsClassIsLoaded) {
    LoadScene(R"(
- { name: Spare, Camera: , FallbackComponent: { componentsToManage: [".:Camera"] } }
- { name: Real, Camera: })");
    Step();
    EXPECT_FALSE(Get<Camera>("Spare").IsEnabled());
    DestroyImmediate(FindObject("Real"));
    Step();
    EXPECT_TRUE(Get<Camera>("Spare").IsEnabled());
}

TEST_F(CoreTest, ObjectsSwitchThemselvesOffByRule) {
    LoadScene(R"(
- { name: PhonesOnly, PlatformActivation: { platforms: [Android, IOS], activate: true } }
- { name: NotOnPhones, PlatformActivation: { platforms: [Android, IOS] } }
- { name: Hidden, AutoDeactivation: })");
    // FindObject passes over inactive objects, so an empty result means switched off. The tests
    // run on neither listed platform.
    EXPECT_FALSE(FindObject("PhonesOnly"));
    EXPECT_TRUE(FindObject("NotOnPhones"));
    EXPECT_FALSE(FindObject("Hidden"));
}

TEST_F(CoreTest, AFieldIsHiddenOnlyByASwitchThatExistsAndIsOff) {
    LoadScene("- { name: A, Camera: { enabled: false } }");
    // The result says whether the field is shown. A name that fits no switch leaves it visible.
    EXPECT_FALSE(ConditionalHideAttribute{"enabled"}.GetConditionalHideAttributeResult(Get<Camera>("A")));
    EXPECT_TRUE(ConditionalHideAttribute{"nothing"}.GetConditionalHideAttributeResult(Get<Camera>("A")));
}

TEST_F(CoreTest, AFieldIsHiddenOnlyByAMethodOfItsObjectThatSaysSo) {
    Gate gate;
    Wall wall;
    // Method name, source of the object, whether the field is shown, and how many errors are
    // logged. Only a method that is found, runs and returns false hides the field.
    const std::tuple<const char*, std::function<Described*()>, bool, int> cases[] = {
        {"", [&] { return &gate; }, true, 0},
        {"Missing", [&] { return &gate; }, true, 0},
        {"IsOpen", nullptr, true, 0},
        {"IsOpen", [] { return nullptr; }, true, 0},
        {"IsOpen", [&] { return &wall; }, true, 0},
        {"IsOpen", [&] { return &gate; }, false, 0},
        {"Jam", [&] { return &gate; }, true, 1},
        {"Shut", [&] { return &gate; }, true, 1},
    };
    for (const auto& [method, instance, shown, errors] : cases) {
        const ConditionalHideFunctionAttribute attribute{method};
        EXPECT_EQ(attribute.GetConditionalHideAttributeResult(TypeOf<Gate>(), instance), shown) << method;
        // Taking the errors also empties the list, so each row counts its own.
        EXPECT_EQ(TakeErrors().size(), errors) << method;
    }
}

TEST_F(CoreTest, TheCoreLogReachesTheEnginesUntilItIsUnset) {
    const auto report = ActionHelper::CreateAction<int>(
        "gate ", [](const auto& msg, const auto& value) { Core::CoreDebug::LogWarning(msg + value); });
    report(7);
    // With no function set, a warning is dropped quietly, so report(8) leaves no trace.
    Core::CoreDebug::Get().LogWarningFunction = nullptr;
    report(8);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("gate 7"));
}

}  // namespace
}  // namespace Kvo
