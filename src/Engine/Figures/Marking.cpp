/*
 * Turns a marking into flat patches laid on the front of a part. LayOn runs Laying once for each
 * side wanted: the face morphs the lens, Columns traces its outline as pairs of top and bottom
 * points, Confined keeps those within a frame if there is one, and Fill joins them into rows of
 * quads. FrontAt then moves each vertex onto the part. The patches share one list whose length
 * adds to their lift, so within a marking a later patch counts as nearer.
 */
#include "Engine/Figures/Marking.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Assets/Schema.h"

namespace Engine {
namespace {

/// A flat patch dips below the curved part that it lies on, so it has to count as nearer than it is.
constexpr float leastLift = 0.022f;
constexpr float liftPerPatch = 0.0012f;
constexpr float tallestRow = 0.29f;

// The max gives 0, not the NaN of a negative root, for a u that rounding has put just past 1.
float Arch(float u) {
    return std::sqrt(std::max(1 - u * u, 0.f));
}

// Swaps the shares of these sided morphs, so that a change for BlinkRight answers to BlinkLeft on
// the mirrored copy. Morphs not listed act alike on both sides.
Face Mirrored(const Face& face) {
    using enum FaceMorph;
    Face mirrored = face;
    std::swap(mirrored[EyebrowRightAngry], mirrored[EyebrowLeftAngry]);
    std::swap(mirrored[EyebrowRightSad], mirrored[EyebrowLeftSad]);
    std::swap(mirrored[EyebrowRightSurprised], mirrored[EyebrowLeftSurprised]);
    std::swap(mirrored[BlinkRight], mirrored[BlinkLeft]);
    std::swap(mirrored[MouthSmirkRight], mirrored[MouthSmirkLeft]);
    return mirrored;
}

Lens Morphed(const Marking& marking, const Face& face) {
    // Copies the Lens part alone, so the marking keeps its resting shape for the next face.
    Lens lens = marking;
    for (const auto& [morph, change] : marking.morphs) lens.Add(change, face[morph]);
    return lens;
}

/// A point of the top and one of the bottom for each step from left to right; with a stroke, also the tips.
std::vector<Vector2> Columns(const Lens& lens, int steps, Vector2 stroke) {
    const auto point = [&](int step, float (Lens::*height)(float) const) {
        // Equal angles crowd the points toward the ends, where the arch is steepest: 4 steps give
        // u = -1, -0.71, 0, 0.71, 1. The clamp lets `along` ask for a neighbour beyond either end.
        const float u = -std::cos(glm::pi<float>() * std::clamp(step, 0, steps) / steps);
        return lens.at + Vector2(u * lens.width, (lens.*height)(u));
    };
    const auto along = [&](int step, float (Lens::*height)(float) const) {
        return Normalized(point(step + 1, height) - point(step - 1, height));
    };
    const auto stroked = [&](int step, float (Lens::*height)(float) const, float distance) {
        // A quarter turn to the left makes a rightward direction point up, hence the negative
        // distance for the lower edge.
        const Vector2 direction = along(step, height);
        return point(step, height) + Vector2(-direction.y, direction.x) * distance;
    };

    const float tip = (stroke.x + stroke.y) / 2;
    std::vector<Vector2> columns;
    // Two equal points make a column of no height, which keeps the tops at even indices as Fill
    // expects.
    if (tip > 0) columns.assign(2, point(0, &Lens::Middle) - along(0, &Lens::Middle) * tip);
    for (int step = 0; step <= steps; ++step) {
        columns.push_back(stroked(step, &Lens::Upper, stroke.x));
        columns.push_back(stroked(step, &Lens::Lower, -stroke.y));
    }
    if (tip > 0)
        columns.insert(columns.end(), 2, point(steps, &Lens::Middle) + along(steps, &Lens::Middle) * tip);
    return columns;
}

// Takes a point relative to the frame's centre line. In a frame of width 2 without bend or tilt,
// (3, 0.5) gives u = 1, where top and bottom meet, and so lands at (2, 0) from `at`. The width
// can't be 0, since Lay returns before using such a lens as a frame.
Vector2 Confined(Vector2 point, const Lens& frame) {
    const float u = std::clamp(point.x / frame.width, -1.f, 1.f);
    const float height = std::min(std::max(point.y + frame.Middle(u), frame.Lower(u)), frame.Upper(u));
    return frame.at + Vector2(u * frame.width, height);
}

/// A flat surface between the tops and the bottoms, in rows short enough to follow a curved part.
Primitive Fill(const std::vector<Vector2>& columns) {
    float height = 0;
    for (std::size_t top = 0; top < columns.size(); top += 2)
        height = std::max(height, columns[top].y - columns[top + 1].y);
    // From 1 to 9 rows: a height of 0.7 gives 0.7 / 0.29 = 2.4, so 3 rows.
    const int rows = 1 + static_cast<int>(std::min(height / tallestRow, 8.f));

    Primitive flat;
    for (std::size_t top = 0; top < columns.size(); top += 2) {
        for (int row = 0; row <= rows; ++row)
            flat.vertices.push_back({{glm::mix(columns[top], columns[top + 1], float(row) / rows), 0}});
    }
    for (int corner = 0; corner + rows + 1 < std::ssize(flat.vertices); ++corner) {
        if (corner % (rows + 1) != rows)
            flat.AddQuad(corner, corner + 1, corner + rows + 2, corner + rows + 1);
    }
    return flat;
}

/// Lays one marking and all that is inside it on one side of a part.
struct Laying {
    void Lay(const Marking& marking, const Lens* frame) {
        const Lens lens = Morphed(marking, face);
        if (lens.width <= 0 || lens.fade >= 1) return;
        // Two steps make a diamond, which is meant to have corners.
        const int steps =
            std::clamp(marking.steps * (fineness == Fineness::CloseUp && marking.steps > 2 ? 2 : 1), 2, 32);
        AddPatch(marking.color, Columns(lens, steps, lens.stroke), lens.fade, frame);
        if (marking.fill) AddPatch(marking.fill, Columns(lens, steps, {}), lens.fade, frame);
        for (const Marking& inner : marking.inside) Lay(inner, &lens);
    }

