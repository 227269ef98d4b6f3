/*
 * Checks small helpers one by one: weighted material parameters, components that switch themselves
 * or their objects off, attributes that hide inspector fields, and the core log. Most tests are
 * tables whose rows run through one loop, with the row's input printed on failure where it helps.
 * Warnings and errors are collected by the fixture and taken by the tests that expect them. The
 * hiding tests find methods by name, so they rely on the small described types declared first.
 */
#include "Engine/Rendering/Camera.h"
#include "Framework/Core/CoreDebug.h"
#include "Framework/Utils/ActionHelper.h"
#include "Framework/Utils/InspectorAttributes.h"
#include "Framework/Utils/MaterialParameter.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

// Offers one method for each way an answer can turn out: a plain false, an exception and no value
// at all. The names given to the schema are what the attribute looks up.
struct Gate : Described {
    static void Describe(Schema<Gate>& schema) {
        schema.Method("IsOpen", &Gate::IsOpen).Method("Jam", &Gate::Jam).Method("Shut", &Gate::Shut);
    }
    bool IsOpen() { return false; }
    bool Jam() { throw std::runtime_error("stuck"); }
    void Shut() {}
};
// Describes no methods, so a lookup of IsOpen on it finds nothing.
struct Wall : Described {};
ENGINE_REGISTER(Gate);

class SmallUtils : public EngineTest {
protected:
    // Builds a parameter named _X from YAML fields. The doubled braces are fmt's escape for single
    // ones, so "floatValue: 3" becomes "{ name: _X, floatValue: 3 }".
    static MaterialParameter Parameter(std::string_view fields) {
        return ReadAs<MaterialParameter>(DataNode::Parse(fmt::format("{{ name: _X, {} }}", fields), "test"));
    }
};

TEST_F(SmallUtils, MaterialParametersBlendByWeightAndReachTheMaterial) {
    const std::tuple<const char*, float, const char*> cases[] = {
        {"floatValue: 3", 0.5f, "_X = 1.50"},
        {"parameterType: Color, colorValue: red", 0.2f, "_X = 0x330000"},
        {"parameterType: Int, intValue: 3", 0.5f, "_X = 1"},
        {"parameterType: Keyword, keywordValue: true", 0.5f, "_X = False"},
        {"parameterType: Keyword, keywordValue: true", 0.51f, "_X = True"},
    };
    // The blend starts from a zero of the same type, takes one weighted share and is written to a
    // fresh material. An int loses its fraction (3 * 0.5 = 1.5 gives 1), red at 0.2 is 255 * 0.2 =
    // 51 = 0x33, and a keyword needs more than half the weight to be on.
    for (const auto& [fields, weight, status] : cases) {
        const MaterialParameter parameter = Parameter(fields);
        MaterialParameter blend = parameter.Zero();
        blend.Add(parameter, weight);
        Material material;
        blend.SetMaterial(material);
        EXPECT_EQ(parameter.GetMaterialStatus(material), status);
    }

    MaterialPropertyBlock block;
    EXPECT_THROW(Parameter("parameterType: Int").SetMaterial(block), std::out_of_range);
}

// The weighted share is first held within the int range, then added with wraparound. At 1e10 the
// share is 2147483647, and twice that is 4294967294, which wraps to -2; at -1e10 it is
// -2147483648, which leaves -1. A NaN weight adds nothing.
TEST_F(SmallUtils, AnIntBlendKeepsWithinAnIntAndWrapsRound) {
    const MaterialParameter one = Parameter("parameterType: Int, intValue: 1");
    // Weight, and the blend after adding `one` so weighted to the largest int.
    const std::tuple<float, const char*> cases[] = {
        {1, "Int _X = -2147483648"},
        {-1, "Int _X = 2147483646"},
        {1e10f, "Int _X = -2"},
        {-1e10f, "Int _X = -1"},
        {std::numeric_limits<float>::quiet_NaN(), "Int _X = 2147483647"},
    };
    for (const auto& [weight, blended] : cases) {
        MaterialParameter blend = Parameter("parameterType: Int, intValue: 2147483647");
        blend.Add(one, weight);
        EXPECT_EQ(blend.ToString(), blended) << weight;
    }
}

TEST_F(SmallUtils, AFallbackStepsBackWhileAnotherOfItsClassIsLoaded) {
    LoadScene(R"(
- { name: Spare, Camera: , FallbackComponent: { componentsToManage: [".:Camera"] } }
- { name: Real, Camera: })");
    // The fallback compares notes with other cameras as frames run, so a step is needed after
    // loading and again after the other camera is destroyed.
    Step();
    EXPECT_FALSE(Get<Camera>("Spare").IsEnabled());
    DestroyImmediate(FindObject("Real"));
    Step();
    EXPECT_TRUE(Get<Camera>("Spare").IsEnabled());
}

TEST_F(SmallUtils, ObjectsSwitchThemselvesOffByRule) {
    LoadScene(R"(
- { name: PhonesOnly, PlatformActivation: { platforms: [Android, IOS], activate: true } }
- { name: NotOnPhones, PlatformActivation: { platforms: [Android, IOS] } }
- { name: Hidden, AutoDeactivation: })");
    // The tests run on neither listed platform, so `activate: true` switches the first object off,
    // while the second, without it, stays on.
    EXPECT_FALSE(FindObject("PhonesOnly"));
    EXPECT_TRUE(FindObject("NotOnPhones"));
    EXPECT_FALSE(FindObject("Hidden"));
}

TEST_F(SmallUtils, AFieldIsHiddenOnlyByASwitchThatExistsAndIsOff) {
    LoadScene("- { name: A, Camera: { enabled: false } }");
    EXPECT_FALSE(ConditionalHideAttribute{"enabled"}.GetConditionalHideAttributeResult(Get<Camera>("A")));
    EXPECT_TRUE(ConditionalHideAttribute{"nothing"}.GetConditionalHideAttributeResult(Get<Camera>("A")));
}

TEST_F(SmallUtils, AFieldIsHiddenOnlyByAMethodOfItsObjectThatSaysSo) {
    Gate gate;
    Wall wall;
    // Method name, source of the object, whether the field is shown, and errors logged. Whatever
    // cannot give an answer leaves the field visible: no name, no source, no object, or an object
    // without the method. A method that throws or returns nothing does too, but logs one error.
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
        EXPECT_EQ(TakeErrors().size(), errors) << method;
    }
}

TEST_F(SmallUtils, TheCoreLogReachesTheEnginesUntilItIsUnset) {
    const auto report = ActionHelper::CreateAction<int>(
        "gate ", [](const auto& msg, const auto& value) { Core::CoreDebug::LogWarning(msg + value); });
    report(7);
    // The log is shared state reached through Get(). With its function unset, the second report
    // must be dropped quietly, which leaves "gate 7" alone in the list.
    Core::CoreDebug::Get().LogWarningFunction = nullptr;
    report(8);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("gate 7"));
}

}  // namespace
}  // namespace Kvo
