#pragma once

#include <map>
#include <vector>

#include "Engine/Figures/Face.h"
#include "Engine/Figures/Paint.h"
#include "Engine/Figures/Primitive.h"

namespace Engine {

/// A flat shape: the space between two half ellipses that share a centre line. It can be an eye, a
/// brow, a mouth or a button, and turns from one into another as its numbers are added to.
struct Lens {
    static void Describe(Schema<Lens>& schema);

    void Add(const Lens& change, float share);

    /// Heights above `at`, for `u` from -1 at the left end to 1 at the right.
    float Middle(float u) const { return bend * u * u + tilt * u; }
    float Upper(float u) const;
    float Lower(float u) const;

    Vector2 at;
    float width = 0;   // from the centre to either end
    float top = 0;     // above the centre line; it never falls below the bottom
    float bottom = 0;  // below the centre line
    float bend = 0;    // raises both ends
    float tilt = 0;    // raises the right end and lowers the left
    float slant = 0;   // tilts the top alone
    Vector2 stroke;    // a border above and below, which rounds the ends
    float fade = 0;    // at 1 it has the colour of what it lies on
};

/// A figure that is drawn large gets four times the triangles, lest its corners show.
enum class Fineness { Plain, CloseUp };

/// A marking as it looks in one face, laid on its part.
struct Patch {
    const Paint* paint = nullptr;
    float fade = 0;
    float lift = 0;  // how much nearer the viewer it counts as
    Primitive surface;
};

/// A lens painted on the front of a part, in the x and y of the part's bone.
struct Marking : Lens {
    static void Describe(Schema<Marking>& schema);

    /// Appends its patches, and those of the markings inside it, from the lowest to the topmost.
    void LayOn(const Primitive& part, const Face& face, Fineness fineness, std::vector<Patch>& patches) const;

    Paint color;
    Paint fill;  // if given, `color` is left to the stroke
    int steps = 6;
    float lift = 0;       // lets it show through whatever is this close above it, as brows do through hair
    bool mirror = false;  // adds its mirror image, which answers to the morphs of the other side
    std::map<FaceMorph, Lens> morphs;
    std::vector<Marking> inside;  // placed from this one's centre line, and cut off at its edge
};

/// Lens changes by the name of their morph.
void Read(const DataNode& node, std::map<FaceMorph, Lens>& morphs, const ReadContext& context);

}  // namespace Engine
