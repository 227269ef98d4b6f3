#pragma once

#include <vector>

#include "Engine/Figures/FigureShape.h"
#include "Engine/Maths/Bounds.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// What a figure's material can hold besides its palette and the properties of every material.
namespace Properties {
inline constexpr PropertyId outlineWidth{"_OutlineWidth"};  // in the figure's own units
inline constexpr PropertyId outlineColor{"_OutlineColor"};
inline constexpr PropertyId shadeColor{"_ShadeColor"};  // multiplies the side that is out of the light
inline constexpr PropertyId angriness{"_Angriness"};    // these three run from 0 to 1
inline constexpr PropertyId tears{"_Tears"};
inline constexpr PropertyId smirk{"_Smirk"};
}  // namespace Properties

/// Hangs shapes on the bones of a skeleton, in the colours of its material. It shows as a part of the
/// Figure on or above its object. Data and clips reach the face by the names of FaceMorph.
class FigureRenderer : public Renderer {
public:
    /// A part that it wears, and where.
    struct Worn {
        const Primitive& Surface() const { return refined ? *refined : part->surface; }

        const FigurePart* part;
        Ref<Transform> bone;
        std::optional<Primitive> refined;
        std::vector<Patch> patches;
    };

    static void Describe(Schema<FigureRenderer>& schema);

    /// That of a whole face, or 0.
    int BlendShapeCount() const;

    /// From 0 to 100, by the index of a FaceMorph. Any other index reads 0 and takes nothing.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// In the world, as it is posed now.
    Bounds GetBounds();

    /// With the markings laid for the present face. Valid until the renderer is changed.
    const std::vector<Worn>& WornParts(Fineness fineness);

    bool IsSeenBy(const Camera&) const override { return false; }
    void Draw(Painter&) override {}

private:
    void Awake() override { Dress(); }

    Face CurrentFace() const;
    void Dress();
    Ref<Transform> FindBone(const std::string& name);

    std::vector<AssetPtr<FigureShape>> shapes;
    Ref<Transform> skeleton;
    std::array<float, Face::morphTargets> weights{};

    std::vector<Worn> worn;
    AssetPtr<Material> dressedIn;
    std::optional<Face> laidFace;
    Fineness laidFineness = Fineness::Plain;
};

}  // namespace Engine
