/*
 * Turns the written items of a shape into parts with finished surfaces. Each item is read as a
 * Recipe, from which MakeSurface builds a primitive and the colours of its bands. Read then places
 * that primitive in the space of its bone, measures it and stores the FigurePart half of the
 * recipe, twice if it is mirrored. The checks come before the first part is stored, so an item
 * that fails one adds nothing.
 */
#include "Engine/Figures/FigureShape.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Assets/Schema.h"
#include "Engine/Maths/Bounds.h"

namespace Engine {
namespace {

constexpr int mostSides = 64;

/// A point of a lathe or a limb: numbers, and perhaps the colour of the band that begins there.
struct Station {
    Vector4 numbers;
    Paint color;
};

// The first character tells a number from a colour: "-0.2" and ".5" are numbers, anything else is
// read as a paint. The colour may therefore stand anywhere among the numbers.
void Read(const DataNode& node, Station& station, const ReadContext& context) {
    int count = 0;
    for (const DataNode& item : node.Items()) {
        const bool isNumber = item.Text().find_first_of("-.0123456789") == 0;
        if (!isNumber) {
            Read(item, station.color, context);
        } else if (count < 4) {
            station.numbers[count++] = ReadAs<float>(item);
        } else {
            item.Fail("expected at most 4 numbers");
        }
    }
}

/// A part as it is written.
struct Recipe : FigurePart {
    // `surface`, `radius`, `curved` and `bands` have no field here, because they are worked out
    // from the others.
    static void Describe(Schema<Recipe>& schema) {
        schema.Field("bone", &Recipe::bone)
            .Field("color", &Recipe::color)
            .Field("unless", &Recipe::unless)
            .Field("flush", &Recipe::flush)
            .Field("outline", &Recipe::outline)
            .Field("shine", &Recipe::shine)
            .Field("shaded", &Recipe::shaded)
            .Field("markings", &Recipe::markings)
            .Field("ball", &Recipe::ball)
            .Field("edge", &Recipe::edge)
            .Field("hem", &Recipe::hem)
            .Field("box", &Recipe::box)
            .Field("rounding", &Recipe::rounding)
            .Field("lathe", &Recipe::lathe)
            .Field("limb", &Recipe::limb)
            .Field("sides", &Recipe::sides)
            .Field("at", &Recipe::at)
            .Field("rotation", &Recipe::rotation)
            .Field("scale", &Recipe::scale)
            .Field("mirror", &Recipe::mirror);
    }

