/*
 * Reads a paint from text and resolves it against a palette: Read stores the names and the
 * fallback that From then tries in order.
 */
#include "Engine/Figures/Paint.h"

#include "Engine/Assets/DataNode.h"
#include "Engine/Core/Names.h"

namespace Engine {

std::optional<Color> Paint::From(const MaterialPropertyBlock& palette) const {
    for (const PropertyId name : names) {
        if (const auto found = palette.Find(name)) return Color::FromVector(*found);
    }
    return fallback;
}

void Read(const DataNode& node, Paint& paint, const ReadContext&) {
    // Starts afresh, so that a second read replaces the first.
    paint = {};
    for (const std::string_view choice : Split(node.Text(), '|')) {
        if (paint.fallback) node.Fail("no choice can follow a colour");
        paint.fallback = Color::Parse(choice);
        if (paint.fallback) continue;
        // Text with '#' that gets here did not parse as a colour, so it isn't taken for a name.
        if (choice.empty() || choice.starts_with('#'))
            node.Fail("expected a name or a colour in quotes, not '" + std::string(choice) + "'");
        paint.names.emplace_back(choice);
    }
}

}  // namespace Engine