    void AddPatch(const Paint& paint, std::vector<Vector2> columns, float fade, const Lens* frame) {
        for (Vector2& point : columns) point = frame ? Confined(point, *frame) : point;
        Primitive surface = Fill(columns);
        if (surface.triangles.empty()) return;
        // Mirroring comes before FrontAt, so that the part is sampled on the side where the patch
        // will lie. Place also turns the triangles round, which keeps them facing out.
        surface.Place(glm::scale(Matrix4(), {side, 1, 1}));
        for (Primitive::Vertex& vertex : surface.vertices) vertex = part.FrontAt(vertex.position);
        // The patch points to the marking's own paint, so the marking has to outlive it. With no
        // lift of the marking's own, the fourth patch in the list gets 0.022 + 3 * 0.0012 =
        // 0.0256.
        patches.push_back(
            {&paint, std::max(fade, 0.f), lift + liftPerPatch * patches.size(), std::move(surface)});
    }

    const Primitive& part;
    Face face;
    Fineness fineness;
    float side;
    float lift;
    std::vector<Patch>& patches;
};

}  // namespace

void Lens::Describe(Schema<Lens>& schema) {
    schema.Field("at", &Lens::at)
        .Field("width", &Lens::width)
        .Field("top", &Lens::top)
        .Field("bottom", &Lens::bottom)
        .Field("bend", &Lens::bend)
        .Field("tilt", &Lens::tilt)
        .Field("slant", &Lens::slant)
        .Field("stroke", &Lens::stroke)
        .Field("fade", &Lens::fade);
}

// A field that is missing here could be named in a morph's data and yet change nothing.
void Lens::Add(const Lens& change, float share) {
    at += change.at * share;
    width += change.width * share;
    top += change.top * share;
    bottom += change.bottom * share;
    bend += change.bend * share;
    tilt += change.tilt * share;
    slant += change.slant * share;
    stroke += change.stroke * share;
    fade += change.fade * share;
}

float Lens::Upper(float u) const {
    // A top pushed below the bottom stops at it: top -0.2 with bottom 0.1 gives -0.1 at u = 0, the
    // same as Lower, and the lens is shut.
    return Middle(u) + std::max(top + slant * u, -bottom) * Arch(u);
}

float Lens::Lower(float u) const {
    return Middle(u) - bottom * Arch(u);
}

void Marking::Describe(Schema<Marking>& schema) {
    schema.Inherit<Lens>()
        .Field("color", &Marking::color)
        .Field("fill", &Marking::fill)
        .Field("steps", &Marking::steps)
        .Field("lift", &Marking::lift)
        .Field("mirror", &Marking::mirror)
        .Field("morphs", &Marking::morphs)
        .Field("inside", &Marking::inside);
}

void Marking::LayOn(const Primitive& part, const Face& face, Fineness fineness,
                    std::vector<Patch>& patches) const {
    Laying{part, face, fineness, 1, leastLift + lift, patches}.Lay(*this, nullptr);
    if (mirror) Laying{part, Mirrored(face), fineness, -1, leastLift + lift, patches}.Lay(*this, nullptr);
}

void Read(const DataNode& node, std::map<FaceMorph, Lens>& morphs, const ReadContext& context) {
    for (const DataNode& entry : node.Entries()) {
        const auto morph = ParseEnum<FaceMorph>(entry.Key());
        if (!morph) {
            std::vector<std::string> known(enumNames<FaceMorph>.begin(), enumNames<FaceMorph>.end());
            entry.Fail(UnknownName("morph", entry.Key(), known));
        }
        Read(entry, morphs[*morph], context);
    }
}

}  // namespace Engine
