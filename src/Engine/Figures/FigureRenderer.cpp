/*
 * Picks the parts of its shapes that the material has colours for, ties each to a bone and lays
 * the markings of the present face on them. Dress builds `worn`, and builds it again only once the
 * material differs from `dressedIn`, so WornParts and GetBounds call it before they read the list.
 * WornParts then lays the patches anew if the face or the fineness has changed since the last
 * time.
 */
#include "Engine/Figures/FigureRenderer.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr float fullWeight = 100;

// CurrentFace takes these shares from the material, so a weight set for one of them doesn't reach
// the face.
constexpr std::pair<FaceMorph, PropertyId> materialMorphs[] = {
    {FaceMorph::Angriness, Properties::angriness},
    {FaceMorph::Tears, Properties::tears},
    {FaceMorph::Smirk, Properties::smirk},
};

std::string FieldName(FaceMorph morph) {
    std::string name(EnumName(morph));
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

}  // namespace

ENGINE_REGISTER(FigureRenderer);

void FigureRenderer::Describe(Schema<FigureRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("shapes", &FigureRenderer::shapes)
        .Field("skeleton", &FigureRenderer::skeleton);
    for (int index = 0; index < Face::morphTargets; ++index) {
        schema.Property(
            FieldName(FaceMorph(index)), [index](const FigureRenderer& self) { return self.weights[index]; },
            [index](FigureRenderer& self, float weight) { self.weights[index] = weight; });
    }
    for (const auto& [morph, id] : materialMorphs) {
        schema.Property(
            FieldName(morph), [id](const FigureRenderer& self) { return self.GetProperty(id).x; },
            [id](FigureRenderer& self, float share) {
                // Writing back the share already held doesn't ask for OwnMaterial.
                if (share != self.GetProperty(id).x) self.OwnMaterial().properties.SetFloat(id, share);
            });
    }
}

int FigureRenderer::BlendShapeCount() const {
    const auto morphs = [](const AssetPtr<FigureShape>& shape) { return shape && shape->HasMorphTargets(); };
    return std::ranges::any_of(shapes, morphs) ? Face::morphTargets : 0;
}

float FigureRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < Face::morphTargets ? weights[index] : 0;
}

void FigureRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < Face::morphTargets) weights[index] = weight;
}

// Measures the unrefined surfaces, so it needs no face. Parts without a bone are skipped, and with
// no point at all the box shrinks to the object's position.
Bounds FigureRenderer::GetBounds() {
    Dress();
    std::optional<Bounds> bounds;
    for (const Worn& item : worn) {
        if (!item.bone) continue;
        for (const Primitive::Vertex& vertex : item.part->surface.vertices) {
            const Vector3 point = item.bone->TransformPoint(vertex.position);
            if (!bounds) bounds = {point, point};
            bounds->Encapsulate(point);
        }
    }
    return bounds.value_or(Bounds{GetTransform().Position(), GetTransform().Position()});
}

const std::vector<FigureRenderer::Worn>& FigureRenderer::WornParts(Fineness fineness) {
    Dress();
    const Face face = CurrentFace();
    // Dress resets `laidFace`, so this doesn't hold for a list that was just rebuilt and has no
    // patches yet.
    if (laidFace == face && laidFineness == fineness) return worn;
    laidFace = face;
    laidFineness = fineness;
    for (Worn& item : worn) {
        if (fineness == Fineness::Plain) item.refined.reset();
        // A surface refined earlier is kept when only the face changes.
        if (fineness == Fineness::CloseUp && item.part->curved && !item.refined)
            item.refined = item.part->surface.Refined();
        item.patches.clear();
        for (const Marking& marking : item.part->markings) {
            if (marking.color.From(dressedIn->properties))
                marking.LayOn(item.Surface(), face, fineness, item.patches);
        }
    }
    return worn;
}

// A weight of 50 gives 0.5, and one of 130 gives 1.3, which the clamp brings to 1. The clamp comes
// last so that it covers the material's shares too.
Face FigureRenderer::CurrentFace() const {
    Face face;
    for (int index = 0; index < Face::morphTargets; ++index) face.shares[index] = weights[index] / fullWeight;
    for (const auto& [morph, id] : materialMorphs) face[morph] = GetProperty(id).x;
    for (float& share : face.shares) share = std::clamp(share, 0.f, 1.f);
    return face;
}

void FigureRenderer::Dress() {
    if (dressedIn == GetMaterial()) return;
    dressedIn = GetMaterial();
    laidFace.reset();
    // The entries point into the shapes' own lists of parts, so those lists must stay as they are
    // while `worn` is in use.
    worn.clear();
    for (const AssetPtr<FigureShape>& shape : shapes) {
        if (!shape) continue;
        for (const FigurePart& part : shape->parts) {
            if (part.color.From(dressedIn->properties) && !part.unless.From(dressedIn->properties))
                worn.push_back({&part, FindBone(part.bone)});
        }
    }
}

Ref<Transform> FigureRenderer::FindBone(const std::string& name) {
    if (name.empty()) return GetTransform();
    const Ref<Transform> bone = (skeleton ? *skeleton : GetTransform()).Find("**/" + name);
    // The part stays in `worn` with a null bone, which GetBounds checks for.
    if (!bone) Log::Error("{} has no bone '{}'", GetGameObject().Path(), name);
    return bone;
}

}  // namespace Engine