    // These go into the scale with which the surface is placed, not into the primitive.
    std::optional<Vector3> ball;  // radii
    std::vector<Vector2> edge;    // cuts the ball down to a cap
    Paint hem;                    // the colour of a line along that edge
    std::optional<Vector3> box;   // half sizes
    float rounding = 0.03f;
    std::vector<Station> lathe;
    std::vector<Station> limb;
    int sides = 8;
    Vector3 at;
    Quaternion rotation;
    Vector3 scale{1};
    bool mirror = false;  // adds its mirror image, on the bone of the other side
};

// Adds one band for each station, and a station without a colour repeats the one before it: red,
// none, blue, none gives red, red, blue, blue. Bands ahead of the first colour stay empty. A
// Vector2 point keeps only the first two of a station's numbers.
template <class Point>
std::vector<Point> TakePoints(const std::vector<Station>& stations, std::vector<Paint>& bands) {
    std::vector<Point> points;
    for (const Station& station : stations) {
        points.emplace_back(station.numbers);
        bands.push_back(station.color || bands.empty() ? station.color : bands.back());
    }
    return points;
}

/// An edge that stops at the back is continued by its mirror image.
std::vector<Vector2> AllRound(std::vector<Vector2> edge) {
    if (edge.back().x > 180) return edge;
    // Going backwards keeps the angles rising: 0, 60, 120, 180 is continued by 240 and 300. Points
    // at 0 and 180 are their own mirror images and are not repeated.
    for (int i = std::ssize(edge) - 1; i >= 0; --i) {
        if (edge[i].x > 0 && edge[i].x < 180) edge.emplace_back(360 - edge[i].x, float(edge[i].y));
    }
    return edge;
}

// If a recipe names several forms, the first of ball, box, lathe and limb wins. An edge counts
// only together with a ball, and a lathe or limb of a single point is passed over.
Primitive MakeSurface(Recipe& recipe, const DataNode& where) {
    constexpr int capBands = 5;
    constexpr float hemDegrees = 3.5f;
    const int sides = std::clamp(recipe.sides, 3, mostSides);
    if (recipe.ball && !recipe.edge.empty()) {
        if (recipe.edge.size() < 3) where.Fail("an edge needs at least three points");
        recipe.bands.resize(capBands);
        // Bands 0 to 4 stay empty and bands 5 and 6 take the hem's colour. Without a hem its width
        // is 0 degrees.
        recipe.bands.resize(capBands + 2, recipe.hem);
        return Primitive::Cap(AllRound(recipe.edge), capBands, recipe.hem ? hemDegrees : 0);
    }
    if (recipe.ball) return Primitive::Ball(sides, sides / 2 + 1);
    if (recipe.box) return Primitive::RoundedBox(*recipe.box, recipe.rounding, sides);
    if (recipe.lathe.size() > 1)
        return Primitive::Lathe(TakePoints<Vector2>(recipe.lathe, recipe.bands), sides);
    if (recipe.limb.size() > 1) return Primitive::Limb(TakePoints<Vector4>(recipe.limb, recipe.bands), sides);
    where.Fail("a part needs a ball, a box, or a lathe or limb of at least two points");
}

// A surface that measures 2 by 1 by 0.4 gives 0.2. It must have at least one vertex, since the
// first one starts the box.
float LeastRadius(const Primitive& surface) {
    Bounds bounds{surface.vertices[0].position, surface.vertices[0].position};
    for (const Primitive::Vertex& vertex : surface.vertices) bounds.Encapsulate(vertex.position);
    return std::min({bounds.Size().x, bounds.Size().y, bounds.Size().z}) / 2;
}

// "RightHand" becomes "LeftHand", while "Head" comes back unchanged, so a mirrored part of the
// head stays on the same bone.
std::string OtherSide(const std::string& bone) {
    if (bone.starts_with("Right")) return "Left" + bone.substr(5);
    return bone.starts_with("Left") ? "Right" + bone.substr(4) : bone;
}

}  // namespace

ENGINE_REGISTER(FigureShape);

void FigureShape::Describe(Schema<FigureShape>& schema) {
    schema.Field("parts", &FigureShape::parts);
}

bool FigureShape::HasMorphTargets() const {
    return std::ranges::any_of(parts, [](const FigurePart& part) {
        return std::ranges::any_of(part.markings,
                                   [](const Marking& marking) { return !marking.morphs.empty(); });
    });
}

void Read(const DataNode& node, std::vector<FigurePart>& parts, const ReadContext& context) {
    parts.clear();
    for (const DataNode& item : node.Items()) {
        SkipOnError([&] {
            auto recipe = ReadAs<Recipe>(item, context);
            if (!recipe.color) item.Fail("'color' is missing");
            const Vector3 size = recipe.scale * recipe.ball.value_or(Vector3(1));
            if (size.x * size.y * size.z == 0) item.Fail("a part can't be flat along an axis");

            recipe.surface = MakeSurface(recipe, item);
            // The surface is scaled along its own axes first, then turned, then moved. LeastRadius
            // has to come after this, as it measures the placed vertices.
            recipe.surface.Place(
                glm::scale(glm::translate(Matrix4(), recipe.at) * glm::mat4_cast(recipe.rotation), size));
            recipe.curved = !recipe.box;
            recipe.radius = LeastRadius(recipe.surface);
            parts.push_back(recipe);
            if (!recipe.mirror) return;

            recipe.bone = OtherSide(recipe.bone);
            // This acts on the surface as already placed, so it reflects the position and the
            // rotation too, across the plane x = 0 of the bone. The radius still holds, because a
            // reflection keeps every size.
            recipe.surface.Place(glm::scale(Matrix4(), {-1, 1, 1}));
            parts.push_back(recipe);
        });
    }
}

}  // namespace Engine
