#pragma once

#include <string>
#include <vector>

#include "Engine/Figures/Marking.h"

namespace Engine {

/// One rigid primitive on one bone. It is worn only by those whose palette has its colour, so a shape
/// can hold a whole wardrobe from which a material chooses.
struct FigurePart {
    std::string bone;  // empty: the renderer's own object
    Primitive surface;
    float radius = 0;    // half its thickness along the axis where that is least
    bool curved = true;  // false for a box, whose sides stay flat in a close-up
    Paint color;
    std::vector<Paint> bands;  // colours that replace `color`, by band of the surface
    Paint unless;              // those who have this colour leave the part off
    Paint flush;               // what it turns to as the face grows angry
    float outline = 1;         // a share of the material's width
    float shine = 0;           // the strength of a highlight
    bool shaded = true;
    std::vector<Marking> markings;
};

/// A set of parts: a head, a hairdo, a wardrobe or a suitcase. People face +z, their right hand at +x.
class FigureShape : public Asset {
public:
    static void Describe(Schema<FigureShape>& schema);

    bool HasMorphTargets() const;

    std::vector<FigurePart> parts;
};

/// Each item gives one part, or two if it is mirrored.
void Read(const DataNode& node, std::vector<FigurePart>& parts, const ReadContext& context);

}  // namespace Engine
