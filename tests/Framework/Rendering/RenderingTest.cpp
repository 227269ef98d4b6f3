/*
 * Checks how material parameters are blended by weight and written to a material, and how a render
 * texture is made to fit an image. Parameters are read from short YAML fields, added to a blend
 * and compared as text, which shows rounding and overflow exactly.
 */
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/Camera.h"
#include "Framework/Rendering/MaterialParameter.h"
#include "Framework/Rendering/SetupRenderTexture.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

class RenderingTest : public EngineTest {
protected:
    // The type may be left out, in which case the parameter is a float.
    static MaterialParameter Parameter(std::string_view fields) {
        return ReadAs<MaterialParameter>(DataNode::Parse(fmt::format("{{ name: _X, {} }}", fields), "test"));
    }
};

TEST_F(RenderingTest, MaterialParametersBlendByWeightAndReachTheMaterial) {
    // An int is cut and not rounded, so 3 * 0.5 = 1.5 gives 1. Red at 0.2 is 255 * 0.2 = 51, or
    // 0x33. A keyword is on only above a weight of one half.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"floatValue: 3", 0.5f, "_X = 1.50"},
        {"parameterType: Color, colorValue: red", 0.2f, "_X = 0x330000"},
        {"parameterType: Int, intValue: 3", 0.5f, "_X = 1"},
        {"parameterType: Keyword, keywordValue: true", 0.5f, "_X = False"},
        {"parameterType: Keyword, keywordValue: true", 0.51f, "_X = True"},
    };
    for (const auto& [fields, weight, status] : cases) {
        const MaterialParameter parameter = Parameter(fields);
        // Starting from zero leaves just the weighted value in the blend.
        MaterialParameter blend = parameter.Zero();
        blend.Add(parameter, weight);
        Material material;
        blend.SetMaterial(material);
        EXPECT_EQ(parameter.GetMaterialStatus(material), status);
    }

    MaterialPropertyBlock block;
    EXPECT_THROW(Parameter("parameterType: Int").SetMaterial(block), std::out_of_range);
}

TEST_F(RenderingTest, AnIntBlendKeepsWithinAnIntAndWrapsRound) {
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

TEST_F(RenderingTest, OnlyAnImageWithAnAreaGetsARenderTexture) {
    LoadScene(R"(
- { name: Wide, rect: { size: [64.9, 20] }, RawImage: , Camera: , SetupRenderTexture: &both { rawImage: ., renderingCamera: . } }
- { name: Flat, rect: { size: [0, 200] }, RawImage: , Camera: , SetupRenderTexture: *both })");
    // Sizes are cut to whole pixels, 64.9 to 64. Flat has no width and so gets no texture.
    EXPECT_EQ(Get<RawImage>("Wide").texture->Size(), Vector2Int(64, 20));
    EXPECT_EQ(Get<RawImage>("Wide").texture, Get<Camera>("Wide").targetTexture);
    EXPECT_FALSE(Get<Camera>("Flat").targetTexture);
}

}  // namespace
}  // namespace Kvo
